#pragma once

// The stats window's figures: the three share prices and the company values.

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/random.h"

namespace quarnel {

// A competitor's value in the list is its value plus its share price times a
// share count drawn below this bound: up to 9,999 shares when the window
// opens, up to 999 at every refresh.
constexpr int kStatsBoundOnOpening = 10000;
constexpr int kStatsBoundOnRefresh = 1000;

inline const std::string kNotListed = "Not listed";

struct StatsFigures {
    std::string companyName;
    std::string companyStockPrice;  // "Not listed" while the company is private
    std::string softtDiscStockPrice;
    std::string freinerStockPrice;
    std::vector<std::string> values;  // the lines of the company value list
};

// Draws one share count for SofttDisc, then one for Zudodez Erer.
StatsFigures statsFigures(const GameState& state, Random& random, int bound);

}  // namespace quarnel
