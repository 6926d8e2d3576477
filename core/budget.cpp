/*
 * Delays each pending project's completion day by 25 days and records the day the budget work
 * lasts until.
 */
#include "core/budget.h"

namespace quarnel {

namespace {

bool delayedByBudget(const GameState& state, int slot) {
    const Maybe& doneDay = state.projDoneDay[slot];
    if (doneDay.empty()) return false;
    const bool nameless = state.projName[slot].empty();
    // A nameless slot due today or later is still delayed.
    return !(nameless && doneDay.num() < state.currentDay);
}

}  // namespace

void figureOutBudget(GameState& state) {
    for (int i = 0; i < kProjectSlots; ++i) {
        if (delayedByBudget(state, i)) state.projDoneDay[i] += kBudgetDelayDays;
    }
    state.budgetUntilDay = static_cast<int>(state.currentDay) + kBudgetDelayDays;
}

}  // namespace quarnel
