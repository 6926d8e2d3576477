/*
 * Exercises the firing window's rules. fireRows gives the seven role rows in window order, fire
 * removes the chosen people and their salaries, and fireListEntries, fireListTyped and
 * firePeopleChosen build the choice lists and read a choice back. The helpers build a company from
 * a Staff value with fixed office counts and read the staff back afterwards. Each case can then
 * compare the whole staff and the salary total after a single call to fire.
 */
#include "staff/firing.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;

namespace {

// Index of each role in FireOrder::people.
enum Row { kProgrammers, kArtists, kSound, kMarketers, kAccountants, kReceptionists, kTesters };

// Mirrors the GameState head counts and the VP and advisor flags so that whole staffs compare with
// one ==. Field order matches the positional brace lists used in the cases.
struct Staff {
    int programmers = 0, artists = 0, sound = 0, marketers = 0, accountants = 0, receptionists = 0,
        testers = 0;
    bool vp = false, advisor = false;
    bool operator==(const Staff&) const = default;
};

GameState company(const Staff& staff, double salaries) {
    GameState s;
    s.programmers = staff.programmers;
    s.artists = staff.artists;
    s.soundMakers = staff.sound;
    s.marketers = staff.marketers;
    s.accountants = staff.accountants;
    s.receptionists = staff.receptionists;
    s.testers = staff.testers;
    s.hasVP = staff.vp;
    s.hasAdvisor = staff.advisor;
    s.totalSalaries = salaries;
    // The four office counts are all different so the cases can check that firing leaves each one
    // exactly as it was.
    s.officesGreat = 1;
    s.officesGood = 2;
    s.officesFair = 3;
    s.officesWorst = 4;
    return s;
}

Staff staffOf(const GameState& s) {
    return {s.programmers,   s.artists, s.soundMakers, s.marketers, s.accountants,
            s.receptionists, s.testers, s.hasVP,       s.hasAdvisor};
}

FireOrder firing(std::initializer_list<std::pair<Row, int>> rows, bool vp = false, bool advisor = false) {
    FireOrder order;
    // Only the rows listed get a count, and rows left out keep whatever FireOrder starts with.
    for (const auto& [row, n] : rows) order.people[row] = n;
    order.fireVP = vp;
    order.fireAdvisor = advisor;
    return order;
}

}  // namespace

TEST(Firing, RowsInTheWindowsOrder) {
    // fireRows pairs each row with its list control's name and the end of its prompt, in the same
    // order as countedRoles.
    const auto rows = fireRows();
    ASSERT_EQ(rows.size(), 7u);
    const char* lists[] = {"cboprogrammers", "cboart",           "cbosoundeditors", "cbomarketers",
                           "cboaccountants", "cboreceptionists", "cbotesters"};
    const char* ends[] = {"programmers.", "art designers.", "sound editors.", "marketers.",
                          "accountants.", "receptionists.", "testers."};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].list, lists[i]);
        EXPECT_EQ(rows[i].promptEnd, ends[i]);
        EXPECT_EQ(rows[i].role, countedRoles()[i]);
    }
}

TEST(Firing, Cases) {
    // Each role takes one draw whether or not anyone in it is fired, so there are always 7. Every
    // person fired in a role costs the same drawn salary: a programmer costs 50000 + 50000 × draw,
    // so 0.5 gives 75000 and 0.99 gives 99500. At a draw of 0, the other roles cost 30000, 60000,
    // 50000, 50000, 25000 and 80000 in row order. The VP and the advisor together take 200000.
    // When nobody is left, the total is set to 0 whatever the subtraction gives.
    const struct Case {
        const char* what;
        Staff before;
        double salaries;
        FireOrder order;
        std::vector<double> draws;  // one per role, in the window's order
        Staff after;
        double salariesAfter;
    } cases[] = {
        {"all three programmers: the total is reset to exactly 0",
         {.programmers = 3},
         212345,
         firing({{kProgrammers, 3}}),
         {0.9, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {},
         0},
        {"two of five programmers take one draw twice; the artist stays counted",
         {.programmers = 5, .artists = 1},
         400000,
         firing({{kProgrammers, 2}}),
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {.programmers = 3, .artists = 1},
         400000 - 2 * 75000},
        {"every role's own range",
         {1, 1, 1, 1, 1, 1, 1, true, true},
         1000000,
         firing({{kArtists, 1},
                 {kSound, 1},
                 {kMarketers, 1},
                 {kAccountants, 1},
                 {kReceptionists, 1},
                 {kTesters, 1}}),
         {0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
         {.programmers = 1, .vp = true, .advisor = true},
         1000000 - (30000 + 60000 + 50000 + 50000 + 25000 + 80000)},
        {"the VP and the advisor",
         {.programmers = 1, .vp = true, .advisor = true},
         300000,
         firing({}, true, true),
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {.programmers = 1},
         100000},
        {"firing a VP the company does not have changes nothing",
         {.programmers = 1},
         80000,
         firing({}, true, true),
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {.programmers = 1},
         80000},
        {"nobody fired and nobody employed puts the total at 0",
         {},
         -1234,
         firing({}),
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {},
         0},
        {"the total may fall below 0 while staff remain",
         {.programmers = 2, .testers = 1},
         60000,
         firing({{kProgrammers, 1}}),
         {0.99, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {.programmers = 1, .testers = 1},
         60000 - 99500},
        {"the last advisor also resets the total",
         {.advisor = true},
         50001,
         firing({}, false, true),
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {},
         0},
        {"no more are fired than are employed",
         {.marketers = 2},
         200000,
         firing({{kMarketers, 5}}),
         {0.5, 0.5, 0.5, 0.0, 0.5, 0.5, 0.5},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = company(c.before, c.salaries);
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        for (double d : c.draws) random.then(d);
        random.strict();

        // fire always closes the window and shows one warning, "The employees have been fired!",
        // even when the order fires nobody.
        EXPECT_EQ(fire(s, dialogs, random, c.order), WindowAfter::Close);

        EXPECT_EQ(random.drawn, 7);
        EXPECT_EQ(staffOf(s), c.after);
        EXPECT_EQ(s.totalSalaries.num(), c.salariesAfter);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "The employees have been fired!");
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
        // Firing frees no office.
        EXPECT_EQ(s.officesGreat, 1);
        EXPECT_EQ(s.officesGood, 2);
        EXPECT_EQ(s.officesFair, 3);
        EXPECT_EQ(s.officesWorst, 4);
    }
}

TEST(Firing, ListsRunFromZeroToTheHeadCount) {
    GameState s;
    s.testers = 3;
    // Each list runs from 0 up to the head count, so a role nobody fills still offers "0".
    EXPECT_EQ(fireListEntries(s, StaffRole::Tester), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(fireListEntries(s, StaffRole::Programmer), std::vector<std::string>{"0"});
}

// A large staff is not listed one person at a time (three million testers
// made three million entries): every number up to kWholeFireList, then round
// steps and the head count, and the list takes typed numbers.
TEST(Firing, LargeStaffsGetShortListsThatTakeTypedNumbers) {
    // Past 100 people, the list holds 0 to 100, then the round steps 200, 500, 1000, 2000 and so
    // on below the head count, then the head count itself. A head count of exactly 200 lists 200
    // only once. Typed numbers are allowed only above 100.
    const auto upTo = [](int last) {
        std::vector<std::string> entries;
        for (int n = 0; n <= last; ++n) entries.push_back(std::to_string(n));
        return entries;
    };
    const auto with = [](std::vector<std::string> entries, std::initializer_list<const char*> more) {
        entries.insert(entries.end(), more.begin(), more.end());
        return entries;
    };
    const struct {
        int people;
        std::vector<std::string> entries;
        bool typed;
    } cases[] = {
        {0, {"0"}, false},
        {100, upTo(100), false},
        {101, with(upTo(100), {"101"}), true},
        {200, with(upTo(100), {"200"}), true},
        {1234, with(upTo(100), {"200", "500", "1000", "1234"}), true},
        {3'000'000,
         with(upTo(100), {"200", "500", "1000", "2000", "5000", "10000", "20000", "50000", "100000", "200000",
                          "500000", "1000000", "2000000", "3000000"}),
         true},
        {2'147'483'647,
         with(upTo(100), {"200",       "500",       "1000",       "2000",       "5000",      "10000",
                          "20000",     "50000",     "100000",     "200000",     "500000",    "1000000",
                          "2000000",   "5000000",   "10000000",   "20000000",   "50000000",  "100000000",
                          "200000000", "500000000", "1000000000", "2000000000", "2147483647"}),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.people);
        GameState s;
        s.testers = c.people;
        EXPECT_EQ(fireListEntries(s, StaffRole::Tester), c.entries);
        EXPECT_EQ(fireListTyped(s, StaffRole::Tester), c.typed);
    }
}

TEST(Firing, EntriesAndTypedNumbersStandForThatManyPeople) {
    // Only a plain, non-negative whole number counts. Empty, negative, decimal and word text all
    // read as 0, and a number too big for an int reads as 2147483647.
    const std::pair<const char*, int> cases[] = {
        {"0", 0},  {"7", 7},   {"1234567", 1234567}, {"", 0},
        {"-3", 0}, {"2.5", 0}, {"many", 0},          {"99999999999", 2147483647},
    };
    for (const auto& [text, people] : cases) EXPECT_EQ(firePeopleChosen(text), people) << text;

    // Typed into a large staff's list, and more than are employed fires only those.
    GameState s;
    s.testers = 3'000'000;
    s.totalSalaries = 3e11;
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    FireOrder order;
    // A typed count that is not among the list's steps is still fired in full: 1234567 of 3000000
    // testers leaves 1765433.
    order.people[kTesters] = firePeopleChosen("1234567");
    fire(s, dialogs, random, order);
    EXPECT_EQ(s.testers, 3'000'000 - 1'234'567);
}
