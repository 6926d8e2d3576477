#pragma once

// Testing every product that holds a slot, by hired testers, by the player,
// or by the company's own testers. Quality never ends above 20.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/window_id.h"

namespace quarnel {

// The methods of FrmTestApp's list Combo1, in list order.
enum class TestMethod { ProfessionalTesters = 0, Yourself = 1 };

struct TestMethodInfo {
    TestMethod method;
    std::string_view listText;
    double cost;         // taken from the cash before testing
    double stepBelow10;  // for a quality below 10, then at most 10
    double stepFrom10;   // for a quality of 10 or more, then at most 20
};

std::span<const TestMethodInfo> testMethods();

inline const std::string kCannotHireTesters = "I'm sorry, you don't have enough money to hire them.";
inline const std::string kChooseTestMethod =
    "Please choose how you want your software tested, then press OK.";
inline const std::string kNoTesters = "You don't have any testers to test your applications with!";
inline const std::string kProductsTested = "Your products have been tested!";

// FrmTestApp's "OK" with the method chosen (nothing = no selection). The
// window stays open only while no method is chosen.
WindowAfter testWithMethod(GameState& state, Dialogs& dialogs, std::optional<TestMethod> method);

// FrmGetTest's "OK": every product gains 2 then 4, each time capped at 20.
// The window stays open for another round; without testers it closes.
WindowAfter testWithOwnTesters(GameState& state, Dialogs& dialogs);

}  // namespace quarnel
