#pragma once

// The company's financial statement as the player reads it.

#include <string>

#include "state/game_state.h"

namespace quarnel {

// The statement log as it stands, a line break (CR LF), then
// " Total Company Value: " and the cash as a plain number.
std::string statementWithTotal(const GameState& state);

}  // namespace quarnel
