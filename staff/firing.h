#pragma once

// Firing: any number of each counted role, and the VP and the advisor. The
// salaries taken off the total are fresh draws, not what each person was hired
// at; once nobody is left the total is exactly 0. Offices are never freed.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "staff/roles.h"
#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/window_id.h"

namespace quarnel {

// One row of the firing window: its list, placed in the blank of its prompt.
struct FireRow {
    StaffRole role;
    std::string_view list;
    std::string_view promptEnd;  // after the list; the prompt starts with "Fire"
};

// The seven counted roles, in the window's order.
std::span<const FireRow> fireRows();

inline const std::string kEmployeesFired = "The employees have been fired!";

// What the player chose: how many of each counted role (in fireRows() order)
// and the two boxes.
struct FireOrder {
    std::array<int, 7> people{};
    bool fireVP = false;
    bool fireAdvisor = false;
};

// A role's list holds every number from 0 up to this many people.
inline constexpr int kWholeFireList = 100;

// The entries of a role's list: "0", "1", ... up to its head count. A larger
// staff is not listed one by one: after kWholeFireList come round steps (200,
// 500, 1000, 2000, 5000, ...) and the head count itself, and the player may
// type any other number into the list (fireListTyped).
std::vector<std::string> fireListEntries(const GameState& state, StaffRole role);
bool fireListTyped(const GameState& state, StaffRole role);

// The people an entry of a list, or a number typed into it, stands for; 0 for
// a text that is not a whole number of 0 or more.
int firePeopleChosen(const std::string& entry);

// "OK": fires what was chosen, shows the message and closes. A number above
// the head count fires only those employed.
WindowAfter fire(GameState& state, Dialogs& dialogs, Random& random, const FireOrder& order);

}  // namespace quarnel
