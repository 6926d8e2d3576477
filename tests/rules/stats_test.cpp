/*
 * Checks the Company Statistics figures that statsFigures builds from a game state, a random
 * source and a bound. The company line shows only its cash. Each competitor's value gains a share
 * count drawn below the bound, times its share price, with SofttDisc taking the first draw. Share
 * prices are formatted as money, and each call draws afresh while leaving the state untouched.
 */
#include "market/stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedRandom;
using Lines = std::vector<std::string>;

namespace {

// Two competitors with round values and prices, so the added share value can be read back from
// each expected line.
GameState competitors() {
    GameState s;
    s.options.companyName = "Tarnwick";
    s.cash.set(234555.95);
    s.softtDiscValue = 260000;
    s.softtDiscStockPrice = 12.5;
    s.freinerValue = 255000;
    s.freinerStockPrice = 3.25;
    return s;
}

}  // namespace

TEST(Stats, CompanyValuesUseAShareCountDrawnBelowTheBound) {
    // The expected lines pin the share counts. On opening, 384,987.50 is 260000 plus 9999 shares
    // at 12.50 and 287,496.75 is 255000 plus 9999 at 3.25. On refresh the same draw adds only 999
    // shares. A draw of 0.5 gives 5000 or 500 shares, and 0 adds nothing.
    const struct {
        const char* name;
        int bound;
        double softtDiscDraw, freinerDraw;
        Lines values;
    } cases[] = {
        {"opening, highest draws",
         kStatsBoundOnOpening,
         0.99999,
         0.99999,
         {"Company Statistics:", "Tarnwick - $234,555.95", "SofttDisc - $384,987.50",
          "Zudodez Erer - $287,496.75"}},
        {"refresh, highest draws",
         kStatsBoundOnRefresh,
         0.99999,
         0.99999,
         {"Company Statistics:", "Tarnwick - $234,555.95", "SofttDisc - $272,487.50",
          "Zudodez Erer - $258,246.75"}},
        {"opening, SofttDisc drawn first",
         kStatsBoundOnOpening,
         0.5,
         0.0,
         {"Company Statistics:", "Tarnwick - $234,555.95", "SofttDisc - $322,500.00",
          "Zudodez Erer - $255,000.00"}},
        {"refresh, SofttDisc drawn first",
         kStatsBoundOnRefresh,
         0.0,
         0.5,
         {"Company Statistics:", "Tarnwick - $234,555.95", "SofttDisc - $260,000.00",
          "Zudodez Erer - $256,625.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random{c.softtDiscDraw, c.freinerDraw};
        // Together with left() below, this checks that exactly the two scripted draws are taken.
        random.strict();
        const StatsFigures f = statsFigures(competitors(), random, c.bound);
        EXPECT_EQ(f.values, c.values);
        EXPECT_EQ(random.left(), 0u);
    }
}

TEST(Stats, SharePricesAsMoney) {
    // The shown price wins over stockPrice once it is set; an empty stockPrice reads Not listed
    // and an empty competitor price prints as $0.00. Amounts round to cents, take thousands
    // separators and put the minus before the dollar sign.
    const struct {
        const char* name;
        Maybe stockPrice, stockPriceShown, softtDisc, freiner;
        const char* company;
        const char* softtDiscText;
        const char* freinerText;
    } cases[] = {
        {"private company, competitors before their first day", Maybe(), Maybe(), Maybe(), Maybe(),
         "Not listed", "$0.00", "$0.00"},
        {"listed today, no day has copied the price yet", Maybe(20), Maybe(), Maybe(1.5), Maybe(2), "$20.00",
         "$1.50", "$2.00"},
        {"the copied price is shown", Maybe(19.25), Maybe(18.75), Maybe(1234.5), Maybe(0.004), "$18.75",
         "$1,234.50", "$0.00"},
        {"prices below zero", Maybe(-1.5), Maybe(-1.5), Maybe(-0.5), Maybe(-2000), "-$1.50", "-$0.50",
         "-$2,000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = competitors();
        s.stockPrice = c.stockPrice;
        s.stockPriceShown = c.stockPriceShown;
        s.softtDiscStockPrice = c.softtDisc;
        s.freinerStockPrice = c.freiner;
        ScriptedRandom random{0.5, 0.5};
        const StatsFigures f = statsFigures(s, random, kStatsBoundOnOpening);
        EXPECT_EQ(f.companyName, "Tarnwick");
        EXPECT_EQ(f.companyStockPrice, c.company);
        EXPECT_EQ(f.softtDiscStockPrice, c.softtDiscText);
        EXPECT_EQ(f.freinerStockPrice, c.freinerText);
    }
}

TEST(Stats, TheCompanyLineShowsOnlyItsCash) {
    GameState s = competitors();
    s.stockPrice = 20;
    s.stockPriceShown = 20;
    // Neither the share price nor the shares traded add anything to the company's own line.
    s.sharesTraded = 999;
    s.cash.set(-1234.5);
    ScriptedRandom random{0.5, 0.5};
    EXPECT_EQ(statsFigures(s, random, kStatsBoundOnRefresh).values[1], "Tarnwick - -$1,234.50");
}

// The window changes nothing, yet each filling draws anew.
TEST(Stats, EachFillingDrawsAnewAndChangesNoState) {
    const GameState s = competitors();
    // Four draws: the first filling takes 0.1 and 0.2 and the second takes 0.3 and 0.4, so their
    // competitor lines differ.
    ScriptedRandom random{0.1, 0.2, 0.3, 0.4};
    const StatsFigures first = statsFigures(s, random, kStatsBoundOnRefresh);
    const StatsFigures second = statsFigures(s, random, kStatsBoundOnRefresh);
    EXPECT_NE(first.values[2], second.values[2]);
    EXPECT_NE(first.values[3], second.values[3]);
    EXPECT_EQ(s.softtDiscValue, 260000);
    EXPECT_EQ(s.cash.value(), 234555.95);
}
