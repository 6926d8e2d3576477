#pragma once

// The employee count: one line per role, as the window shows it.

#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace quarnel {

struct EmployeeLine {
    std::string_view label;  // the label's name
    std::string text;        // its text: the role, then the number or "True"/"False"
};

// The nine lines, top to bottom.
std::vector<EmployeeLine> employeeCount(const GameState& state);

}  // namespace quarnel
