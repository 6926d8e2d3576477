#include "staff/firing.h"

#include <algorithm>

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
    std::vector<std::string> entries;
    for (int n = 0; n <= std::max(0, headCount(state, role)); ++n) entries.push_back(plainNumber(n));
    return entries;
}

WindowAfter fire(GameState& state, Dialogs& dialogs, Random& random, const FireOrder& order) {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const StaffRole role = kRows[i].role;
        const int people = std::clamp(order.people[i], 0, std::max(0, headCount(state, role)));
        headCount(state, role) -= people;
        // One draw per role: everyone of the role fired now takes the same salary off.
        state.totalSalaries -= people * salaryDraw(role, random.next());
    }
    firePost(state, StaffRole::VP, order.fireVP);
    firePost(state, StaffRole::Advisor, order.fireAdvisor);
    if (nobodyEmployed(state)) state.totalSalaries = 0;
    dialogs.message(kEmployeesFired, MessageIcon::Warning);
    return WindowAfter::Close;
}

}  // namespace quarnel
