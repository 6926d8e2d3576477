#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace quarnel {

// One product of the company, as the Products window shows it.
struct ProductRow {
    std::string name;
    std::string kind;
    std::string state;  // "being made, ready on day 129" or "made on day 129"
    std::string quality;
    std::string demand;
    std::string demo;  // "yes" or "no"
};

// One shareware listing.
struct ListingRow {
    std::string name;
    std::string site;
    std::string price;
    std::string rating;
    std::string sold;   // copies sold as the listing keeps them
    std::string since;  // "day 40, first month" or "day 40"
};

// Every product slot in use and every listing, in slot order.
std::vector<ProductRow> productRows(const GameState& state);
std::vector<ListingRow> listingRows(const GameState& state);

}  // namespace quarnel
