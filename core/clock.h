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
    bool showEndOfGame = false;         // open the verdict window, or bring it to the front
    std::optional<Verdict> verdict;     // what it shows, as things stood at its moment
    bool disableMainWindow = false;     // the end day has come
    bool monthSettled = false;          // the monthly settlement fell on this day
    std::vector<std::string> messages;  // what the player reads in boxes, in this order
    std::vector<std::string> notices;   // what the day brought, for the status bar and the products window
};

// What a monthly settlement paid and earned.
struct MonthSettlement {
    double salaries = 0;
    double marketing = 0;
    double monthlyCosts = 0;
    double siteRevenue = 0;
    double rent = 0;
};

// One game day: bankruptcy check, day count, monthly settlement, shareware
// income, site visitors, the competitors, the end day, the share price, the
// day's line in the history and the end of a course.
// The verdict is due at the start of a day that begins in debt, before
// anything else moves, and on the end day before the company's shares move;
// it is worked out at the first of those moments of the day.
TickOutcome tick(GameState& state, Random& random);

// The steps of a day, each usable on its own.
MonthSettlement settleMonth(GameState& state);
std::string settlementNotice(const MonthSettlement& paid);
void payShareware(GameState& state, Random& random);
void moveCompetitors(GameState& state, Random& random);
void moveCompanyShares(GameState& state, Random& random);

}  // namespace quarnel
