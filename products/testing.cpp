/*
 * Applies the testing rules to every product slot that has a name. A two-entry table gives each
 * method's list text, cost and quality steps. testWithMethod charges the method's cost if there is
 * one, then raises each quality toward 10 or 20 depending on where it starts. testWithOwnTesters
 * needs at least one tester and raises each quality twice with fixed steps.
 */
#include "products/testing.h"

#include <algorithm>

namespace quarnel {

namespace {

// testWithMethod indexes this table by casting the TestMethod, so the entries must stay in the
// enum's order.
constexpr TestMethodInfo kTestMethods[] = {
    {TestMethod::ProfessionalTesters, "Hire temporary professional testers - $60,000", 60000, 1, 4},
    {TestMethod::Yourself, "Test the programs yourself", 0, 2, 2},
};

constexpr double kLowCeiling = 10;
constexpr double kCeiling = 20;

// Adds `step` to a quality and brings a result at or above `ceiling` down to it.
void raise(Maybe& quality, double step, double ceiling) {
    // min also lowers a quality already above the ceiling. Example: a quality of 9 with a step of
    // 4 and a ceiling of 10 gives min(13, 10) = 10.
    quality = std::min(quality.num() + step, ceiling);
}

template <class F>
void forEachProduct(GameState& state, F&& f) {
    // Slots with an empty name are skipped, so their quality is left untouched.
    for (int i = 0; i < kProjectSlots; ++i)
        if (!state.projName[i].empty()) f(state.projQuality[i]);
}

}  // namespace

std::span<const TestMethodInfo> testMethods() {
    return kTestMethods;
}

WindowAfter testWithMethod(GameState& state, Dialogs& dialogs, std::optional<TestMethod> method) {
    if (!method) {
        dialogs.message(kChooseTestMethod, MessageIcon::Information);
        return WindowAfter::Stay;
    }
    const TestMethodInfo& info = kTestMethods[static_cast<int>(*method)];
    if (info.cost > 0) {
        // Hiring needs the cash to be at least the cost. With 59,999 the hire is refused, and the
        // window still closes.
        if (state.cash.value() < info.cost) {
            dialogs.message(kCannotHireTesters, MessageIcon::Warning);
            return WindowAfter::Close;
        }
        state.cash.add(-info.cost);
    }
    forEachProduct(state, [&](Maybe& q) {
        // Examples with professional testers: 9 rises by 1 to 10, and 12 rises by 4 to 16.
        if (q.num() < kLowCeiling)
            raise(q, info.stepBelow10, kLowCeiling);
        else
            raise(q, info.stepFrom10, kCeiling);
    });
    return WindowAfter::Close;
}

WindowAfter testWithOwnTesters(GameState& state, Dialogs& dialogs) {
    if (state.testers == 0) {
        dialogs.message(kNoTesters);
        return WindowAfter::Close;
    }
    forEachProduct(state, [](Maybe& q) {
        // Example: 17 rises to 19, then 19 + 4 is capped at 20.
        raise(q, 2, kCeiling);
        raise(q, 4, kCeiling);
    });
    dialogs.message(kProductsTested);
    return WindowAfter::Stay;
}

}  // namespace quarnel
