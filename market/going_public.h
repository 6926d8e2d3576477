#pragma once

// Listing the company's shares on a stock exchange, once per game.

#include <span>
#include <string>
#include <string_view>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/window_id.h"

namespace quarnel {

struct StockExchange {
    std::string_view listText;
    std::string_view description;
};

// The three exchanges, in list order. The choice only changes the description
// shown: the listing is the same on all three.
std::span<const StockExchange> stockExchanges();

inline const std::string kAlreadyListed = "Sorry, you already have a stock listing.";
inline const std::string kGoPublicTitle = "Go Public?";
constexpr double kHighestListingPrice = 20;

// The share price a listing would get: a ten-thousandth of the cash, at most 20.
double listingPrice(double cash);

// "By going public, you will make $19,980.00! Proceed?"
std::string goPublicQuestion(double amount);

// Lists the company under `symbol` when the player says Yes. A company that
// has a share price already is refused. The number of shares traded is drawn
// before the player is asked, so a No keeps the new draw. The window closes
// whatever the outcome.
WindowAfter goPublic(GameState& state, Dialogs& dialogs, Random& random, const std::string& symbol);

}  // namespace quarnel
