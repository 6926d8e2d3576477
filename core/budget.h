#pragma once

// Figuring out the budget: the company's books get done, at the price of
// delaying every project by 25 days.

#include "state/game_state.h"

namespace quarnel {

constexpr int kBudgetDelayDays = 25;

// Adds 25 days to the completion day of every product being made or made and
// not yet distributed, and sets `budgetUntilDay` 25 days ahead. A slot without
// a product name whose completion day has passed is left alone, and so are
// free slots. Each press delays again; the window stays open.
void figureOutBudget(GameState& state);

}  // namespace quarnel
