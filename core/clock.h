#pragma once

#include <functional>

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
// `showEndOfGame` opens the verdict window (or brings it to the front) at the
// very moment of the day it is due: at the start of a day that begins in debt,
// before anything else moves, and on the end day before the company's shares
// move. The verdict window works out its figures as it opens.
TickOutcome tick(GameState& state, Random& random, const std::function<void()>& showEndOfGame = {});

// The steps of a day, each usable on its own.
void settleMonth(GameState& state);
void payShareware(GameState& state, Random& random);
void moveCompetitors(GameState& state, Random& random);
void moveCompanyShares(GameState& state, Random& random);

}  // namespace quarnel
