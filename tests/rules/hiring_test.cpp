/*
 * Tests hire(), which runs one hiring window against a GameState, scripted dialog boxes and a
 * scripted random source. For roles hired in numbers it reads the typed count, enforces
 * kMostOfOneKind and draws a salary for each person, even when no office is chosen. It then checks
 * the chosen office kind's vacancies and that cash is above the yearly cost, and asks; only a yes
 * adds the people and salaries and takes offices, and only then does the window close. The VP and
 * advisor posts skip the count and check their own steps in order. settleMonth later pays a
 * thirtieth of salaries and marketing budget.
 */
#include "staff/hiring.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "core/clock.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;
using quarnel::test::ShownBox;

namespace {

// A draw d gives lowest + d × (highest − lowest + 1) in whole dollars: 0.0 gives the lowest, and
// kTop × 50000 is just under 50000, so a programmer comes to 99999.
constexpr double kTop = 0.999999999;  // the largest draw the tests use

// One row per role hired in numbers: the plural used in messages, the salary range the draws span,
// and the refusal for too little cash.
struct CountedRole {
    StaffRole role;
    const char* word;
    double lowest, highest;  // one person's yearly salary
    const char* money;
};

const CountedRole kCounted[] = {
    {StaffRole::Programmer, "programmers", 50000, 99999,
     "You don't have enough money to get the programmers!"},
    {StaffRole::Artist, "artists", 30000, 69999, "You don't have enough money to get the artists!"},
    {StaffRole::SoundMaker, "sound makers", 60000, 119999,
     "You don't have enough money to get the sound makers!"},
    {StaffRole::Marketer, "marketers", 50000, 119999, "You don't have enough money to get the marketers!"},
    {StaffRole::Accountant, "accountants", 50000, 99999,
     "You don't have enough money to get the accountants!"},
    {StaffRole::Receptionist, "receptionists", 25000, 49999,
     "You don't have enough money to get the receptionists!"},
    {StaffRole::Tester, "testers", 80000, 119999, "You don't have enough money to get the testers!"},
};

// Gives every office kind the same vacancy count so a test can see which kind a hire took.
GameState withOffices(double cash, int each) {
    GameState s;
    s.cash.set(cash);
    s.officesGreat = s.officesGood = s.officesFair = s.officesWorst = each;
    return s;
}

// count is the raw box text, which hire parses itself; nullopt means no office option was picked.
HireOrder order(std::string count, std::optional<OfficeKind> office) {
    return {std::move(count), office};
}

}  // namespace

TEST(Hiring, EachCountedRoleDrawsItsSalaryAsksAndHires) {
    for (const CountedRole& c : kCounted) {
        SCOPED_TRACE(c.word);
        GameState s = withOffices(1000000, 3);
        ScriptedDialogs dialogs;
        dialogs.answer(true);
        ScriptedRandom random{0.0, kTop};
        random.strict();

        // One person at the lowest draw and one at the highest cost lowest + highest, e.g. 50000 +
        // 99999 = 149999 for programmers.
        EXPECT_EQ(hire(s, dialogs, random, c.role, order("2", OfficeKind::Good)), WindowAfter::Close);

        const double cost = c.lowest + c.highest;
        EXPECT_EQ(dialogs.texts(),
                  std::vector<std::string>{"It will cost $" + std::to_string(int(cost)) +
                                           " per year to get 2 " + c.word + ". Do you accept?"});
        EXPECT_EQ(dialogs.shown[0].kind, ShownBox::Kind::Question);
        EXPECT_EQ(s.totalSalaries.num(), cost);
        EXPECT_EQ(headCount(s, c.role), 2);
        // Only the chosen kind loses offices: Good drops from 3 to 1 while the other kinds stay at
        // 3.
        EXPECT_EQ(s.officesGood, 1);
        EXPECT_EQ(s.officesGreat, 3);
        EXPECT_EQ(s.cash.value(), 1000000);  // hiring never pays at once
    }
}

TEST(Hiring, EachCountedRoleRefusesTooFewOfficesAndTooLittleCash) {
    for (const CountedRole& c : kCounted) {
        SCOPED_TRACE(c.word);
        {
            GameState s = withOffices(1000000, 3);
            ScriptedDialogs dialogs;
            ScriptedRandom random;
            // Four people need four Great offices but only three are free, so the box reports it
            // and totalSalaries stays unset.
            EXPECT_EQ(hire(s, dialogs, random, c.role, order("4", OfficeKind::Great)), WindowAfter::Stay);
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kNotEnoughOffices});
            EXPECT_EQ(headCount(s, c.role), 0);
            EXPECT_TRUE(s.totalSalaries.empty());
        }
        {
            // The cash must be above the yearly cost: exactly the cost is refused.
            GameState s = withOffices(c.lowest, 3);
            ScriptedDialogs dialogs;
            ScriptedRandom random{0.0};
            EXPECT_EQ(hire(s, dialogs, random, c.role, order("1", OfficeKind::Worst)), WindowAfter::Stay);
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.money});
            EXPECT_EQ(s.officesWorst, 3);
        }
        {
            // One dollar above the lowest salary passes the cash check, but answering no to the
            // question still changes nothing.
            GameState s = withOffices(c.lowest + 1, 3);
            ScriptedDialogs dialogs;
            dialogs.answer(false);
            ScriptedRandom random{0.0};
            EXPECT_EQ(hire(s, dialogs, random, c.role, order("1", OfficeKind::Worst)), WindowAfter::Stay);
            EXPECT_EQ(headCount(s, c.role), 0);
            EXPECT_EQ(s.officesWorst, 3);
        }
    }
}

// Three free offices for three people pass, so vacancies equal to the count are enough; the draws
// 0.1, 0.2 and 0.3 give 55000, 60000 and 65000.
TEST(Hiring, ExactlyAsManyAsTheVacantOfficesIsAllowed) {
    GameState s = withOffices(1000000, 0);
    s.officesGreat = 3;
    ScriptedDialogs dialogs;
    dialogs.answer(true);
    ScriptedRandom random{0.1, 0.2, 0.3};
    EXPECT_EQ(hire(s, dialogs, random, StaffRole::Programmer, order("3", OfficeKind::Great)),
              WindowAfter::Close);
    EXPECT_EQ(s.officesGreat, 0);
    EXPECT_EQ(s.programmers, 3);
    EXPECT_EQ(s.totalSalaries.num(), 55000 + 60000 + 65000);
}

TEST(Hiring, TheGreatOfficeQuestionRepeatsTheBoxAsTyped) {
    const struct {
        OfficeKind office;
        const char* typed;
        const char* shown;
    } cases[] = {
        {OfficeKind::Great, "2.0", "2.0"},
        {OfficeKind::Good, "2.0", "2"},
        {OfficeKind::Worst, " 2", "2"},
    };
    // Only the Great office question repeats the box text as typed ("2.0"); the other kinds show
    // the parsed whole number. Two artists at the lowest draw cost 2 × 30000 = 60000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        GameState s = withOffices(1000000, 5);
        ScriptedDialogs dialogs;
        dialogs.answer(false);
        ScriptedRandom random{0.0, 0.0};
        hire(s, dialogs, random, StaffRole::Artist, order(c.typed, c.office));
        EXPECT_EQ(dialogs.texts(),
                  std::vector<std::string>{std::string("It will cost $60000 per year to get ") + c.shown +
                                           " artists. Do you accept?"});
    }
}

TEST(Hiring, ACountThatIsNotAWholeNumberFrom1To32767ChangesNothing) {
    // Empty, non-numeric, zero, negative, fractional and over-16-bit counts all give the same
    // prompt, before any salary is drawn or any office is looked at.
    for (const char* typed : {"", "abc", "0", "-2", "1.5", "32768", "100000"}) {
        SCOPED_TRACE(typed);
        GameState s = withOffices(1e12, 40000);
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        EXPECT_EQ(hire(s, dialogs, random, StaffRole::Marketer, order(typed, OfficeKind::Great)),
                  WindowAfter::Stay);
        EXPECT_EQ(dialogs.texts(),
                  std::vector<std::string>{
                      "Please enter how many marketers you want to hire as a whole number from 1 "
                      "to 32767."});
        EXPECT_EQ(random.drawn, 0);
        EXPECT_EQ(s.marketers, 0);
        EXPECT_EQ(s.officesGreat, 40000);
        // The marketing window still gives the first budget.
        EXPECT_EQ(s.marketingBudget.num(), kFirstMarketingBudget);
    }
}

// The default draw of 0.5 gives each receptionist 25000 + 0.5 × 25000 = 37500.
TEST(Hiring, The16BitLimitItselfIsAccepted) {
    GameState s = withOffices(1e12, 32767);
    ScriptedDialogs dialogs;
    dialogs.answer(true);
    ScriptedRandom random;  // 0.5 for every person
    EXPECT_EQ(hire(s, dialogs, random, StaffRole::Receptionist, order("32767", OfficeKind::Fair)),
              WindowAfter::Close);
    EXPECT_EQ(s.receptionists, 32767);
    EXPECT_EQ(s.totalSalaries.num(), 32767 * 37500.0);
}

// With no office option the window stays and shows nothing, yet one draw per person has already
// been taken.
TEST(Hiring, NoOfficeChosenDoesNothingButStillDrawsTheSalaries) {
    GameState s = withOffices(1000000, 3);
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    EXPECT_EQ(hire(s, dialogs, random, StaffRole::SoundMaker, order("2", std::nullopt)), WindowAfter::Stay);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(random.drawn, 2);
    EXPECT_EQ(s.soundMakers, 0);
}

// Opening the marketing window sets the budget to kFirstMarketingBudget (20000) when it was empty,
// whatever happens to the hire, even with an empty or non-numeric count; a budget already set is
// kept.
TEST(Hiring, TheMarketingWindowGivesTheFirstBudgetWhateverTheOutcome) {
    const struct {
        const char* what;
        Maybe budgetBefore;
        std::optional<OfficeKind> office;
        double budgetAfter;
        const char* count;
    } cases[] = {
        {"no office chosen, never set", Maybe(), std::nullopt, 20000, "1"},
        {"refused for offices, never set", Maybe(), OfficeKind::Good, 20000, "1"},
        {"an empty count box, never set", Maybe(), OfficeKind::Good, 20000, ""},
        {"a count that is no number, never set", Maybe(), std::nullopt, 20000, "many"},
        {"already set by the budget window", Maybe(5000), std::nullopt, 5000, "1"},
        {"already set, an empty count box", Maybe(5000), OfficeKind::Good, 5000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = withOffices(1000000, 0);
        s.marketingBudget = c.budgetBefore;
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        EXPECT_EQ(hire(s, dialogs, random, StaffRole::Marketer, order(c.count, c.office)), WindowAfter::Stay);
        EXPECT_EQ(s.marketingBudget.num(), c.budgetAfter);
        EXPECT_EQ(s.marketers, 0);
    }
    // Other windows never touch the budget.
    GameState s = withOffices(1000000, 0);
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    hire(s, dialogs, random, StaffRole::Programmer, order("1", std::nullopt));
    hire(s, dialogs, random, StaffRole::Programmer, order("", OfficeKind::Good));
    EXPECT_TRUE(s.marketingBudget.empty());
}

// The posts check in this order: post already filled, an office option chosen, a free office of
// that kind, cash above the salary, then the question; each block passes the steps before the one
// it fails.
TEST(Hiring, TheVPAndTheAdvisorCheckInOrderAndTakeOneOffice) {
    const struct {
        StaffRole role;
        const char* already;
        const char* money;
        const char* question;
        double salary;
    } posts[] = {
        {StaffRole::VP, "You already have a VP!", "You don't have enough money to get a VP!",
         "It will cost $150000 per year to get a VP. Do you accept?", 150000},
        {StaffRole::Advisor, "You already have an advisor!", "You don't have enough money to get an advisor!",
         "It will cost $50000 per year to get an advisor. Do you accept?", 50000},
    };
    for (const auto& p : posts) {
        SCOPED_TRACE(p.question);
        // Post salaries are fixed at 150000 and 50000 rather than drawn, so one random source
        // serves every block.
        ScriptedRandom random;
        random.strict();
        {
            GameState s = withOffices(1e6, 0);
            postFilled(s, p.role) = true;
            ScriptedDialogs dialogs;
            EXPECT_EQ(hire(s, dialogs, random, p.role, order("", std::nullopt)), WindowAfter::Stay);
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{p.already});
        }
        {
            GameState s = withOffices(1e6, 1);
            ScriptedDialogs dialogs;
            EXPECT_EQ(hire(s, dialogs, random, p.role, order("", std::nullopt)), WindowAfter::Stay);
            EXPECT_TRUE(dialogs.shown.empty());
        }
        {
            GameState s = withOffices(1e6, 0);
            s.officesGood = 1;
            ScriptedDialogs dialogs;
            EXPECT_EQ(hire(s, dialogs, random, p.role, order("", OfficeKind::Great)), WindowAfter::Stay);
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kNotEnoughOffices});
        }
        {
            GameState s = withOffices(p.salary, 1);
            ScriptedDialogs dialogs;
            EXPECT_EQ(hire(s, dialogs, random, p.role, order("", OfficeKind::Great)), WindowAfter::Stay);
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{p.money});
        }
        {
            GameState s = withOffices(p.salary + 1, 1);
            ScriptedDialogs dialogs;
            dialogs.answer(false);
            EXPECT_EQ(hire(s, dialogs, random, p.role, order("", OfficeKind::Great)), WindowAfter::Stay);
            EXPECT_FALSE(postFilled(s, p.role));
        }
        {
            GameState s = withOffices(p.salary + 1, 1);
            s.totalSalaries = 1000;
            ScriptedDialogs dialogs;
            dialogs.answer(true);
            // The count box is ignored for posts, even with "junk" in it; one Fair office is
            // taken, the salary is added to the 1000 already owed, and cash is untouched.
            EXPECT_EQ(hire(s, dialogs, random, p.role, order("junk", OfficeKind::Fair)), WindowAfter::Close);
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{p.question});
            EXPECT_TRUE(postFilled(s, p.role));
            EXPECT_EQ(s.totalSalaries.num(), 1000 + p.salary);
            EXPECT_EQ(s.officesFair, 0);
            EXPECT_EQ(s.officesGreat, 1);
            EXPECT_EQ(s.cash.value(), p.salary + 1);
        }
    }
}

TEST(Hiring, TheSinglePostsHaveNoHeadCount) {
    GameState s;
    s.testers = 4;
    s.hasVP = true;
    EXPECT_EQ(headCount(s, StaffRole::Tester), 4);
    for (const StaffRole post : {StaffRole::VP, StaffRole::Advisor}) {
        // The posts have no head count: both the mutable and the const overload throw logic_error,
        // and postFilled is their accessor instead.
        EXPECT_THROW(headCount(s, post), std::logic_error);
        EXPECT_THROW(headCount(std::as_const(s), post), std::logic_error);
    }
}

TEST(Hiring, EveryWindowHasItsCaptionCountBoxAndPrompt) {
    const struct {
        StaffRole role;
        const char* caption;
        const char* countBox;
        const char* promptEnd;
    } cases[] = {
        {StaffRole::Programmer, "Hire Programmer", "txtprogrammers", "programmer(s)!"},
        {StaffRole::Artist, "Hire Artists", "txtArtists", "artist(s)!"},
        {StaffRole::SoundMaker, "Hire Sound Makers", "txtprogrammers", "sound maker(s)!"},
        {StaffRole::Marketer, "Hire Marketing People", "txtprogrammers", "marketer(s)!"},
        {StaffRole::Accountant, "Hire Accountants", "txtprogrammers", "accountant(s)!"},
        {StaffRole::Receptionist, "Hire Receptionists", "txtprogrammers", "receptionist(s)!"},
        {StaffRole::Tester, "Hire Testers", "txtprogrammers", "tester(s)!"},
        {StaffRole::VP, "Hire VP", "", ""},
        {StaffRole::Advisor, "Hire Advisor", "", ""},
    };
    // Most counted windows share the count box name "txtprogrammers", and only artists have their
    // own; the posts have neither a count box nor a prompt.
    ASSERT_EQ(hireWindows().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const HireWindowInfo& w = hireWindow(c.role);
        EXPECT_EQ(w.role, c.role);
        EXPECT_EQ(w.caption, c.caption);
        EXPECT_EQ(w.countBox, c.countBox);
        EXPECT_EQ(w.promptEnd, c.promptEnd);
        EXPECT_FALSE(w.description.empty());
    }
    EXPECT_EQ(hireWindow(StaffRole::Artist).description.substr(0, 38),
              "Artists are essential to every game, a");
    ASSERT_EQ(officeOptions().size(), 4u);
    EXPECT_EQ(officeOptions()[1].caption, "Place In OK Office");
    EXPECT_EQ(officeOptions()[2].caption, "Place In 2nd Worst Office");
}

TEST(Hiring, TheMonthlySettlementPaysAThirtiethOfEverySalaryHired) {
    GameState s = withOffices(5000000, 10);
    ScriptedRandom random;  // every draw 0.5
    for (const CountedRole& c : kCounted) {
        ScriptedDialogs dialogs;
        dialogs.answer(true);
        hire(s, dialogs, random, c.role, order("1", OfficeKind::Great));
    }
    for (StaffRole post : {StaffRole::VP, StaffRole::Advisor}) {
        ScriptedDialogs dialogs;
        dialogs.answer(true);
        hire(s, dialogs, random, post, order("", OfficeKind::Good));
    }
    // At draw 0.5 the counted roles cost 75000, 50000, 90000, 85000, 75000, 37500 and 100000, and
    // the posts add 150000 + 50000, for 712500 in all.
    const double salaries = 75000 + 50000 + 90000 + 85000 + 75000 + 37500 + 100000 + 150000 + 50000;
    EXPECT_EQ(s.totalSalaries.num(), salaries);
    // Hiring the marketer through its window set the first budget of 20000.
    EXPECT_EQ(s.marketingBudget.num(), 20000);
    settleMonth(s);
    // Cash falls by 712500 / 30 and 20000 / 30 to about 4975583.33, and settleMonth then takes 5
    // percent of that.
    const double beforeRent = 5000000 - salaries / 30 - 20000.0 / 30;
    EXPECT_DOUBLE_EQ(s.cash.value(), beforeRent - 0.05 * beforeRent);
}

// No role grows past kMostOfOneKind: a saved game holds no more, and every
// game played must open again.
TEST(Hiring, NoRoleGrowsPastTheMostACompanyCanHave) {
    const struct {
        int before;
        const char* typed;
        bool hired;
    } cases[] = {
        {kMostOfOneKind - 32767, "32767", true},
        {kMostOfOneKind - 1, "1", true},
        {kMostOfOneKind - 1, "2", false},
        {kMostOfOneKind, "1", false},
    };
    for (const CountedRole& role : kCounted) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(role.word) + " " + std::to_string(c.before) + " + " + c.typed);
            GameState s = withOffices(1e15, 40000);
            // headCount returns a reference, so the test sets a starting count directly.
            headCount(s, role.role) = c.before;
            ScriptedDialogs dialogs;
            if (c.hired) dialogs.answer(true);
            ScriptedRandom random;
            const WindowAfter after = hire(s, dialogs, random, role.role, order(c.typed, OfficeKind::Worst));
            // Reaching the limit exactly is allowed; going past it by even one is refused with a
            // message naming 1000000, and no office is taken.
            if (c.hired) {
                EXPECT_EQ(after, WindowAfter::Close);
                EXPECT_EQ(headCount(s, role.role), c.before + std::stoi(c.typed));
            } else {
                EXPECT_EQ(after, WindowAfter::Stay);
                EXPECT_EQ(headCount(s, role.role), c.before);
                EXPECT_EQ(s.officesWorst, 40000);
                EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"You cannot have more than 1000000 " +
                                                                    std::string(role.word) + "."});
            }
            EXPECT_LE(headCount(s, role.role), kMostOfOneKind);
        }
    }
}
