// What a day tells the player besides its boxes, and the rows of the
// Products window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/products_overview.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedRandom;

namespace {

// A quiet company on day 100: nothing due today unless a case makes it so.
GameState quietCompany() {
    GameState s;
    s.currentDay = 100;
    s.nextMonthDay = 120;
    s.cash.set(100000);
    s.softtDiscReleases[0] = 5;
    s.freinerReleases[0] = 5;
    return s;
}

// True when the text appears as one whole notice; the order of notices and any other notices don't
// matter.
bool has(const std::vector<std::string>& notices, const std::string& text) {
    return std::find(notices.begin(), notices.end(), text) != notices.end();
}

}  // namespace

// Each case arranges for one event to fall due on day 101. It ticks once from day 100 and expects
// that event's notice among all the day's notices.
TEST(Notices, WhatTheDayBroughtIsNoticedOnItsDay) {
    const struct {
        const char* what;
        std::function<void(GameState&)> before;
        std::string notice;
    } cases[] = {
        {"a product is finished",
         [](GameState& s) {
             s.projName[3] = "Empire Builder";
             s.projDoneDay[3] = 101;
         },
         "Empire Builder is finished."},
        {"a course is over",
         [](GameState& s) {
             s.courseProduct = 6;
             s.courseDoneDay = 101;
         },
         "Your course is over."},
        {"a listing's first month is over",
         [](GameState& s) {
             s.swName[7] = "Tallyho";
             s.swPrice[7] = 10;
             // Started on day 71, the listing's first month ends on day 101, thirty days later.
             s.swStartDay[7] = 71;
         },
         "Tallyho has had its first month on sale: it now earns its price each day."},
        {"the month is settled",
         [](GameState& s) {
             // The month is forced to settle on day 101. The figures in its notice are checked
             // only as finished text.
             s.nextMonthDay = 101;
             s.totalSalaries = 30000;
             s.monthlyCosts = 250;
         },
         // Rent is 5% of what is left after salaries and costs: 5% of $98,750.
         "The month is settled: rent $4,937.50, salaries $1,000.00, monthly costs $250.00."},
        {"the cash falls below zero",
         [](GameState& s) {
             // With only $300 and the month settling on day 101, the tick is expected to leave
             // cash below zero.
             s.cash.set(300);
             s.nextMonthDay = 101;
         },
         "Your cash is below zero: the game ends if a day begins in debt."},
        {"a competitor releases a product", [](GameState& s) { s.softtDiscReleases[1] = 101; },
         "SofttDisc has released a new product."},
        {"the other competitor too", [](GameState& s) { s.freinerReleases[1] = 101; },
         "Zudodez Erer has released a new product."},
        {"the end day is 30 days away", [](GameState& s) { s.endDay = 131; },
         "The game ends in 30 days, on day 131."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = quietCompany();
        c.before(s);
        ScriptedRandom random;
        const TickOutcome outcome = tick(s, random);
        // The first notice, or "none", is printed only when the check fails, to show what the day
        // said instead.
        EXPECT_TRUE(has(outcome.notices, c.notice))
            << (outcome.notices.empty() ? "none" : outcome.notices[0]);

        // The same state a day earlier or later says nothing of it.
        GameState early = quietCompany();
        c.before(early);
        // Day 98 ticks to day 99, so each event's day, 101, is still ahead. A settlement moved to
        // 101 is put back to 120, as in quietCompany.
        early.currentDay = 98;
        if (early.nextMonthDay == 101) early.nextMonthDay = 120;
        ScriptedRandom again;
        EXPECT_FALSE(has(tick(early, again).notices, c.notice));
    }
}

// With nothing due on day 101, the quiet company's tick produces no notice at all.
TEST(Notices, AQuietDayHasNone) {
    GameState s = quietCompany();
    ScriptedRandom random;
    EXPECT_TRUE(tick(s, random).notices.empty());
}

// productRows lists only slots with a done day, and listingRows only slots with a name, each in
// slot order and already formatted as text.
TEST(ProductsOverview, EveryProductAndListingWithItsFigures) {
    GameState s = quietCompany();
    s.projName[0] = "Ledgerly";
    s.projKind[0] = "Office";
    s.projDoneDay[0] = 129;
    s.projQuality[0] = 7;
    s.projDemand[0] = 350;
    s.projName[2] = "Empire Builder";
    s.projKind[2] = "Game";
    s.projDoneDay[2] = 90;
    s.projQuality[2] = 4.5;
    s.projDemo[2] = 1;
    s.projName[5] = "Nameless slot in use";  // a slot without a day is free
    s.swName[1] = "Tallyho";
    s.swSite[1] = 0;
    s.swPrice[1] = 15;
    s.swRating[1] = 3;
    s.swSold[1] = 0;
    s.swStartDay[1] = 60;
    s.swName[4] = "Newcomer";
    s.swSite[4] = 2;
    s.swPrice[4] = 1200;
    s.swRating[4] = 5;
    s.swStartDay[4] = 95;

    const std::vector<ProductRow> products = productRows(s);
    // Slot 5 has a name but no done day, so only slots 0 and 2 appear.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].name, "Ledgerly");
    EXPECT_EQ(products[0].kind, "Office");
    // A done day after the current day, 100, reads as being made; a done day before it reads as
    // made.
    EXPECT_EQ(products[0].state, "being made, ready on day 129");
    EXPECT_EQ(products[0].quality, "7");
    EXPECT_EQ(products[0].demand, "350");
    // An unset projDemo reads "no", and 1 reads "yes".
    EXPECT_EQ(products[0].demo, "no");
    EXPECT_EQ(products[1].state, "made on day 90");
    EXPECT_EQ(products[1].quality, "4.5");
    EXPECT_EQ(products[1].demo, "yes");

    const std::vector<ListingRow> listings = listingRows(s);
    ASSERT_EQ(listings.size(), 2u);
    EXPECT_EQ(listings[0].name, "Tallyho");
    EXPECT_EQ(listings[0].site, "www.sharelong.zv");
    EXPECT_EQ(listings[0].price, "$15.00");
    EXPECT_EQ(listings[0].rating, "3");
    EXPECT_EQ(listings[0].sold, "0");
    EXPECT_EQ(listings[0].since, "day 60");
    // Prices are written with thousands separators and cents.
    EXPECT_EQ(listings[1].price, "$1,200.00");
    // Started on day 95, five days before day 100, this listing is still in its first month,
    // unlike the one from day 60.
    EXPECT_EQ(listings[1].since, "day 95, first month");
}
