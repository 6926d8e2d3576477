#pragma once

#include "state/dialogs.h"
#include "state/game_state.h"

namespace quarnel {

// "End Game At ___ Days": asks for the end day, offering the one in force as
// the box's text, and sets it when the answer is a number (12.5 included,
// though no day ever equals it).
void askEndDay(GameState& state, Dialogs& dialogs);

}  // namespace quarnel
