#include "state/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/game_state.h"

using namespace quarnel;

TEST(PlainNumber, WritesShortestPlainForm) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {1011, "1011"},
        {12.5, "12.5"},
        {-50, "-50"},
        {1000.6, "1000.6"},
        {0.05, "0.05"},
        {1e16, "10000000000000000"},
        {123456.5, "123456.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {250000.01, "250000.01"},
        {1e-7, "0.0000001"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(plainNumber(value), text) << value;
}

TEST(CashText, FollowsTheCashFieldPattern) {
    const std::pair<double, const char*> cases[] = {
        {1234.5678, "$1,234.57"},     {-50, "($50.00)"}, {0, "$0.00"},
        {100000, "$100,000.00"},      {-0.001, "$0.00"}, {999.999, "$1,000.00"},
        {1234567.1, "$1,234,567.10"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(cashText(value), text) << value;
    EXPECT_EQ(moneyText(-1234.5), "-$1,234.50");
    EXPECT_EQ(moneyText(130000), "$130,000.00");
}

TEST(ParseNumber, ReadsPlainAndCurrencyForms) {
    const std::pair<const char*, double> cases[] = {
        {"250000", 250000},
        {"250000.01", 250000.01},
        {"$120,000.00", 120000},
        {" 12.5 ", 12.5},
        {"-5", -5},
        {"0", 0},
        {"($50.00)", -50},
        {".5", 0.5},
        {"+7", 7},
        {"99999999999999999999999999", 1e26},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = parseNumber(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_DOUBLE_EQ(*parsed, value) << text;
    }
}

TEST(ParseNumber, RefusesWhatIsNotANumber) {
    for (const char* text : {"", "   ", "abc", "$", "1e999", "nan", "inf", "--5", "1.2.3", "12abc", ",5",
                             "5,", "-", ".", "(5", "-(5)", "1e5"})
        EXPECT_FALSE(parseNumber(text).has_value()) << '"' << text << '"';
}

TEST(Rounding, HalvesGoToEvenAndFloorGoesDown) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(1000.6), 1001);
    EXPECT_EQ(roundHalfEven(1000.4), 1000);
    EXPECT_EQ(intFloor(-0.5), -1);
    EXPECT_EQ(intFloor(29.99), 29);
    EXPECT_EQ(wholeDivide(-15, 10), -1);
    EXPECT_EQ(wholeDivide(159, 10), 15);
    EXPECT_EQ(single(0.1), static_cast<double>(0.1f));
}

TEST(Int32Clamped, NeverOverflows) {
    EXPECT_EQ(toInt32Clamped(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(toInt32Clamped(-1e300), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toInt32Clamped(std::nan("")), 0);
    EXPECT_EQ(toInt32Clamped(12.9), 12);
    EXPECT_EQ(toInt32Clamped(-12.9), -12);
}

TEST(Maybe, EmptyBehavesAsZeroAndNothing) {
    Maybe empty;
    EXPECT_EQ(empty.num(), 0);
    EXPECT_EQ(" Monthly Cost: ($" + empty.text() + ")", " Monthly Cost: ($)");
    empty += 7;
    EXPECT_EQ(empty.num(), 7);
    EXPECT_EQ(Maybe(12.5).text(), "12.5");
}

TEST(GameState, SlotsAndStatementLog) {
    GameState s;
    EXPECT_EQ(firstFreeProjectSlot(s), 0);
    for (int i = 0; i < kProjectSlots; ++i) s.projDoneDay[i] = 10;
    EXPECT_FALSE(firstFreeProjectSlot(s).has_value());
    s.projDoneDay[57].clear();
    EXPECT_EQ(firstFreeProjectSlot(s), 57);

    s.swName[0] = "Game";
    EXPECT_EQ(firstFreeSharewareSlot(s), 1);

    appendStatement(s, " Taxes: ($500)");
    appendStatement(s, " Site Revenue: $");
    EXPECT_EQ(s.statementText, " Taxes: ($500)\r\n Site Revenue: $\r\n");

    EXPECT_EQ(s.softtDiscReleases[0].num(), 5);
    EXPECT_TRUE(s.softtDiscReleases[1].empty());
    EXPECT_EQ(s.endDay, 1095);
}

TEST(GameState, CashShowsEveryWrite) {
    GameState s;
    std::vector<double> shown;
    s.cash.shown = [&](double v) { shown.push_back(v); };
    s.cash.set(100);
    s.cash.add(-150);
    resetForNewGame(s);
    s.cash.set(5);
    EXPECT_EQ(shown, (std::vector<double>{100, -50, 0, 5}));
}
