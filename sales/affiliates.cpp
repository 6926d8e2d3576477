#include "sales/affiliates.h"

#include "state/numbers.h"

namespace quarnel {

namespace {

constexpr double kClicksPerSkill = 100;
constexpr double kMostOrders = 2000;

// A rate the player typed: a number that is not negative. The commission may end in "%".
std::optional<double> rateTyped(std::string text, bool percent) {
    text = trimmed(text);
    if (percent && !text.empty() && text.back() == '%') text.pop_back();
    const auto rate = parseNumber(text);
    if (!rate || *rate < 0) return std::nullopt;
    return rate;
}

}  // namespace

const std::array<std::string_view, 2>& affiliatePayNames() {
    static const std::array<std::string_view, 2> names = {"Pay per click-through", "Commission"};
    return names;
}

bool paymentFieldEnabled(std::optional<AffiliatePay> method) {
    return method == AffiliatePay::PerClick;
}

AffiliateResult findAffiliates(GameState& state, Dialogs& dialogs, Random& random,
                               const AffiliateOrder& order) {
    const bool perClick = paymentFieldEnabled(order.method);
    const auto rate = perClick ? rateTyped(order.paymentText, false) : rateTyped(order.commissionText, true);
    if (!rate) {
        dialogs.message(perClick ? kBadPayment : kBadCommission, MessageIcon::Warning);
        return {};
    }

    const double clicks = intFloor(random.next() * state.options.marketingSkill * kClicksPerSkill);
    // Commission is paid on the orders the affiliates bring, drawn afresh.
    const double cost = perClick ? *rate * clicks : *rate / 100 * intFloor(random.next() * kMostOrders);
    // Only a payment the cash cannot make is refused: paying nothing is always
    // possible, even in debt.
    if (cost > 0 && cost > state.cash.value()) {
        dialogs.message("You can't afford to pay your affiliates " + moneyText(cost) + ".",
                        MessageIcon::Warning);
        return {};
    }

    for (int i = 0; i < kProjectSlots; ++i)
        if (!state.projName[i].empty()) state.projDemand[i] += clicks;
    state.affiliateCost = cost;
    state.cash.add(-cost);
    appendStatement(state, " Affiliates: (" + plainNumber(cost) + ")");
    dialogs.message("Your affiliates brought " + plainNumber(clicks) +
                    " clicks to your site. They were paid " + moneyText(cost) + ".");
    state.webPageFlag[4] = true;
    return {WindowAfter::Close, clicks, cost};
}

}  // namespace quarnel
