/*
 * Checks the registration step of a new game and the small rules around it. acceptRegistration
 * validates the typed starting money and the company name, and may rewrite the money field. It
 * also writes cash, both rivals' values and the logo path, and raises message boxes in a fixed
 * order. Each registration case starts with cash at -1, so any row that leaves it unwritten shows
 * up. The other tests cover the company caption, the seven-point split between the two skill bars,
 * and copying the chosen options into the state.
 */
#include "core/setup.h"

#include <gtest/gtest.h>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;

namespace {

const char* const kNotANumber =
    "There was an error. Please make sure that all the fields are filled with the correct info.";
const char* const kOutOfRange =
    "You want more than $250,000 for your business. That is not allowed. You'll get $100,000 instead.";
const char* const kNoName = "Your company must have a name.";

}  // namespace

TEST(Registration, StartingMoneyAndCompanyName) {
    // Each row traces one input pair. For example, "250000.01" is over the cap, so cash becomes
    // 100000, the money field is rewritten to "100000", and both rivals get cash plus 10000, which
    // is 110000. "$120,000.00" is read as 120000, but the field keeps the text as typed.
    const struct {
        const char* money;
        const char* name;
        bool goesOn;
        double cash;             // -1: never written
        const char* fieldAfter;  // the starting-money field afterwards
        double competitors;      // 0: not written
        std::vector<std::string> messages;
    } cases[] = {
        {"250000", "Tarnwick", true, 250000, "250000", 260000, {}},
        {"250000.01", "Tarnwick", true, 100000, "100000", 110000, {kOutOfRange}},
        {"0", "Tarnwick", true, 100000, "100000", 110000, {kOutOfRange}},
        {"-5", "Tarnwick", true, 100000, "100000", 110000, {kOutOfRange}},
        {"100000", "Tarnwick", true, 100000, "100000", 110000, {}},
        {"$120,000.00", "Tarnwick", true, 120000, "$120,000.00", 130000, {}},
        {"", "Tarnwick", false, -1, "", 0, {kNotANumber}},
        {"abc", "Tarnwick", false, -1, "abc", 0, {kNotANumber}},
        {"abc", "", false, -1, "abc", 0, {kNotANumber}},
        {"100000", "", false, 100000, "100000", 0, {kNoName}},
        {"100000", "   ", false, 100000, "100000", 0, {kNoName}},
        {"300000", "   ", false, 100000, "100000", 0, {kOutOfRange, kNoName}},
        {"5000", "  Big Soft  ", true, 5000, "5000", 15000, {}},
    };
    // Rows with both a bad amount and a blank name show only the number message. Rows with an
    // over-cap amount and a blank name show both messages, in that order.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.money) + " / '" + c.name + "'");
        GameState s;
        // The -1 marker lets rows expecting -1 prove that a bad number leaves cash untouched. A
        // missing name alone still stores the accepted amount.
        s.cash.set(-1);
        ScriptedDialogs dialogs;
        // This is a mutable copy because acceptRegistration may replace the field's text, as in
        // the out-of-range rows.
        std::string money = c.money;
        EXPECT_EQ(acceptRegistration(s, dialogs, money, c.name, "/logos/mine.png"), c.goesOn);
        EXPECT_EQ(s.cash.value(), c.cash);
        EXPECT_EQ(money, c.fieldAfter);
        EXPECT_EQ(s.softtDiscValue, c.competitors);
        EXPECT_EQ(s.freinerValue, c.competitors);
        // The logo path is stored only when registration goes on; otherwise it stays empty.
        EXPECT_EQ(s.logoPath, c.goesOn ? "/logos/mine.png" : "");
        EXPECT_EQ(dialogs.texts(), c.messages);
        // Every box raised during registration carries the game's title.
        for (const auto& box : dialogs.shown) EXPECT_EQ(box.title, "Quarnel");
    }
}

// The caption keeps the name exactly as typed, surrounding spaces included, and appends the sign
// with no space.
TEST(Registration, NameIsKeptAsTypedWithTheTrademarkSign) {
    EXPECT_EQ(companyCaption("  Big Soft  "), "  Big Soft  ®");
    EXPECT_EQ(companyCaption("Tarnwick"), "Tarnwick®");
}

// The moved bar steps back one point at a time until the two bars sum to at most 7, and skillLeft
// is 7 minus that sum. For example, 5 with 5 settles at 2 with 0 left; 5 with 0 stays 5 with 2
// left.
TEST(SkillBars, SevenPointsShared) {
    const struct {
        int moved, other, settles, left;
    } cases[] = {
        {4, 3, 4, 0},  // the presets
        {5, 3, 4, 0},  // creation up while marketing is 3 snaps back
        {5, 0, 5, 2},  // marketing lowered first
        {5, 5, 2, 0},  // steps back one at a time until the sum is 7
        {0, 3, 0, 4}, {3, 4, 3, 0}, {0, 0, 0, 7},
    };
    for (const auto& c : cases) {
        const SkillBars bars = settleSkillBar(c.moved, c.other);
        EXPECT_EQ(bars.moved, c.settles) << c.moved << "+" << c.other;
        EXPECT_EQ(bars.skillLeft, c.left) << c.moved << "+" << c.other;
    }
}

// All five option fields passed in are copied into s.options unchanged.
TEST(GameOptions, FixedWhenTheGameStarts) {
    GameState s;
    fixGameOptions(s, GameOptions{2, 0, 5, 2, "Zeta Soft"});
    EXPECT_EQ(s.options.difficulty, 2);
    EXPECT_EQ(s.options.retailersPicky, 0);
    EXPECT_EQ(s.options.creationSkill, 5);
    EXPECT_EQ(s.options.marketingSkill, 2);
    EXPECT_EQ(s.options.companyName, "Zeta Soft");
}
