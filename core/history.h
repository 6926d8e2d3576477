#pragma once

#include "state/game_state.h"

namespace quarnel {

// Writes today's record at the end of the history: the day, the cash, both
// competitors' totals and, once the company is public, its share price.
void recordDay(GameState& state);

}  // namespace quarnel
