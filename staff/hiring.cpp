/*
 * Holds the data and the steps behind the nine hiring windows. kHireWindows gives each role its
 * texts, and hireWindow indexes it by the role's value, which the compile-time checks keep valid.
 * hire dispatches: the VP and the advisor go through hirePost, one person at a fixed postSalary,
 * while the seven counted roles go through hireCounted, where each person gets a separate
 * salaryDraw. Both check in a fixed order, show at most one message, and change the state only
 * after the player accepts the question. A marketing window also sets a first marketing budget.
 */
#include "staff/hiring.h"

#include <cmath>

#include "state/numbers.h"

namespace quarnel {

namespace {

// Entry order must equal the StaffRole order, because hireWindow indexes this array with the
// role's value. Entries for counted roles leave alreadyMessage and postWords empty.
constexpr HireWindowInfo kHireWindows[] = {
    {StaffRole::Programmer, "Hire Programmer", "txtprogrammers", "I want to hire", "programmer(s)!",
     "programmers",
     "Programmers are an essential part of every team. Numerous programmers can really reduce the amount of "
     "time a "
     "project is completed. Select the amount of employees you want and press Hire. The salary for a "
     "programmer "
     "ranges from $50,000 to $100,000. **Hint: 2 programmers (including you) divides the time to create a "
     "project "
     "by 2. 3 will divide the time by three. And so on...**",
     "You don't have enough money to get the programmers!", "", ""},
    {StaffRole::Artist, "Hire Artists", "txtArtists", "I want to hire", "artist(s)!", "artists",
     "Artists are essential to every game, as they produce the great graphics that a game needs. They "
     "produce "
     "quality 3D images as well as 2D images. They, like the programmers, reduce the time required to "
     "complete a "
     "project where they are needed. Enter in the amount of artists you want, select the type of office, and "
     "press Hire Them! The salary ranges from $40,000 up to $70,000.",
     "You don't have enough money to get the artists!", "", ""},
    {StaffRole::SoundMaker, "Hire Sound Makers", "txtprogrammers", "I want to hire", "sound maker(s)!",
     "sound makers",
     "Sound makers give your game the pizazz it needs. Great sounds make your game feel real. These talented "
     "employees are masters of sound making software and can produce sounds ranging from bullets, to "
     "screams, to "
     "elevator noises. A sound maker's salary ranges from $60,000 to $120,000.",
     "You don't have enough money to get the sound makers!", "", ""},
    {StaffRole::Marketer, "Hire Marketing People", "txtprogrammers", "I want to hire", "marketer(s)!",
     "marketers",
     "Is your new software product the best in its field? People will never hear about it if you don't have "
     "marketing people to advertise it. They complete all the marketing tasks so you just have to sit back "
     "and "
     "relax while they set up the web pages and advertise your product. Best of all, all you have to pay are "
     "the "
     "salaries. They range from $70,000 to $120,000",
     "You don't have enough money to get the marketers!", "", ""},
    {StaffRole::Accountant, "Hire Accountants", "txtprogrammers", "I want to hire", "accountant(s)!",
     "accountants",
     "Accountants round out the staff of a growing company. In this game an accountant takes an office and "
     "draws a salary, and that is all: accountants bring in no money, save none and change nothing in your "
     "books or your products. An accountant always helps with the finances, so you never have to give them "
     "orders. Enter in the amount of accountants you want, select the type of office, and press Hire Them! "
     "An accountant's salary ranges from $50,000 to $99,999.",
     "You don't have enough money to get the accountants!", "", ""},
    {StaffRole::Receptionist, "Hire Receptionists", "txtprogrammers", "I want to hire", "receptionist(s)!",
     "receptionists",
     "Receptionists are the first voice your customers hear. They answer the phones, greet your visitors and "
     "tell "
     "everybody about your products, so every product you make is in more demand each month. You can tell "
     "them to "
     "be blunt or passive. Enter in the amount of receptionists you want, select the type of office, and "
     "press "
     "Hire Them! A receptionist's salary ranges from $25,000 to $49,999.",
     "You don't have enough money to get the receptionists!", "", ""},
    {StaffRole::Tester, "Hire Testers", "txtprogrammers", "I want to hire", "tester(s)!", "testers",
     "Testers find the bugs before your customers do. Order them to test (Order Testers To) and they put "
     "every product you have not distributed yet through its paces: each order adds 6 quality points, up to "
     "20, and costs nothing but their salaries. Without testers of your own you can still test your programs "
     "yourself, or pay for temporary professional testers in the Test Software window. Enter in the amount "
     "of testers you want, select the type of office, and press Hire Them! A tester's salary ranges from "
     "$80,000 to $119,999.",
     "You don't have enough money to get the testers!", "", ""},
    {StaffRole::VP, "Hire VP", "", "I want to hire a VP!", "", "VP",
     "A vice-president takes work off your shoulders. Your VP can make web pages, market your products and "
     "test "
     "your programs while you do something else, and a VP makes every team project finish 10 days sooner. "
     "You "
     "can only have one VP. Select the type of office and press Hire Them! A VP costs $150,000 per year.",
     "You don't have enough money to get a VP!", "You already have a VP!", "a VP"},
    {StaffRole::Advisor, "Hire Advisor", "", "I want to hire an advisor!", "", "advisor",
     "An advisor has seen many software companies rise and fall. Once hired, your advisor gives you tips on "
     "time, "
     "quality, demand, prices and the competitors, which you can read at any time with Look At Tips. You can "
     "only "
     "have one advisor. Select the type of office and press Hire Them! An advisor costs $50,000 per year.",
     "You don't have enough money to get an advisor!", "You already have an advisor!", "an advisor"},
};

// Listed top to bottom. FrmHire keeps its radio buttons at the same indexes, so the button checked
// at index i stands for officeOptions()[i].kind.
constexpr OfficeOption kOfficeOptions[] = {
    {"Option1", "Place In Great Office", OfficeKind::Great},
    {"Option2", "Place In OK Office", OfficeKind::Good},
    {"Option3", "Place In 2nd Worst Office", OfficeKind::Fair},
    {"Option4", "Place In Worst Office", OfficeKind::Worst},
};

constexpr double kMostAtOnce = 32767;  // the count box holds a 16-bit number

// The count box as a whole number of people, or nothing when it is not one from 1 to 32767.
std::optional<int> headCountTyped(const std::string& text) {
    const std::optional<double> n = parseNumber(text);
    // "5" gives 5; "0", "-1", "2.5", "40000" and "abc" give nothing. The floor test rejects
    // fractions before the cast could truncate them.
    if (!n || *n != std::floor(*n) || *n < 1 || *n > kMostAtOnce) return std::nullopt;
    return static_cast<int>(*n);
}

double drawSalaries(Random& random, StaffRole role, int people) {
    double total = 0;
    // One draw per person, so 3 programmers add up three separate draws from the role's range.
    for (int i = 0; i < people; ++i) total += salaryDraw(role, random.next());
    return total;
}

WindowAfter hireCounted(GameState& state, Dialogs& dialogs, Random& random, StaffRole role,
                        const HireOrder& order) {
    const HireWindowInfo& window = hireWindow(role);
    const std::optional<int> people = headCountTyped(order.count);
    // A bad count is reported before the office choice is looked at, so its message shows even
    // with no office chosen.
    if (!people) {
        dialogs.message(badHeadCountMessage(role));
        return WindowAfter::Stay;
    }
    // The salaries are drawn before the office and cash checks, so every readable count takes
    // draws from random even when the hiring is then refused.
    const double yearlyCost = drawSalaries(random, role, *people);
    // With no office chosen, the window stays open and no message is shown.
    if (!order.office) return WindowAfter::Stay;
    // Example: hiring 3 people into great offices with 2 vacant shows kNotEnoughOffices.
    if (*people > vacantOffices(state, *order.office)) {
        dialogs.message(kNotEnoughOffices);
        return WindowAfter::Stay;
    }
    // Compares the count with the room left under kMostOfOneKind instead of adding the count to
    // the head count. With 10 already employed, at most kMostOfOneKind - 10 more may join.
    if (*people > kMostOfOneKind - headCount(state, role)) {
        dialogs.message(tooManyStaffMessage(role));
        return WindowAfter::Stay;
    }
    // The cash must exceed the year's salaries, not merely equal them. Nothing is paid here; on
    // acceptance only totalSalaries grows.
    if (!(state.cash.value() > yearlyCost)) {
        dialogs.message(std::string(window.moneyMessage));
        return WindowAfter::Stay;
    }
    // The great office's question repeats the box as typed; the others the number read.
    const std::string shown = *order.office == OfficeKind::Great ? order.count : plainNumber(*people);
    // A No leaves the staff, offices and total salaries as they were.
    if (!dialogs.ask(hireQuestion(role, yearlyCost, shown))) return WindowAfter::Stay;

    // Only after acceptance do the total salaries, the head count and the vacant offices change,
    // all three together.
    state.totalSalaries += yearlyCost;
    headCount(state, role) += *people;
    vacantOffices(state, *order.office) -= *people;
    return WindowAfter::Close;
}

WindowAfter hirePost(GameState& state, Dialogs& dialogs, StaffRole role, const HireOrder& order) {
    const HireWindowInfo& window = hireWindow(role);
    // A filled post is refused before the office choice is looked at, so this message shows even
    // with no office chosen.
    if (postFilled(state, role)) {
        dialogs.message(std::string(window.alreadyMessage));
        return WindowAfter::Stay;
    }
    if (!order.office) return WindowAfter::Stay;
    if (vacantOffices(state, *order.office) < 1) {
        dialogs.message(kNotEnoughOffices);
        return WindowAfter::Stay;
    }
    // The salary is fixed, not drawn, which is why hirePost takes no Random.
    const double salary = postSalary(role);
    if (!(state.cash.value() > salary)) {
        dialogs.message(std::string(window.moneyMessage));
        return WindowAfter::Stay;
    }
    // The question always names one person: for the posts, hireQuestion ignores the count and uses
    // postWords.
    if (!dialogs.ask(hireQuestion(role, salary, "1"))) return WindowAfter::Stay;

    postFilled(state, role) = true;
    state.totalSalaries += salary;
    vacantOffices(state, *order.office) -= 1;
    return WindowAfter::Close;
}

// Runs at compile time: entry i must hold the role whose value is i.
constexpr bool hireWindowsInRoleOrder() {
    for (std::size_t i = 0; i < std::size(kHireWindows); ++i)
        if (static_cast<std::size_t>(kHireWindows[i].role) != i) return false;
    return true;
}
static_assert(hireWindowsInRoleOrder(), "one hiring window for every role, in the order of the roles");
// Together with the check above, every role from 0 to Advisor has exactly one entry, at its own
// index.
static_assert(std::size(kHireWindows) == static_cast<std::size_t>(StaffRole::Advisor) + 1,
              "a hiring window for the last role too");

}  // namespace

std::span<const HireWindowInfo> hireWindows() {
    return kHireWindows;
}

const HireWindowInfo& hireWindow(StaffRole role) {
    // Precondition: role is one of the nine roles; the compile-time checks keep the array in step
    // with them.
    return kHireWindows[static_cast<int>(role)];
}

std::span<const OfficeOption> officeOptions() {
    return kOfficeOptions;
}

std::string badHeadCountMessage(StaffRole role) {
    // The bounds 1 and 32767 are the ones headCountTyped applies through kMostAtOnce. Example:
    // "Please enter how many testers you want to hire as a whole number from 1 to 32767."
    return "Please enter how many " + std::string(hireWindow(role).roleWord) +
           " you want to hire as a whole number from 1 to 32767.";
}

std::string tooManyStaffMessage(StaffRole role) {
    return "You cannot have more than " + plainNumber(kMostOfOneKind) + " " +
           std::string(hireWindow(role).roleWord) + ".";
}

// Counted roles put the count and roleWord after the cost; the VP gives "It will cost $... per
// year to get a VP. Do you accept?", with the cost as plainNumber writes it.
std::string hireQuestion(StaffRole role, double yearlyCost, const std::string& count) {
    const HireWindowInfo& window = hireWindow(role);
    const std::string cost = "It will cost $" + plainNumber(yearlyCost) + " per year to get ";
    if (!isCounted(role)) return cost + std::string(window.postWords) + ". Do you accept?";
    return cost + count + " " + std::string(window.roleWord) + ". Do you accept?";
}

WindowAfter hire(GameState& state, Dialogs& dialogs, Random& random, StaffRole role, const HireOrder& order) {
    // The posts never read the count box and never take random draws.
    if (!isCounted(role)) return hirePost(state, dialogs, role, order);
    const WindowAfter after = hireCounted(state, dialogs, random, role, order);
    // The marketing window gives a company without a marketing budget its first
    // one, whatever the hiring did, even when the count box holds no usable number.
    if (role == StaffRole::Marketer && state.marketingBudget.empty())
        state.marketingBudget = kFirstMarketingBudget;
    // The window closes or stays exactly as hireCounted decided; setting the budget does not
    // change that.
    return after;
}

}  // namespace quarnel
