/*
 * Tests goPublic, which lists the company once. On a first call it draws the share count, asks a
 * yes/no question showing the money to be made, and on yes sets the price, the symbol and the new
 * cash. A listing is recognised by a stock price being present, whatever its value. The day clock
 * then moves the stock only under a non-empty symbol, and stockExchanges supplies the three
 * exchanges the window offers.
 */
#include "market/going_public.h"

#include <gtest/gtest.h>

#include <string>

#include "core/clock.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;
using Kind = quarnel::test::ShownBox::Kind;

// The list entries and descriptions are compared exactly as the window shows them.
TEST(GoingPublic, ThreeExchangesWithTheirDescriptions) {
    const auto exchanges = stockExchanges();
    ASSERT_EQ(exchanges.size(), 3u);
    EXPECT_EQ(exchanges[0].listText, "SCSE - Zevuvuva Veva Stock Exchange");
    EXPECT_EQ(exchanges[1].listText, "CSEI - Corporate Stock Exchange Inc");
    EXPECT_EQ(exchanges[2].listText, "LPSE - Low Priced Stock Exchange");
    EXPECT_EQ(
        exchanges[0].description,
        "The number one stock exchange on the planet. Currently, 346 stocks have been registerd on the "
        "Zevuvuva Veva Stock Exchange. Plus, 5 out of 7 newspapers carry the stock exchange's listings. "
        "Join today!");
    EXPECT_EQ(
        exchanges[1].description,
        "Presidents of large organizations have been trading stocks on the CSEI for over 2 decades. The "
        "CESI currently holds the national record of stocks that went up: 245 out of 250 stocks "
        "increased value in one day! Join now!");
    EXPECT_EQ(exchanges[2].description,
              "This stock exchange is famous for for its small business listings. Companies that have been "
              "listed on here generally become rich! Quality is our goal.");
}

TEST(GoingPublic, PriceAmountAndCashOnYes) {
    // The price is cash / 10000 capped at 20, and the shares are the draw × 1000 rounded down. For
    // example, 80000 in cash gives a price of 8, and draws of 0.9999 and 0.0009 give 999 and 0
    // shares. The player gets price × shares, so 20 × 500 = 10000. Negative cash gives a negative
    // price and takes money away: -5 × 500 = -2500.
    const struct {
        const char* name;
        double cash;
        double draw;
        double price;
        double shares;
        const char* question;
        double cashAfter;
    } cases[] = {
        {"capped at 20", 250000, 0.5, 20, 500, "By going public, you will make $10,000.00! Proceed?", 260000},
        {"most shares", 234555.95, 0.9999, 20, 999, "By going public, you will make $19,980.00! Proceed?",
         254535.95},
        {"exactly 20", 200000, 0.25, 20, 250, "By going public, you will make $5,000.00! Proceed?", 205000},
        {"just above 20", 200010, 0.25, 20, 250, "By going public, you will make $5,000.00! Proceed?",
         205010},
        {"below the cap", 80000, 0.5, 8, 500, "By going public, you will make $4,000.00! Proceed?", 84000},
        {"fraction of a dollar", 12345, 0.1, 1.2345, 100, "By going public, you will make $123.45! Proceed?",
         12468.45},
        {"negative cash lowers it", -50000, 0.5, -5, 500,
         "By going public, you will make -$2,500.00! Proceed?", -52500},
        {"no shares, no money", 250000, 0.0009, 20, 0, "By going public, you will make $0.00! Proceed?",
         250000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        s.cash.set(c.cash);
        ScriptedDialogs dialogs;
        dialogs.answer(true);
        ScriptedRandom random{c.draw};
        random.strict();

        EXPECT_EQ(goPublic(s, dialogs, random, "ACT"), WindowAfter::Close);

        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, Kind::Question);
        EXPECT_EQ(dialogs.shown[0].text, c.question);
        EXPECT_EQ(dialogs.shown[0].title, "Go Public?");
        EXPECT_DOUBLE_EQ(s.stockPrice.num(), c.price);
        EXPECT_FALSE(s.stockPrice.empty());
        EXPECT_EQ(s.sharesTraded.num(), c.shares);
        EXPECT_EQ(s.stockSymbol, "ACT");
        // A tolerance is used because sums such as 234555.95 + 19980 are not exact in binary
        // floating point.
        EXPECT_NEAR(s.cash.value(), c.cashAfter, 1e-9);
    }
}

TEST(GoingPublic, NoKeepsTheNewShareDrawAndNothingElse) {
    // The share draw comes before the question, so answering no still stores 300 shares from the
    // draw of 0.3. The price, symbol and cash stay untouched.
    GameState s;
    s.cash.set(250000);
    s.sharesTraded = 42;
    ScriptedDialogs dialogs;
    dialogs.answer(false);
    ScriptedRandom random{0.3};

    EXPECT_EQ(goPublic(s, dialogs, random, "ACT"), WindowAfter::Close);

    EXPECT_EQ(s.sharesTraded.num(), 300);
    EXPECT_TRUE(s.stockPrice.empty());
    EXPECT_TRUE(s.stockSymbol.empty());
    EXPECT_EQ(s.cash.value(), 250000);
}

TEST(GoingPublic, ASecondListingIsRefusedWithoutADraw) {
    // Any price that is present counts as a listing, including 0 and negative prices. The refusal
    // is a plain message shown before any draw is taken, and the shares, symbol and cash all stay
    // as they were.
    const struct {
        const char* name;
        Maybe price;
    } cases[] = {
        {"listed at 20", Maybe(20)},
        {"listed at a price that fell to 0", Maybe(0)},
        {"listed at a negative price", Maybe(-3.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        s.cash.set(100000);
        s.stockPrice = c.price;
        s.stockSymbol = "ACT";
        s.sharesTraded = 17;
        ScriptedDialogs dialogs;
        ScriptedRandom random;

        EXPECT_EQ(goPublic(s, dialogs, random, "NEW"), WindowAfter::Close);

        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Sorry, you already have a stock listing."});
        EXPECT_EQ(dialogs.shown[0].kind, Kind::Message);
        EXPECT_EQ(random.drawn, 0);
        EXPECT_EQ(s.sharesTraded.num(), 17);
        EXPECT_EQ(s.stockSymbol, "ACT");
        EXPECT_EQ(s.cash.value(), 100000);
    }
}

TEST(GoingPublic, AfterYesASecondTryIsRefused) {
    GameState s;
    s.cash.set(234555.95);
    ScriptedDialogs dialogs;
    dialogs.answer(true);
    ScriptedRandom random{0.9999};
    ASSERT_EQ(goPublic(s, dialogs, random, "ACT"), WindowAfter::Close);
    dialogs.clear();

    // The yes answer above set a price, so this repeat is refused even under the same symbol.
    EXPECT_EQ(goPublic(s, dialogs, random, "ACT"), WindowAfter::Close);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Sorry, you already have a stock listing."});
}

// With an empty symbol the company is listed all the same, but the day clock
// only moves the stock of a company with a symbol.
TEST(GoingPublic, TheClockMovesTheStockOnlyUnderASymbol) {
    for (const std::string symbol : {"", "ACT"}) {
        SCOPED_TRACE("symbol '" + symbol + "'");
        GameState s;
        s.cash.set(250000);
        ScriptedDialogs dialogs;
        dialogs.answer(true);
        ScriptedRandom listing{0.5};
        ASSERT_EQ(goPublic(s, dialogs, listing, symbol), WindowAfter::Close);

        // The day's draws are not scripted one by one, since the test only checks whether the
        // stock moved.
        ScriptedRandom days;
        days.fallback(0.25);
        tick(s, days);

        // Under a symbol, tick sets a shown price and changes the 500 shares left by the listing
        // draw of 0.5. With no symbol, both stay as goPublic left them.
        EXPECT_EQ(s.stockPriceShown.empty(), symbol.empty());
        EXPECT_EQ(s.sharesTraded.num() == 500, symbol.empty());
        dialogs.clear();
        EXPECT_EQ(goPublic(s, dialogs, listing, "XYZ"), WindowAfter::Close);
    }
}
