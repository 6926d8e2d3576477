/*
 * Checks releaseDateLines. It gives one line for each product slot that has a name, in slot order,
 * and says whether the product will be made or has been made on its done day.
 */
#include "products/release_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quarnel;

using Lines = std::vector<std::string>;

// The done day itself already counts as made: a done day of 45 reads "has been made" on day 45,
// while on day 44 it still reads "will be made".
TEST(ReleaseDates, MadeAndNotYetMadeProducts) {
    const struct {
        double today;
        Lines lines;
    } cases[] = {
        {40, {"Alpha will be made on 45"}},
        {44, {"Alpha will be made on 45"}},
        {45, {"Alpha has been made on 45"}},
        {46, {"Alpha has been made on 45"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        GameState s;
        s.currentDay = c.today;
        s.projName[0] = "Alpha";
        s.projDoneDay[0] = 45;
        EXPECT_EQ(releaseDateLines(s), c.lines);
    }
}

TEST(ReleaseDates, LinesStayInSlotOrderAndSkipSlotsWithoutAName) {
    GameState s;
    s.currentDay = 100;
    s.projName[0] = "Zeta";
    s.projDoneDay[0] = 150;
    s.projName[3] = "Beta";
    s.projDoneDay[3] = 20;
    s.projDoneDay[4] = 30;  // no name: not listed
    // Slot 200 shows that high slots are listed too, and a done day equal to today reads as made.
    s.projName[200] = "Last";
    s.projDoneDay[200] = 100;
    EXPECT_EQ(releaseDateLines(s),
              (Lines{"Zeta will be made on 150", "Beta has been made on 20", "Last has been made on 100"}));
}

TEST(ReleaseDates, ADistributedProductWillBeMadeOnNoDay) {
    GameState s;
    s.currentDay = 300;
    s.projName[2] = "Shipped";
    // A cleared done day is still listed: the date is simply empty, so the line ends after "on ".
    s.projDoneDay[2].clear();
    EXPECT_EQ(releaseDateLines(s), Lines{"Shipped will be made on "});
}

TEST(ReleaseDates, NoProductsNoLines) {
    EXPECT_TRUE(releaseDateLines(GameState{}).empty());
}
