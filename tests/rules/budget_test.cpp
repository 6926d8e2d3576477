/*
 * Checks figureOutBudget, which ends the budget period 25 days after the current day and pushes
 * completion days 25 days later. Named slots with a day always move. Unnamed slots move only when
 * their day is today or later, and cleared days stay cleared. The push also hides a finished
 * product from distributableProducts until the day reaches its new date.
 */
#include "core/budget.h"

#include <gtest/gtest.h>

#include <string>

#include "sales/distribution.h"

using namespace quarnel;

TEST(Budget, WhichProjectsAreDelayed) {
    const struct {
        const char* name;
        const char* product;
        Maybe doneDay;
        Maybe after;
    } cases[] = {
        {"being made", "Alpha", Maybe(70), Maybe(95)},
        {"made, not yet distributed", "Alpha", Maybe(5), Maybe(30)},
        {"made today", "Alpha", Maybe(10), Maybe(35)},
        {"distributed: the completion day was cleared", "Alpha", Maybe(), Maybe()},
        {"free slot", "", Maybe(), Maybe()},
        {"no name, day passed: left alone", "", Maybe(9), Maybe(9)},
        {"no name, due today", "", Maybe(10), Maybe(35)},
        {"no name, still to come", "", Maybe(11), Maybe(36)},
    };
    // Three slots far apart show that the rule does not depend on where a slot sits.
    for (const int slot : {0, 117, 200}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", slot " + std::to_string(slot));
            GameState s;
            s.currentDay = 10;
            s.projName[slot] = c.product;
            s.projDoneDay[slot] = c.doneDay;

            figureOutBudget(s);

            EXPECT_EQ(s.projDoneDay[slot], c.after);
            EXPECT_EQ(s.budgetUntilDay, 35);
        }
    }
}

TEST(Budget, EveryPressDelaysAgainAndTheBudgetPeriodEndsTwentyFiveDaysAhead) {
    GameState s;
    s.currentDay = 10;
    s.projName[0] = "Due On Seventy";
    s.projDoneDay[0] = 70;
    s.projName[1] = "Finished";
    s.projDoneDay[1] = 8;
    s.projDoneDay[2] = 9;  // no name, day passed

    // Each call adds 25 again, so slot 0 goes 70, 95, 120. budgetUntilDay is recomputed from the
    // day each time and stays 35.
    figureOutBudget(s);
    figureOutBudget(s);

    EXPECT_EQ(s.projDoneDay[0].num(), 120);
    EXPECT_EQ(s.projDoneDay[1].num(), 58);
    EXPECT_EQ(s.projDoneDay[2].num(), 9);
    EXPECT_EQ(s.budgetUntilDay, 35);
    for (int i = 3; i < kProjectSlots; ++i) EXPECT_TRUE(s.projDoneDay[i].empty()) << "slot " << i;
}

TEST(Budget, TheBudgetPeriodFollowsTheDay) {
    for (const double day : {0.0, 10.0, 364.0, 40000.0}) {
        SCOPED_TRACE(day);
        GameState s;
        s.currentDay = day;
        figureOutBudget(s);
        EXPECT_EQ(s.budgetUntilDay, day + 25);
    }
}

TEST(Budget, AFinishedProductLeavesTheDistributionListUntilItsNewDay) {
    GameState s;
    s.currentDay = 50;
    s.projName[0] = "Spreadsheet";
    s.projDoneDay[0] = 40;
    s.projQuality[0] = 5;
    ASSERT_EQ(distributableProducts(s).size(), 1u);

    figureOutBudget(s);

    EXPECT_EQ(s.projDoneDay[0].num(), 65);
    EXPECT_TRUE(distributableProducts(s).empty());
    // The product lists again at day 65, so a completion day equal to the current day counts as
    // finished.
    s.currentDay = 65;
    EXPECT_EQ(distributableProducts(s).size(), 1u);
}
