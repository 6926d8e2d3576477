/*
 * Tests the number helpers: plainNumber writes doubles in their shortest plain decimal form,
 * cashText and moneyText write money for display, and parseNumber reads typed numbers. It also
 * tests the rounding and clamping helpers, Maybe as an optional number, and the cash field and
 * slot helpers of GameState. The writers and the parser are checked as a pair: every finite value
 * written by plainNumber must parse back to within a relative 1e-14. The cash tests rely on the
 * shown callback firing once for each accepted write, and on writes that are not finite being
 * dropped.
 */
#include "state/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "state/game_state.h"

using namespace quarnel;

// Expected text has no exponent and no trailing zeros. 1e16 is written in full and 1e-7 with its
// leading zeros. The cases 0.1 + 0.2 and 1/3 show output cut to about fifteen significant digits,
// so floating-point noise disappears.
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
        {-12.5, "-12.5"},
        {-0.0005, "-0.0005"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(plainNumber(value), text) << value;
}

// Negative amounts go in parentheses, but -0.001 rounds to zero cents and is written as plain
// $0.00. Rounding is to the cent, so 999.999 carries over to $1,000.00.
TEST(CashText, FollowsTheCashFieldPattern) {
    const std::pair<double, const char*> cases[] = {
        {1234.5678, "$1,234.57"},
        {-50, "($50.00)"},
        {0, "$0.00"},
        {100000, "$100,000.00"},
        {-0.001, "$0.00"},
        {999.999, "$1,000.00"},
        {1234567.1, "$1,234,567.10"},
        {1e15, "$1,000,000,000,000,000.00"},
        {-12345678.9, "($12,345,678.90)"},
        {12.345, "$12.35"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(cashText(value), text) << value;
    // moneyText writes a negative amount with a leading minus instead of parentheses.
    EXPECT_EQ(moneyText(-1234.5), "-$1,234.50");
    EXPECT_EQ(moneyText(130000), "$130,000.00");
}

// Accepted forms include surrounding spaces, a leading + or -, a leading dot, and the $ and
// parenthesised form that cashText writes. A 26-digit integer parses to the nearest double.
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

// Refused inputs include an exponent even when in range (1e5), nan, inf, overflow to infinity
// (1e999), and stray signs, dots or commas.
TEST(ParseNumber, RefusesWhatIsNotANumber) {
    for (const char* text : {"", "   ", "abc", "$", "1e999", "nan", "inf", "--5", "1.2.3", "12abc", ",5",
                             "5,", "-", ".", "(5", "-(5)", "1e5"})
        EXPECT_FALSE(parseNumber(text).has_value()) << '"' << text << '"';
}

// Commas must split the integer part into groups of exactly three, after a first group of one to
// three digits. A misplaced comma rejects the whole text rather than being skipped.
TEST(ParseNumber, ThousandsSeparatorsOnlyInGroupsOfThree) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,000", 1000},
        {"$120,000.00", 120000},
        {"12,345.5", 12345.5},
        {"1,234,567", 1234567},
        {"-1,000", -1000},
        {"($1,000.50)", -1000.5},
        {"4,99", std::nullopt},
        {"12,34,5", std::nullopt},
        {"1,0000", std::nullopt},
        {"1000,000", std::nullopt},
        {"1,,000", std::nullopt},
        {"1,000.5,0", std::nullopt},
        {",000", std::nullopt},
        {"1,000,", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1e3", std::nullopt},
        {"+-5", std::nullopt},
        {"\xd9\xa3", std::nullopt},      // an Arabic-Indic digit three
        {"\xef\xbc\x95", std::nullopt},  // a full-width five
        {"1\xc2\xa0"
         "000",
         std::nullopt},  // a no-break space inside the number
        {"999999999999999999999999999999", 1e30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> parsed = parseNumber(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_DOUBLE_EQ(*parsed, *c.value);
        }
    }
    // 310 digits exceed the double range and are refused, while the 30-digit case above still
    // fits.
    const std::string huge = "1" + std::string(309, '0');  // beyond the largest double
    EXPECT_FALSE(parseNumber(huge).has_value());
}

// Values that are not finite get fixed words from all three writers, instead of an empty or
// failing result.
TEST(NumberWriters, NeverFailAndReadBackEveryFiniteValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } notFinite[] = {{nan, "not a number"}, {inf, "infinity"}, {-inf, "-infinity"}};
    for (const auto& c : notFinite) {
        EXPECT_EQ(plainNumber(c.value), c.text);
        EXPECT_EQ(cashText(c.value), c.text);
        EXPECT_EQ(moneyText(c.value), c.text);
    }

    const double largest = std::numeric_limits<double>::max();
    // The extremes of the double range, subnormals, and an integer above 2^53 must each survive a
    // write and a read within 1e-14 of their own size.
    for (const double x : {largest, -largest, std::nextafter(largest, 0.0), 1.7976931348623e308, 1e308,
                           std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                           -1e-300, 123456789012345678.0, 0.1}) {
        SCOPED_TRACE(x);
        const std::optional<double> back = parseNumber(plainNumber(x));
        ASSERT_TRUE(back.has_value()) << plainNumber(x);
        EXPECT_LE(std::fabs(*back - x), std::fabs(x) * 1e-14);
        EXPECT_FALSE(cashText(x).empty());
        EXPECT_FALSE(moneyText(x).empty());
    }
}

// set and add ignore NaN and infinity. An add that would overflow leaves the cash at the largest
// double. The shown callback ends at 2, so the rejected writes and the overflowing add never reach
// it.
TEST(Cash, AWriteThatIsNotFiniteLeavesTheCash) {
    GameState s;
    int shown = 0;
    s.cash.shown = [&](double) { ++shown; };
    s.cash.set(100);
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        s.cash.set(bad);
        s.cash.add(bad);
        EXPECT_EQ(s.cash.value(), 100);
    }
    s.cash.add(std::numeric_limits<double>::max());
    s.cash.add(std::numeric_limits<double>::max());  // would overflow
    EXPECT_EQ(s.cash.value(), std::numeric_limits<double>::max());
    EXPECT_EQ(shown, 2);
}

// roundHalfEven sends exact halves to the even neighbour, including -2.5 to -2. intFloor rounds
// down, so -0.5 gives -1. wholeDivide instead drops the fraction toward zero: -15 / 10 gives -1
// and 159 / 10 gives 15.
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

// Out-of-range values clamp to the int32 limits, NaN gives 0, and in-range values drop their
// fraction toward zero.
TEST(Int32Clamped, NeverOverflows) {
    EXPECT_EQ(toInt32Clamped(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(toInt32Clamped(-1e300), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toInt32Clamped(std::nan("")), 0);
    EXPECT_EQ(toInt32Clamped(12.9), 12);
    EXPECT_EQ(toInt32Clamped(-12.9), -12);
}

// An empty Maybe reads as 0 but writes as empty text, so a statement line built from it ends in
// "($)". Adding to it starts from zero.
TEST(Maybe, EmptyBehavesAsZeroAndNothing) {
    Maybe empty;
    EXPECT_EQ(empty.num(), 0);
    EXPECT_EQ(" Monthly Cost: ($" + empty.text() + ")", " Monthly Cost: ($)");
    empty += 7;
    EXPECT_EQ(empty.num(), 7);
    EXPECT_EQ(Maybe(12.5).text(), "12.5");
}

// firstFreeProjectSlot picks the lowest slot without a done day; clearing slot 57 when every slot
// is full makes it the answer. Shareware slots count as taken by name instead. Each statement line
// is ended with CRLF. A new state starts with a first release day of 5, an empty second one and
// endDay 1095.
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

// resetForNewGame sets cash through the same path, so its 0 is shown between the -50 and the 5.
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
