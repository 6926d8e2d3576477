/*
 * Holds the rules behind the "Fire Somebody" window: the seven rows of role lists, the entries
 * each list offers, how a picked or typed entry becomes a number of people, and the firing itself.
 * The window builds its lists from fireRows and fireListEntries, then hands fire a FireOrder whose
 * people array follows the same kRows order that fire walks.
 */
#include "staff/firing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "state/numbers.h"

namespace quarnel {

namespace {

constexpr FireRow kRows[] = {
    {StaffRole::Programmer, "cboprogrammers", "programmers."},
    {StaffRole::Artist, "cboart", "art designers."},
    {StaffRole::SoundMaker, "cbosoundeditors", "sound editors."},
    {StaffRole::Marketer, "cbomarketers", "marketers."},
    {StaffRole::Accountant, "cboaccountants", "accountants."},
    {StaffRole::Receptionist, "cboreceptionists", "receptionists."},
    {StaffRole::Tester, "cbotesters", "testers."},
};

void firePost(GameState& state, StaffRole role, bool ticked) {
    // An unticked box or an empty post changes nothing; otherwise the post is emptied and its
    // fixed salary comes off the total.
    if (!ticked || !postFilled(state, role)) return;
    postFilled(state, role) = false;
    state.totalSalaries -= postSalary(role);
}

bool nobodyEmployed(const GameState& state) {
    for (const StaffRole role : countedRoles())
        if (headCount(state, role) != 0) return false;
    return !state.hasVP && !state.hasAdvisor;
}

}  // namespace

std::span<const FireRow> fireRows() {
    return kRows;
}

std::vector<std::string> fireListEntries(const GameState& state, StaffRole role) {
    const int people = std::max(0, headCount(state, role));
    std::vector<std::string> entries;
    for (int n = 0; n <= std::min(people, kWholeFireList); ++n) entries.push_back(plainNumber(n));
    // Example with 250 people: "0" to "100", then "200"; the next step, 500, reaches 250, so "250"
    // ends the list. A negative head count counts as 0 and gives just "0".
    if (people <= kWholeFireList) return entries;
    // 200, 500, 1000, 2000, 5000, ... below the head count, then the head count.
    for (double tens = 100;; tens *= 10) {
        for (const double step : {2 * tens, 5 * tens, 10 * tens}) {
            if (step >= people) {
                entries.push_back(plainNumber(people));
                return entries;
            }
            entries.push_back(plainNumber(step));
        }
    }
}

bool fireListTyped(const GameState& state, StaffRole role) {
    return headCount(state, role) > kWholeFireList;
}

int firePeopleChosen(const std::string& entry) {
    const std::optional<double> n = parseNumber(entry);
    // "abc", "-3" and "2.5" all give 0; a whole number above the largest int is capped at it.
    if (!n || *n < 0 || *n != std::floor(*n)) return 0;
    return static_cast<int>(std::min(*n, static_cast<double>(std::numeric_limits<int>::max())));
}

WindowAfter fire(GameState& state, Dialogs& dialogs, Random& random, const FireOrder& order) {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const StaffRole role = kRows[i].role;
        // A count above the head count is cut to the head count, and a negative one to 0.
        const int people = std::clamp(order.people[i], 0, std::max(0, headCount(state, role)));
        headCount(state, role) -= people;
        // One draw per role: everyone of the role fired now takes the same salary off.
        state.totalSalaries -= people * salaryDraw(role, random.next());
    }
    firePost(state, StaffRole::VP, order.fireVP);
    firePost(state, StaffRole::Advisor, order.fireAdvisor);
    // With nobody left, the total is set to exactly 0, whatever the fresh draws left over against
    // the salaries added when hiring.
    if (nobodyEmployed(state)) state.totalSalaries = 0;
    dialogs.message(kEmployeesFired, MessageIcon::Warning);
    return WindowAfter::Close;
}

}  // namespace quarnel
