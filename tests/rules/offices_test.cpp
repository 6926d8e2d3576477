/*
 * Tests office buying: the four office kinds with their captions, and buyOffices. For each kind,
 * buyOffices takes a tick flag and a typed quantity, charges cash, adds vacant offices to the
 * GameState counts and writes a statement line. Kinds are handled from worst to great, so a
 * failure part way keeps the purchases before it and skips the rest. Each test records dialogs to
 * check the single box shown. The WindowAfter result tells whether the order finished and the
 * window closes, or the order was refused and the window stays.
 */
#include "staff/offices.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;

namespace {

// One ticked kind, with the quantity exactly as typed in its box.
struct Line {
    OfficeKind kind;
    std::string quantity;
};

// Builds an order indexed by the OfficeKind value and marks each listed kind as ticked; kinds not
// listed keep the default, unticked.
OfficeOrder orderOf(std::initializer_list<Line> lines) {
    OfficeOrder order;
    for (const Line& line : lines) order[static_cast<int>(line.kind)] = {true, line.quantity};
    return order;
}

// The vacant counts for each kind, compared as one value so a case can state all four at once.
struct Vacancies {
    int great, good, fair, worst;
    bool operator==(const Vacancies&) const = default;
};

Vacancies vacancies(const GameState& s) {
    return {s.officesGreat, s.officesGood, s.officesFair, s.officesWorst};
}

}  // namespace

TEST(Offices, TheFourKindsInTheWindowsOrder) {
    const auto kinds = officeKinds();
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds[0].caption, "I want a great office. Productivity: +3    Cost: $9000");
    EXPECT_EQ(kinds[1].caption, "I want a good office. Productivity: +1   Cost: $6000");
    EXPECT_EQ(kinds[2].caption, "I want a cheap but fairly good office. Productivity: Neutral   Cost: $4500");
    EXPECT_EQ(kinds[3].caption, "I want the worst office. Productivity: -1   Cost: $3000");
    GameState s;
    s.officesGreat = 3;
    s.officesWorst = 4;
    // The wording alternates between "own" and "have" by kind; the number is the vacant offices of
    // that kind.
    EXPECT_EQ(alreadyText(s, OfficeKind::Great), "Already own: 3");
    EXPECT_EQ(alreadyText(s, OfficeKind::Good), "Already have: 0");
    EXPECT_EQ(alreadyText(s, OfficeKind::Fair), "Already own: 0");
    EXPECT_EQ(alreadyText(s, OfficeKind::Worst), "Already have: 4");
}

TEST(Offices, Orders) {
    const std::string thanks = kThankYouForOrder;
    const std::string refused = kCannotAffordOffices;
    // In the first case, the worst office is bought first for 3000, leaving 7000. That is short of
    // the 9000 great office, so the order stops with a refusal and keeps the lousy purchase. In
    // "three great and four worst", 149901 - 4 x 3000 - 3 x 9000 leaves 110901.
    const struct Case {
        const char* what;
        double cash;
        OfficeOrder order;
        WindowAfter after;
        double cashAfter;
        Vacancies vacant;
        std::string statement;
        std::string box;
    } cases[] = {
        {"worst is bought first, then the great one is refused",
         10000,
         orderOf({{OfficeKind::Great, "1"}, {OfficeKind::Worst, "1"}}),
         WindowAfter::Stay,
         7000,
         {0, 0, 0, 1},
         "Lousy Office Purchases: (3000)\r\n",
         refused},
        {"the whole cash may be spent",
         9000,
         orderOf({{OfficeKind::Great, "1"}}),
         WindowAfter::Close,
         0,
         {1, 0, 0, 0},
         "Great Office Purchases: (9000)\r\n",
         thanks},
        {"one dollar short",
         8999,
         orderOf({{OfficeKind::Great, "1"}}),
         WindowAfter::Stay,
         8999,
         {0, 0, 0, 0},
         "",
         refused},
        {"nothing ticked", 5000, OfficeOrder{}, WindowAfter::Close, 5000, {0, 0, 0, 0}, "", thanks},
        {"quantity 0 still writes its line",
         5000,
         orderOf({{OfficeKind::Good, "0"}}),
         WindowAfter::Close,
         5000,
         {0, 0, 0, 0},
         "Good Office Purchases: (0)\r\n",
         thanks},
        {"three great and four worst",
         149901,
         orderOf({{OfficeKind::Great, "3"}, {OfficeKind::Worst, "4"}}),
         WindowAfter::Close,
         110901,
         {3, 0, 0, 4},
         "Lousy Office Purchases: (12000)\r\nGreat Office Purchases: (27000)\r\n",
         thanks},
        {"all four kinds, worst to great",
         100000,
         orderOf({{OfficeKind::Great, "1"},
                  {OfficeKind::Good, "2"},
                  {OfficeKind::Fair, "1"},
                  {OfficeKind::Worst, "2"}}),
         WindowAfter::Close,
         100000 - 9000 - 12000 - 4500 - 6000,
         {1, 2, 1, 2},
         "Lousy Office Purchases: (6000)\r\nFairly Good Office Purchases: (4500)\r\nGood Office Purchases: "
         "(12000)\r\nGreat Office Purchases: (9000)\r\n",
         thanks},
        {"a negative quantity never pays money back",
         5000,
         orderOf({{OfficeKind::Worst, "-2"}}),
         WindowAfter::Stay,
         5000,
         {0, 0, 0, 0},
         "",
         badQuantityMessage(OfficeKind::Worst)},
        {"a fraction of an office",
         50000,
         orderOf({{OfficeKind::Fair, "1.5"}}),
         WindowAfter::Stay,
         50000,
         {0, 0, 0, 0},
         "",
         badQuantityMessage(OfficeKind::Fair)},
        {"not a number stops the order after the kinds before it",
         50000,
         orderOf({{OfficeKind::Worst, "1"}, {OfficeKind::Great, "lots"}}),
         WindowAfter::Stay,
         47000,
         {0, 0, 0, 1},
         "Lousy Office Purchases: (3000)\r\n",
         badQuantityMessage(OfficeKind::Great)},
        {"an empty box",
         50000,
         orderOf({{OfficeKind::Good, ""}}),
         WindowAfter::Stay,
         50000,
         {0, 0, 0, 0},
         "",
         badQuantityMessage(OfficeKind::Good)},
        {"a count no office list can hold",
         1e15,
         orderOf({{OfficeKind::Worst, "3000000000"}}),
         WindowAfter::Stay,
         1e15,
         {0, 0, 0, 0},
         "",
         tooManyOfficesMessage(OfficeKind::Worst)},
    };
    // Each case starts from a default state with only the cash set and expects exactly one box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s;
        s.cash.set(c.cash);
        ScriptedDialogs dialogs;
        EXPECT_EQ(buyOffices(s, dialogs, c.order), c.after);
        EXPECT_EQ(s.cash.value(), c.cashAfter);
        EXPECT_EQ(vacancies(s), c.vacant);
        EXPECT_EQ(s.statementText, c.statement);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.box});
    }
}

// The message names the kind in the plural and says that nothing more was ordered.
TEST(Offices, TheBadQuantityMessageNamesTheKind) {
    EXPECT_EQ(
        badQuantityMessage(OfficeKind::Fair),
        "Please enter the number of fairly good offices you want as a whole number, 0 or more. Nothing more "
        "has been ordered.");
    EXPECT_NE(badQuantityMessage(OfficeKind::Great).find("great offices"), std::string::npos);
}

// Bought offices add to those already held: 2 plus 1 gives 3.
TEST(Offices, VacanciesAddToThoseAlreadyOwned) {
    GameState s;
    s.cash.set(20000);
    s.officesGood = 2;
    ScriptedDialogs dialogs;
    buyOffices(s, dialogs, orderOf({{OfficeKind::Good, "1"}}));
    EXPECT_EQ(s.officesGood, 3);
    EXPECT_EQ(alreadyText(s, OfficeKind::Good), "Already have: 3");
}

// Vacant offices stop at kMostOfOneKind of each kind, as a saved game holds no more.
TEST(Offices, NoKindGrowsPastTheMostACompanyCanHave) {
    // With ample cash, the only limit is the cap of 1000000 per kind. 999999 + 1 reaches it
    // exactly, while 999999 + 2 passes it. Counts beyond the int range, or sums that would
    // overflow an int, are refused with the same message.
    const struct {
        int before;
        const char* quantity;
        bool bought;
    } cases[] = {
        {0, "1000000", true},    {999'999, "1", true},     {999'999, "2", false},
        {1'000'000, "1", false}, {2, "2147483646", false}, {0, "3000000000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + c.quantity);
        GameState s;
        s.cash.set(1e16);
        s.officesFair = c.before;
        ScriptedDialogs dialogs;
        const WindowAfter after = buyOffices(s, dialogs, orderOf({{OfficeKind::Fair, c.quantity}}));
        EXPECT_EQ(after, c.bought ? WindowAfter::Close : WindowAfter::Stay);
        EXPECT_EQ(s.officesFair, c.bought ? c.before + std::stoi(c.quantity) : c.before);
        // Cash falls by 4500 for each fairly good office bought, and is untouched when the order
        // is refused.
        EXPECT_EQ(s.cash.value(), c.bought ? 1e16 - 4500 * std::stod(c.quantity) : 1e16);
        EXPECT_EQ(dialogs.texts(),
                  std::vector<std::string>{c.bought ? kThankYouForOrder
                                                    : "You cannot have more than 1000000 vacant fairly good "
                                                      "offices. Nothing more has been ordered."});
    }
}
