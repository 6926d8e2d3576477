#include "core/clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "state/numbers.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedRandom;

namespace {

GameState startedGame(double cash = 100000) {
    GameState s;
    s.cash.set(cash);
    s.softtDiscValue = cash + 10000;
    s.freinerValue = cash + 10000;
    return s;
}

int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Lists a product as shareware in slot i.
void list(GameState& s, int i, int price, double rating, int startDay) {
    s.swName[i] = "Listed";
    s.swPrice[i] = price;
    s.swRating[i] = rating;
    s.swStartDay[i] = startDay;
}

}  // namespace

TEST(DayClock, SettlesEveryThirtyDays) {
    GameState s = startedGame();
    ScriptedRandom random;
    for (int day = 1; day <= 29; ++day) tick(s, random);
    EXPECT_EQ(s.currentDay, 29);
    EXPECT_EQ(s.statementText, "");

    tick(s, random);
    EXPECT_EQ(s.statementText, " Monthly Cost: ($)\r\n Site Revenue: $\r\n Taxes: ($5000)\r\n");
    EXPECT_EQ(s.cash.value(), 95000);
    EXPECT_EQ(s.nextMonthDay, 60);

    for (int day = 31; day <= 59; ++day) tick(s, random);
    EXPECT_EQ(countOf(s.statementText.text(), " Taxes:"), 1);
    tick(s, random);
    EXPECT_EQ(countOf(s.statementText.text(), " Taxes:"), 2);
}

TEST(MonthlySettlement, RentIsFivePercentOrFiveHundred) {
    const struct {
        double cash;
        const char* line;
        double after;
    } cases[] = {
        {8000, " Taxes: ($500)", 7500},
        {10000, " Taxes: ($500)", 9500},
        {20000, " Taxes: ($1000)", 19000},
        {-300, " Taxes: ($500)", -800},
    };
    for (const auto& c : cases) {
        GameState s = startedGame(c.cash);
        s.currentDay = 30;
        settleMonth(s);
        EXPECT_EQ(s.statementText,
                  std::string(" Monthly Cost: ($)\r\n Site Revenue: $\r\n") + c.line + "\r\n")
            << c.cash;
        EXPECT_DOUBLE_EQ(s.cash.value(), c.after) << c.cash;
    }
}

TEST(MonthlySettlement, PaysStaffHostingAndRaisesDemandOfNamedSlots) {
    GameState s = startedGame(50000);
    s.currentDay = 60;
    s.totalSalaries = 60000;    // 2000 a month
    s.marketingBudget = 30000;  // 1000 a month
    s.monthlyCosts = 49.95;
    s.siteAdRevenue = 120;
    s.marketers = 2;
    s.receptionists = 3;
    s.projName[4] = "Word Wizard";
    s.projDemand[4] = 10;
    s.projDemand[5] = 10;  // no product: left alone

    settleMonth(s);

    // 50000 - 2000 - 1000 - 49.95 + 120 = 47070.05, then 5% rent.
    const double beforeRent = 47070.05;
    EXPECT_NEAR(s.cash.value(), beforeRent * 0.95, 1e-6);
    EXPECT_EQ(s.projDemand[4], 10 + 2 * 200 * 3.0 + 150);
    EXPECT_EQ(s.projDemand[5], 10);
    EXPECT_NE(s.statementText.text().find(" Monthly Cost: ($49.95)\r\n Site Revenue: $120\r\n Taxes: ($"),
              std::string::npos);
    EXPECT_EQ(s.nextMonthDay, 90);
}

TEST(SharewareIncome, YoungCheapListingEarnsADrawWithALine) {
    GameState s = startedGame(1000);
    list(s, 0, 20, 5, 10);
    s.projDemand[0] = 159;  // adds 15
    s.currentDay = 39;
    ScriptedRandom random{0.37};
    random.strict();
    payShareware(s, random);
    EXPECT_EQ(s.cash.value(), 1000 + 37 * 20 + 15);
    EXPECT_EQ(s.statementText, " Shareware Profit: 755\r\n");
}

// An income line writes its amount as every other number in the log is
// written, from the smallest to the ones past fifteen digits.
TEST(SharewareIncome, IncomeLinesWriteAmountsInTheirPlainForm) {
    const struct {
        double demand;  // a tenth of it is the amount: the draw adds nothing
    } cases[] = {{0}, {4}, {95}, {123456789}, {-2500}, {9.99999999999999e15}, {1e16}, {2.5e17}};
    for (const auto& c : cases) {
        GameState s = startedGame(0);
        list(s, 0, 20, 5, 10);
        s.projDemand[0] = c.demand;
        s.currentDay = 12;
        ScriptedRandom random{0.001};
        random.strict();
        payShareware(s, random);
        const double amount = wholeDivide(roundHalfEven(c.demand), 10);
        EXPECT_EQ(s.statementText, " Shareware Profit: " + plainNumber(amount) + "\r\n") << c.demand;
    }
}

// A full day of drawn income: 402 lines, in slot order, each amount added
// to the cash once; an amount that is not a number is written but not added.
TEST(SharewareIncome, EveryListingOfABoostedDayWritesItsLinesInOrder) {
    GameState s = startedGame(1000.5);  // made whole: 1000
    s.salesMood = "almost";
    s.currentDay = 12;
    std::string expected;
    for (int i = 0; i < kSharewareSlots; ++i) {
        list(s, i, 1, 5, 10);
        s.projDemand[i] = 10.0 * i;  // the draws add nothing: each amount is i
        const std::string line =
            " Shareware Profit: " + (i == 100 ? std::string("not a number") : std::to_string(i)) + "\r\n";
        expected += line + line;
    }
    s.projDemand[100] = std::numeric_limits<double>::quiet_NaN();
    ScriptedRandom random;
    random.fallback(0);
    payShareware(s, random);
    EXPECT_EQ(random.drawn, 2 * kSharewareSlots);
    EXPECT_EQ(s.statementText, expected);
    EXPECT_EQ(s.cash.value(), 1000 + 2 * (200 * 201 / 2 - 100));
}

TEST(SharewareIncome, OldOrDearListingEarnsItsPriceOnWholeCash) {
    const struct {
        int startDay;
        int price;
        double rating;
        double currentDay;
    } flat[] = {
        {10, 20, 5, 40},  // thirty days old
        {10, 25, 5, 11},  // price at five times the rating
        {10, 90, 5, 12},
    };
    for (const auto& c : flat) {
        GameState s = startedGame(1000.6);
        list(s, 0, c.price, c.rating, c.startDay);
        s.currentDay = c.currentDay;
        ScriptedRandom random;
        random.strict();
        payShareware(s, random);
        EXPECT_EQ(s.cash.value(), 1001 + c.price) << c.price << " on day " << c.currentDay;
        EXPECT_EQ(s.statementText, "");
    }

    GameState s = startedGame(1000.6);
    list(s, 0, 10, 1, 0);
    s.currentDay = 50;
    ScriptedRandom random;
    payShareware(s, random);
    EXPECT_EQ(s.cash.value(), 1011);
}

TEST(SharewareIncome, SalesBoostWritesTwoLinesADay) {
    GameState s = startedGame(0);
    s.salesMood = "almost";
    list(s, 0, 20, 5, 10);
    list(s, 1, 200, 5, 10);  // too dear for the boost
    s.currentDay = 12;
    ScriptedRandom random{0.5, 0.01};
    random.strict();
    payShareware(s, random);
    EXPECT_EQ(s.statementText, " Shareware Profit: 300\r\n Shareware Profit: 20\r\n");
    EXPECT_EQ(s.cash.value(), 300 + 20 + 200);
}

TEST(SharewareIncome, DemoOfTheSameIndexedProjectSlotGrowsDemand) {
    GameState s = startedGame();
    list(s, 2, 100, 5, 0);
    s.projDemo[2] = 1;
    s.projDemand[2] = 7;
    s.projDemo[3] = 1;  // no listing in slot 3
    ScriptedRandom random;
    tick(s, random);
    tick(s, random);
    EXPECT_EQ(s.projDemand[2], 207);
    EXPECT_EQ(s.projDemand[3], 0);
}

TEST(SiteVisitors, DrawnEveryDay) {
    GameState s = startedGame();
    ScriptedRandom random{0.999, 0.999};
    tick(s, random);
    EXPECT_EQ(s.siteVisitors.num(), 499 + 199);
}

TEST(Competitors, FillOnePlanEntryADay) {
    GameState s = startedGame();
    s.options.difficulty = 2;
    // SofttDisc: plan r, walk u v; Zudodez Erer: plan r, walk u v.
    ScriptedRandom random{0.5, 0.1, 0.1, 0.5, 0.1, 0.1};
    random.strict();
    moveCompetitors(s, random);
    EXPECT_EQ(s.softtDiscReleases[1].num(), 5 + 75 + 20);
    EXPECT_EQ(s.freinerReleases[1].num(), 5 + 85 + 20);
    EXPECT_TRUE(s.softtDiscReleases[2].empty());
    EXPECT_DOUBLE_EQ(s.softtDiscStockPrice.num(), static_cast<double>(0.2f));  // a single-precision price

    s.softtDiscReleases[0] = -400;  // a plan that would start before day 0
    s.softtDiscReleases[1].clear();
    ScriptedRandom again{0.0, 0.1, 0.1, 0.0, 0.1, 0.1};
    moveCompetitors(s, again);
    EXPECT_EQ(s.softtDiscReleases[1].num(), 50);
}

TEST(Competitors, ShareCrashResetsThePlan) {
    GameState s = startedGame();
    for (int i = 1; i < kPlanSlots; ++i) s.softtDiscReleases[i] = 1000 + i;
    s.softtDiscStockPrice = 0.5;
    s.freinerStockPrice = 3;
    // SofttDisc plan is full: walk u=0.9 (down) v=0.4 -> 0.5 - 0.8 < 0.
    ScriptedRandom random{0.9, 0.4, 0.5, 0.9, 0.4};
    random.strict();
    moveCompetitors(s, random);
    EXPECT_EQ(s.softtDiscStockPrice.num(), 5);
    EXPECT_EQ(s.softtDiscReleases[0].num(), 5);
    for (int i = 1; i < kPlanSlots; ++i) EXPECT_TRUE(s.softtDiscReleases[i].empty()) << i;
    EXPECT_NEAR(s.freinerStockPrice.num(), 3 - 0.8, 1e-6);
}

TEST(Competitors, ReleasesOnTheirDayAndZudodezErerStopsAtAGap) {
    GameState s = startedGame(100000);
    s.options.difficulty = 1;
    s.currentDay = 40;
    for (ReleasePlan* plan : {&s.softtDiscReleases, &s.freinerReleases}) {
        (*plan)[3] = 40;
        (*plan)[4] = 40;
        for (int i = 5; i < kPlanSlots; ++i) (*plan)[i] = 900;
    }
    // SofttDisc: plan r fills entry 1; walk; entries 3 and 4 release (r, s each).
    // Zudodez Erer: plan r fills entry 1; walk; entry 2 is empty, so nothing releases.
    ScriptedRandom random{0.9, 0.1, 0.1, 0.5, 0.25, 0.1, 0.5, 0.9, 0.1, 0.1};
    random.strict();
    moveCompetitors(s, random);

    const double first = intFloor((0.25 * 4000 + 500) * (50 * single(0.5)));
    const double second = intFloor((0.5 * 4000 + 500) * (50 * single(0.1)));
    EXPECT_EQ(s.softtDiscValue, 110000 + first + second);
    EXPECT_TRUE(s.softtDiscReleases[3].empty());
    EXPECT_TRUE(s.softtDiscReleases[4].empty());
    EXPECT_EQ(s.freinerValue, 110000);
    EXPECT_EQ(s.freinerReleases[3].num(), 40);
    EXPECT_EQ(random.left(), 0u);
}

TEST(CompanyShares, PriceWalksAndCashHoldsTodaysTrades) {
    GameState s = startedGame(5000);
    s.stockSymbol = "TWK";
    s.stockPrice = 10;
    s.sharesTraded = 100;
    ScriptedRandom random{0.3, 0.25, 0.2};
    random.strict();
    moveCompanyShares(s, random);
    EXPECT_EQ(s.stockPrice.num(), 10.5);
    EXPECT_EQ(s.sharesTraded.num(), 200);
    EXPECT_EQ(s.stockPriceShown.num(), 10.5);
    EXPECT_EQ(s.cash.value(), 5000 - 1050 + 2100);

    // Below zero there is no floor, and fewer trades then bring cash in.
    s.stockPrice = -1;
    ScriptedRandom down{0.7, 0.5, 0.05};
    moveCompanyShares(s, down);
    EXPECT_EQ(s.stockPrice.num(), -2);
    EXPECT_EQ(s.cash.value(), 6050 + 400 - 100);
}

TEST(CompanyShares, PrivateCompanyDrawsNothingMore) {
    GameState s = startedGame();
    ScriptedRandom random;
    tick(s, random);
    EXPECT_EQ(random.drawn, 2 + 3 + 3);
    s.stockSymbol = "TWK";
    tick(s, random);
    EXPECT_EQ(random.drawn, 8 + 2 + 3 + 3 + 3);
}

TEST(DayClock, EndOfGameAndBankruptcy) {
    GameState s = startedGame();
    ScriptedRandom random;
    s.endDay = 3;
    EXPECT_FALSE(tick(s, random).showEndOfGame);
    EXPECT_FALSE(tick(s, random).showEndOfGame);
    const TickOutcome end = tick(s, random);
    EXPECT_TRUE(end.showEndOfGame);
    EXPECT_TRUE(end.disableMainWindow);
    EXPECT_FALSE(tick(s, random).showEndOfGame);  // the clock goes on past it

    s.endDay = 2;  // already past: never reached
    s.endDay = 12.5;
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(tick(s, random).showEndOfGame);

    s.cash.set(-1);
    const double day = s.currentDay;
    const TickOutcome broke = tick(s, random);
    EXPECT_TRUE(broke.showEndOfGame);
    EXPECT_FALSE(broke.disableMainWindow);
    EXPECT_EQ(s.currentDay, day + 1);
}

TEST(DayClock, VerdictCarriesTheFiguresOfItsMomentOfTheDay) {
    const struct {
        const char* name;
        double cash;
        double day;
        double endDay;
        bool isPublic;
        std::optional<double> verdictCash;  // the company's cash as the verdict shows it
        double cashAfter;
    } cases[] = {
        // Worked out before the day counts and before the settlement's rent.
        {"in debt on the eve of a settlement", -100, 29, 1095, false, -100, -600},
        // Worked out before the shares move: 500 shares at 9 come in afterwards.
        {"end day of a public company", 1000, 0, 1, true, 1000, 5500},
        // Due twice in one day: the first moment's figures are the ones shown.
        {"in debt on the end day", -100, 0, 1, true, -100, 4400},
        {"solvent before the end day", 1000, 0, 5, true, std::nullopt, 5500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = startedGame(c.cash);
        s.currentDay = c.day;
        s.endDay = c.endDay;
        if (c.isPublic) {
            s.stockSymbol = "TWK";
            s.stockPrice = 10;
            s.sharesTraded = 0;
        }
        ScriptedRandom random;  // every draw 0.5
        const TickOutcome outcome = tick(s, random);
        EXPECT_EQ(outcome.showEndOfGame, c.verdictCash.has_value());
        ASSERT_EQ(outcome.verdict.has_value(), c.verdictCash.has_value());
        if (c.verdictCash) {
            ASSERT_EQ(outcome.verdict->statistics.size(), 4u);
            EXPECT_EQ(outcome.verdict->statistics[1],
                      s.options.companyName + " - " + moneyText(*c.verdictCash));
        }
        EXPECT_EQ(s.cash.value(), c.cashAfter);
    }
}

// Head counts by the million raise demand without passing an int's range
// (20,000,000 marketers times 200 would): the settlement counts in double.
TEST(MonthlySettlement, LargeStaffsRaiseDemandWithoutOverflow) {
    const struct {
        int marketers, receptionists;
        double budget, raise;
    } cases[] = {
        {20'000'000, 0, 10000, 4e9},
        {2'147'483'647, 0, 10000, 2147483647.0 * 200},
        {0, 50'000'000, 0, 2.5e9},
        {kMostOfOneKind, kMostOfOneKind, 30000, 6e8 + 5e7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marketers);
        GameState s = startedGame(1e12);
        s.currentDay = 30;
        s.marketers = c.marketers;
        s.receptionists = c.receptionists;
        s.marketingBudget = c.budget;
        s.projName[0] = "Word Wizard";
        settleMonth(s);
        EXPECT_EQ(s.projDemand[0], c.raise);
    }
}
