#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/end_of_game.h"
#include "state/game_state.h"
#include "state/random.h"

namespace quarnel {

// What the main window must do after a day has passed.
struct TickOutcome {
    bool showEndOfGame = false;      // open the verdict window, or bring it to the front
    std::optional<Verdict> verdict;  // what it shows, as things stood at its moment
    bool disableMainWindow = false;  // the end day has come
    bool monthSettled = false;       // the monthly settlement fell on this day
    std::vector<std::string> messages;  // what the player reads in boxes, in this order
};

// One game day: bankruptcy check, day count, monthly settlement, shareware
// income, site visitors, the competitors, the end day, the share price, the
// day's line in the history and the end of a course.
// The verdict is due at the start of a day that begins in debt, before
// anything else moves, and on the end day before the company's shares move;
// it is worked out at the first of those moments of the day.
TickOutcome tick(GameState& state, Random& random);

// The steps of a day, each usable on its own.
void settleMonth(GameState& state);
void payShareware(GameState& state, Random& random);
void moveCompetitors(GameState& state, Random& random);
void moveCompanyShares(GameState& state, Random& random);

}  // namespace quarnel
