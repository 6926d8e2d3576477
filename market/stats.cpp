#include "market/stats.h"

#include "state/numbers.h"

namespace quarnel {

namespace {

// The price the clock last copied for the window. On the day of listing the
// clock has not copied one yet, so the listing price stands in.
std::string companyStockPriceText(const GameState& state) {
    if (!state.stockPriceShown.empty()) return moneyText(state.stockPriceShown.num());
    if (!state.stockPrice.empty()) return moneyText(state.stockPrice.num());
    return kNotListed;
}

double competitorValue(double value, const Maybe& stockPrice, Random& random, int bound) {
    const double shares = intFloor(random.next() * bound);
    return value + stockPrice.num() * shares;
}

}  // namespace

StatsFigures statsFigures(const GameState& state, Random& random, int bound) {
    StatsFigures f;
    f.companyName = state.options.companyName;
    f.companyStockPrice = companyStockPriceText(state);
    f.softtDiscStockPrice = moneyText(state.softtDiscStockPrice.num());
    f.freinerStockPrice = moneyText(state.freinerStockPrice.num());

    const double softtDisc = competitorValue(state.softtDiscValue, state.softtDiscStockPrice, random, bound);
    const double freiner = competitorValue(state.freinerValue, state.freinerStockPrice, random, bound);
    f.values = {
        "Company Statistics:",
        f.companyName + " - " + moneyText(state.cash.value()),
        "SofttDisc - " + moneyText(softtDisc),
        "Zudodez Erer - " + moneyText(freiner),
    };
    return f;
}

}  // namespace quarnel
