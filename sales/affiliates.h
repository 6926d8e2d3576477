#pragma once

// "Find Affiliates": links on other sites that bring clicks to every product.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/window_id.h"

namespace quarnel {

// How affiliates are paid, in the order of the method list.
enum class AffiliatePay { PerClick = 0, Commission = 1 };

// "Pay per click-through", "Commission".
const std::array<std::string_view, 2>& affiliatePayNames();

// Which field a method reads: per click the payment field, otherwise the
// commission field (also before any method is chosen, as the fields start).
bool paymentFieldEnabled(std::optional<AffiliatePay> method);

struct AffiliateOrder {
    std::optional<AffiliatePay> method;
    std::string paymentText;     // dollars per click
    std::string commissionText;  // percent of each order; a trailing "%" is allowed
};

inline const std::string kBadPayment =
    "Please type the payment per click as a number of 0 or more, for example 0.02.";
inline const std::string kBadCommission =
    "Please type the commission as a percent of 0 or more, for example 10.";

struct AffiliateResult {
    WindowAfter after = WindowAfter::Stay;
    double clicks = 0;
    double cost = 0;
};

// "OK, find sites!": the affiliates bring clicks to every named product and are
// paid at once, per click or by commission on the orders they bring.
AffiliateResult findAffiliates(GameState& state, Dialogs& dialogs, Random& random,
                               const AffiliateOrder& order);

}  // namespace quarnel
