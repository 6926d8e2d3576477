#pragma once

// The company's staff: the seven counted roles and the two single posts, with
// the yearly salary each one costs.

#include <span>
#include <string_view>

#include "state/game_state.h"

namespace quarnel {

enum class StaffRole {
    Programmer,
    Artist,
    SoundMaker,
    Marketer,
    Accountant,
    Receptionist,
    Tester,
    VP,
    Advisor
};

// The seven roles with a head count, in the order the firing window shows them.
std::span<const StaffRole> countedRoles();

bool isCounted(StaffRole role);

// A counted role's yearly salary for one person is base + Int(span * r).
struct SalaryRange {
    double base;
    double span;
};
SalaryRange salaryRange(StaffRole role);
double salaryDraw(StaffRole role, double r);

// The VP's and the advisor's fixed yearly salary.
double postSalary(StaffRole role);

// The head count of a counted role; the VP and the advisor have none (a
// std::logic_error: ask postFilled() about them).
int& headCount(GameState& state, StaffRole role);
int headCount(const GameState& state, StaffRole role);

// Whether a single post is filled, and filling or emptying it.
bool& postFilled(GameState& state, StaffRole role);
bool postFilled(const GameState& state, StaffRole role);

}  // namespace quarnel
