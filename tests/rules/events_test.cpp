/*
 * Drives sixtySecondEvents with scripted dialogs and scripted random draws to pin down the
 * once-a-minute events: the end of the sales boost, a blunt receptionist's offence, the virus and
 * the music restart. Each test scripts its draws in the order the code takes them, the
 * receptionist's draw before the virus draws. Most tests then check that no scripted draw is left
 * over.
 */
#include "core/events.h"

#include <gtest/gtest.h>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;

namespace {

const char* const kOffence =
    "Your receptionist offended somebody. That person is now setting up a web site against your company.";

constexpr double kNoVirus = 0.5;  // y = 5000

}  // namespace

TEST(SixtySeconds, EndsTheSalesBoost) {
    GameState s;
    s.salesMood = "almost";
    ScriptedDialogs dialogs;
    ScriptedRandom random = ScriptedRandom{kNoVirus}.strict();
    sixtySecondEvents(s, dialogs, random, true);
    EXPECT_EQ(s.salesMood, "");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(random.drawn, 1);  // a passive receptionist draws nothing
}

TEST(SixtySeconds, BluntReceptionistOffendsAboveSevenThousand) {
    // The receptionist's draw gives x = draw × 10000, and there is an offence only when x is above
    // 7000. An offence shows its message and leaves the sales mood as it was instead of clearing
    // it.
    const struct {
        double draw;
        bool offends;
    } cases[] = {
        {0.70005, false},  // x = 7000
        {0.70015, true},   // x = 7001
        {0.0, false},
        {0.99995, true},
    };
    for (const auto& c : cases) {
        GameState s;
        s.receptionistBlunt = true;
        s.salesMood = "almost";
        ScriptedDialogs dialogs;
        ScriptedRandom random = ScriptedRandom{c.draw, kNoVirus}.strict();
        sixtySecondEvents(s, dialogs, random, false);
        EXPECT_EQ(s.salesMood, c.offends ? "almost" : "") << c.draw;
        EXPECT_EQ(dialogs.texts(),
                  c.offends ? std::vector<std::string>{kOffence} : std::vector<std::string>{})
            << c.draw;
        EXPECT_EQ(random.left(), 0u);
    }
}

TEST(SixtySeconds, VirusProtection) {
    // Once y is below 10, a second draw gives z = draw × 100, and the virus strikes only when z is
    // above the protection. Unset protection lets z = 1 through but not z = 0. A strike takes a
    // third draw for the virus number: 0.4567 gives Y-456.
    const struct {
        double protection;  // negative: never set
        double y, z;
        bool strikes;
    } cases[] = {
        {-1, 0.00095, 0.015, true},                                 // y = 9, z = 1 beats no protection
        {-1, 0.00095, 0.005, false},                                // z = 0 does not
        {0, 0.00105, 0.99, false},                                  // y = 10: no virus at all
        {0, 0.00005, 0.995, true},    {50, 0.00005, 0.505, false},  // z = 50 is stopped
        {50, 0.00005, 0.515, true},                                 // z = 51 gets through
        {100, 0.00005, 0.995, false},                               // full protection stops every virus
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "protection " << c.protection << " z " << c.z);
        GameState s;
        if (c.protection >= 0) s.virusProtection = c.protection;
        s.projName[0] = "Word Wizard";
        s.projDoneDay[0] = 40;
        ScriptedDialogs dialogs;
        ScriptedRandom random{c.y};
        if (c.y < 0.001) random.then(c.z);
        if (c.strikes) random.then(0.4567);
        random.strict();
        sixtySecondEvents(s, dialogs, random, false);
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(s.projName[0].empty(), c.strikes);
        EXPECT_EQ(s.projDoneDay[0].empty(), c.strikes);
        if (c.strikes) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text, "The Y-456 virus has struck. You've lost all current projects!");
            EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
            EXPECT_EQ(dialogs.shown[0].title, "Quarnel");
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
    }
}

TEST(SixtySeconds, VirusWipesProjectsButKeepsDemandAndShareware) {
    // With no receptionist draw, 0.0 gives y = 0, 0.5 gives z = 50 against no protection, and the
    // last 0.0 names the Y-0 virus. Only project names and done days are wiped; demand, quality
    // and the shareware listing stay, so slot 0 is free again.
    GameState s;
    for (int i : {0, 7, 200}) {
        s.projName[i] = "Product " + std::to_string(i);
        s.projDoneDay[i] = 10 + i;
        s.projDemand[i] = 300 + i;
        s.projQuality[i] = 9;
    }
    s.swName[7] = "Listed";
    s.swPrice[7] = 20;
    ScriptedDialogs dialogs;
    ScriptedRandom random = ScriptedRandom{0.0, 0.5, 0.0}.strict();
    sixtySecondEvents(s, dialogs, random, false);
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"The Y-0 virus has struck. You've lost all current projects!"});
    for (int i : {0, 7, 200}) {
        EXPECT_EQ(s.projName[i], "");
        EXPECT_TRUE(s.projDoneDay[i].empty());
        EXPECT_EQ(s.projDemand[i], 300 + i);
        EXPECT_EQ(s.projQuality[i], Maybe(9));
    }
    EXPECT_EQ(s.swName[7], "Listed");
    EXPECT_EQ(s.swPrice[7], 20);
    EXPECT_EQ(firstFreeProjectSlot(s), 0);
}

TEST(SixtySeconds, MusicRestartsOnlyWhileSwitchedOn) {
    for (bool on : {true, false}) {
        GameState s;
        ScriptedDialogs dialogs;
        ScriptedRandom random{kNoVirus};
        // The return value tells the caller whether to restart the music, and here it simply
        // follows the flag passed in.
        EXPECT_EQ(sixtySecondEvents(s, dialogs, random, on), on);
    }
}
