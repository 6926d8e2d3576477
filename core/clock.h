#pragma once

#include "state/game_state.h"
#include "state/random.h"

namespace quarnel {

// What the main window must do after a day has passed.
struct TickOutcome {
    bool showEndOfGame = false;      // open the verdict window, or bring it to the front
    bool disableMainWindow = false;  // the end day has come
};

// One game day: bankruptcy check, day count, monthly settlement, shareware
// income, site visitors, the competitors, the end day and the share price.
TickOutcome tick(GameState& state, Random& random);

// The steps of a day, each usable on its own.
void settleMonth(GameState& state);
void payShareware(GameState& state, Random& random);
void moveCompetitors(GameState& state, Random& random);
void moveCompanyShares(GameState& state, Random& random);

}  // namespace quarnel
