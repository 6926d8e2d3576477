/*
 * Checks the two ways of testing products. testWithMethod either charges 60000 for professional
 * testers or tests for free, raises each named product's quality by steps capped at 20 and closes
 * the window; with no method chosen it asks for one and stays. testWithOwnTesters adds six per
 * press up to 20 whatever the tester count, reports each time and stays open, but refuses and
 * closes when there are no testers.
 */
#include "products/testing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;

namespace {

// Products in slots 0, 1, 2, ... with the given qualities.
GameState withProducts(const std::vector<double>& qualities, double cash = 100000) {
    GameState s;
    s.cash.set(cash);
    for (std::size_t i = 0; i < qualities.size(); ++i) {
        s.projName[i] = "Product " + std::to_string(i);
        s.projQuality[i] = qualities[i];
        s.projDoneDay[i] = 50;
    }
    return s;
}

// Reads the first n qualities back as numbers so whole rows compare at once.
std::vector<double> qualities(const GameState& s, std::size_t n) {
    std::vector<double> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(s.projQuality[i].num());
    return out;
}

}  // namespace

TEST(TestApp, EachMethodRaisesByItsStepsUpToItsCeilings) {
    // Professional testers take 60000 of the 100000 and testing yourself takes nothing. Neither
    // writes a statement line or shows a dialog, and a quality already above 20, like the 23 here,
    // comes down to 20 either way.
    const struct {
        TestMethod method;
        double cashAfter;
        std::vector<double> after;
    } cases[] = {
        {TestMethod::ProfessionalTesters, 40000, {5, 10, 14, 20, 20}},
        {TestMethod::Yourself, 100000, {6, 10, 12, 20, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        GameState s = withProducts({4, 9, 10, 18, 23});
        ScriptedDialogs dialogs;
        EXPECT_EQ(testWithMethod(s, dialogs, c.method), WindowAfter::Close);
        EXPECT_EQ(qualities(s, 5), c.after);
        EXPECT_EQ(s.cash.value(), c.cashAfter);
        EXPECT_EQ(s.statementText, "");
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST(TestApp, ProfessionalTestersNeedSixtyThousand) {
    // The price is an inclusive floor: exactly 60000 is spent down to zero, while one cent less or
    // a negative balance gets a single warning and leaves cash and quality as they were.
    const struct {
        double cash;
        WindowAfter outcome;
        double cashAfter;
        double qualityAfter;
        bool refused;
    } cases[] = {
        {60000, WindowAfter::Close, 0, 5, false},
        {59999.99, WindowAfter::Close, 59999.99, 4, true},
        {-10, WindowAfter::Close, -10, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        GameState s = withProducts({4}, c.cash);
        ScriptedDialogs dialogs;
        EXPECT_EQ(testWithMethod(s, dialogs, TestMethod::ProfessionalTesters), c.outcome);
        EXPECT_EQ(s.cash.value(), c.cashAfter);
        EXPECT_EQ(s.projQuality[0].num(), c.qualityAfter);
        if (c.refused) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text, "I'm sorry, you don't have enough money to hire them.");
            EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
    }
}

TEST(TestApp, TestingYourselfIsFreeEvenWithoutCash) {
    // Negative cash does not block the free method, and the quality of 7 still rises to 9.
    GameState s = withProducts({7}, -500);
    ScriptedDialogs dialogs;
    EXPECT_EQ(testWithMethod(s, dialogs, TestMethod::Yourself), WindowAfter::Close);
    EXPECT_EQ(s.projQuality[0].num(), 9);
    EXPECT_EQ(s.cash.value(), -500);
}

TEST(TestApp, NoMethodChosenTestsNothingAndAsksForOne) {
    // Without a method the window stays open, nothing is charged or raised, and only
    // kChooseTestMethod is shown.
    GameState s = withProducts({4, 18});
    ScriptedDialogs dialogs;
    EXPECT_EQ(testWithMethod(s, dialogs, std::nullopt), WindowAfter::Stay);
    EXPECT_EQ(qualities(s, 2), (std::vector<double>{4, 18}));
    EXPECT_EQ(s.cash.value(), 100000);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kChooseTestMethod});
}

TEST(TestApp, OnlySlotsWithAProductAreTested) {
    GameState s = withProducts({4});
    // A product still being made and one already distributed are tested too.
    s.projName[7] = "Unfinished";
    s.projQuality[7] = 12;
    // Done day 900 lies after the 50 given to the other products, and slot 200's done day is
    // empty.
    s.projDoneDay[7] = 900;
    s.projName[200] = "Distributed";
    s.projQuality[200] = 3;
    s.projDoneDay[200].clear();
    // A slot with a quality but no name holds no product.
    s.projQuality[5] = 2;
    ScriptedDialogs dialogs;
    testWithMethod(s, dialogs, TestMethod::Yourself);
    // The name alone decides: 4, 12 and 3 each gain two, and the unnamed slot 5 keeps its 2.
    EXPECT_EQ(s.projQuality[0].num(), 6);
    EXPECT_EQ(s.projQuality[7].num(), 14);
    EXPECT_EQ(s.projQuality[200].num(), 5);
    EXPECT_EQ(s.projQuality[5].num(), 2);
}

TEST(GetTest, OwnTestersAddTwoThenFourCappedAtTwentyEachPress) {
    // 3 becomes 9 and then 15, 15 and 23 both end at 20, and 20 stays put: six per press under a
    // ceiling of 20.
    GameState s = withProducts({3, 15, 20, 23});
    s.testers = 1;
    ScriptedDialogs dialogs;

    EXPECT_EQ(testWithOwnTesters(s, dialogs), WindowAfter::Stay);
    EXPECT_EQ(qualities(s, 4), (std::vector<double>{9, 20, 20, 20}));
    EXPECT_EQ(testWithOwnTesters(s, dialogs), WindowAfter::Stay);
    EXPECT_EQ(qualities(s, 4), (std::vector<double>{15, 20, 20, 20}));

    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Your products have been tested!",
                                                         "Your products have been tested!"}));
    // Own testers cost nothing, and each press shows the same message.
    EXPECT_EQ(s.cash.value(), 100000);
}

TEST(GetTest, HowManyTestersDoesNotMatter) {
    GameState s = withProducts({3});
    // Twelve testers give the same rise from 3 to 9 as one tester.
    s.testers = 12;
    ScriptedDialogs dialogs;
    testWithOwnTesters(s, dialogs);
    EXPECT_EQ(s.projQuality[0].num(), 9);
}

TEST(GetTest, NoTestersTestsNothing) {
    GameState s = withProducts({3, 15});
    ScriptedDialogs dialogs;
    // With the default tester count the window closes with a refusal and no quality moves.
    EXPECT_EQ(testWithOwnTesters(s, dialogs), WindowAfter::Close);
    EXPECT_EQ(qualities(s, 2), (std::vector<double>{3, 15}));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"You don't have any testers to test your applications with!"});
}

TEST(GetTest, WithoutProductsTheTestersStillReport) {
    GameState s;
    s.testers = 2;
    ScriptedDialogs dialogs;
    // Having testers is enough to report and keep the window open; empty qualities stay empty in
    // every one of the kProjectSlots slots instead of gaining six.
    EXPECT_EQ(testWithOwnTesters(s, dialogs), WindowAfter::Stay);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Your products have been tested!"});
    for (int i = 0; i < kProjectSlots; ++i) EXPECT_TRUE(s.projQuality[i].empty());
}
