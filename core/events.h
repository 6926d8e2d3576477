#pragma once

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"

namespace quarnel {

// One firing of the event timer `tmrSixty`, in this order:
// the end of the sales boost, a blunt receptionist's offence, a computer
// virus, the music. `musicOn` is the check mark of "Music (check = on)".
// Returns whether the main window must restart the song from its start.
bool sixtySecondEvents(GameState& state, Dialogs& dialogs, Random& random, bool musicOn);

}  // namespace quarnel
