#pragma once

// Hiring into vacant offices. Seven roles are hired by the head (a count box),
// the VP and the advisor one person each; every window offers the same four
// kinds of office and works through the same steps.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "staff/offices.h"
#include "staff/roles.h"
#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/window_id.h"

namespace quarnel {

struct HireWindowInfo {
    StaffRole role;
    std::string_view caption;      // also the title
    std::string_view countBox;     // empty for the VP and the advisor, who have none
    std::string_view promptStart;  // the prompt label before the count box
    std::string_view promptEnd;    // and after it
    std::string_view roleWord;     // in the question and the messages: "programmers"
    std::string_view description;
    std::string_view moneyMessage;
    std::string_view alreadyMessage;  // the VP and the advisor only
    std::string_view postWords;       // "a VP", "an advisor": the VP and the advisor only
};

// The nine hiring windows: programmers, artists, sound makers, marketers,
// accountants, receptionists, testers, VP, advisor.
std::span<const HireWindowInfo> hireWindows();
const HireWindowInfo& hireWindow(StaffRole role);

// The office options of every hiring window, top to bottom.
struct OfficeOption {
    std::string_view name;
    std::string_view caption;
    OfficeKind kind;
};
std::span<const OfficeOption> officeOptions();

inline const std::string kNotEnoughOffices = "There are not enough offices to accomodate the new employees.";

// The message for a count that is not a whole number from 1 to 32767.
std::string badHeadCountMessage(StaffRole role);

// The message for a hiring that would take a role past kMostOfOneKind people.
std::string tooManyStaffMessage(StaffRole role);

// "It will cost $S per year to get n programmers. Do you accept?"
std::string hireQuestion(StaffRole role, double yearlyCost, const std::string& count);

// What the player chose when pressing "Hire Them!".
struct HireOrder {
    std::string count = "1";  // the count box; not read for the VP and the advisor
    std::optional<OfficeKind> office;
};

// "Hire Them!". Only an accepted hiring closes the window; every other outcome
// (no office chosen, too few vacant offices, more than kMostOfOneKind of the
// role, too little cash, the player says No, a count that is not a whole
// number from 1 to 32767) leaves it open and the staff as they were.
WindowAfter hire(GameState& state, Dialogs& dialogs, Random& random, StaffRole role, const HireOrder& order);

// The marketing budget a company gets with its first marketing hiring window.
inline constexpr double kFirstMarketingBudget = 20000;

}  // namespace quarnel
