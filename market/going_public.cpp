/*
 * Sets the share price and the money raised by going public on a stock exchange, and the three
 * fixed exchanges offered. goPublic refuses a company already listed. It then draws the shares
 * traded, prices the listing from cash, and asks the player. Only a Yes changes the price, the
 * symbol and the cash.
 */
#include "market/going_public.h"

#include <algorithm>

#include "state/numbers.h"

namespace quarnel {

namespace {

// List order matches the window's list; only the description differs between them.
constexpr StockExchange kExchanges[] = {
    {"SCSE - Zevuvuva Veva Stock Exchange",
     "The number one stock exchange on the planet. Currently, 346 stocks have been registerd on the Zevuvuva "
     "Veva Stock Exchange. Plus, 5 out of 7 newspapers carry the stock exchange's listings. Join today!"},
    {"CSEI - Corporate Stock Exchange Inc",
     "Presidents of large organizations have been trading stocks on the CSEI for over 2 decades. The CESI "
     "currently holds the national record of stocks that went up: 245 out of 250 stocks increased value in "
     "one day! Join now!"},
    {"LPSE - Low Priced Stock Exchange",
     "This stock exchange is famous for for its small business listings. Companies that have been listed on "
     "here generally become rich! Quality is our goal."},
};

}  // namespace

std::span<const StockExchange> stockExchanges() {
    return kExchanges;
}

// Cash 150,000 gives 15; from 200,000 upward the cap of 20 holds.
double listingPrice(double cash) {
    return std::min(cash / 10000, kHighestListingPrice);
}

std::string goPublicQuestion(double amount) {
    return "By going public, you will make " + moneyText(amount) + "! Proceed?";
}

WindowAfter goPublic(GameState& state, Dialogs& dialogs, Random& random, const std::string& symbol) {
    if (!state.stockPrice.empty()) {
        dialogs.message(kAlreadyListed);
        return WindowAfter::Close;
    }
    const double price = listingPrice(state.cash.value());
    // The random draw is scaled by 1000 and floored, and it is stored before the question, so a No
    // still keeps it.
    state.sharesTraded = intFloor(random.next() * 1000);
    // For example, price 15 times 500 shares makes 7,500 offered.
    const double amount = price * state.sharesTraded.num();
    if (!dialogs.ask(goPublicQuestion(amount), QuestionButtons::YesNo, MessageIcon::None, kGoPublicTitle)) {
        return WindowAfter::Close;
    }
    // The symbol is stored as typed, even if empty.
    state.stockPrice = price;
    state.stockSymbol = symbol;
    state.cash.add(amount);
    return WindowAfter::Close;
}

}  // namespace quarnel
