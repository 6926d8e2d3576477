/*
 * Holds the four office kinds and the order processing. kKinds is indexed by OfficeKind, so
 * officeKind and the window's arrays use the enum value directly. buyOffices walks the ticked
 * kinds from cheapest to dearest. For each kind it validates the quantity, checks the vacancy
 * limit and cash, then records the statement line, takes the cash and adds the offices. The vacant
 * counts live in GameState and are reached through vacantOffices.
 */
#include "staff/offices.h"

#include <cmath>
#include <optional>

#include "state/numbers.h"

namespace quarnel {

namespace {

// The entries must stay in enum order (Great, Good, Fair, Worst), because officeKind indexes this
// table by the enum value.
constexpr OfficeKindInfo kKinds[] = {
    {OfficeKind::Great, "chkgreatoffices", "I want a great office. Productivity: +3    Cost: $9000",
     "txtquantity4", "lblowngreat", "Already own: ", 9000, "Great Office Purchases: (", "great"},
    {OfficeKind::Good, "chkOK", "I want a good office. Productivity: +1   Cost: $6000", "txtquantity3",
     "lblowngood", "Already have: ", 6000, "Good Office Purchases: (", "good"},
    {OfficeKind::Fair, "chksecondlousy",
     "I want a cheap but fairly good office. Productivity: Neutral   Cost: $4500", "txtquantity2",
     "lblownfairlygood", "Already own: ", 4500, "Fairly Good Office Purchases: (", "fairly good"},
    {OfficeKind::Worst, "chklousyoffice", "I want the worst office. Productivity: -1   Cost: $3000",
     "txtquantity", "lblownworst", "Already have: ", 3000, "Lousy Office Purchases: (", "worst"},
};

// The order is worked from the cheapest kind up.
constexpr OfficeKind kProcessingOrder[] = {OfficeKind::Worst, OfficeKind::Fair, OfficeKind::Good,
                                           OfficeKind::Great};

// A whole number of offices, 0 or more, or nothing.
std::optional<double> officeQuantity(const std::string& text) {
    const std::optional<double> q = parseNumber(text);
    // "3" gives 3; "2.5", "-1" or text that does not parse gives nothing.
    if (!q || *q < 0 || *q != std::floor(*q)) return std::nullopt;
    return q;
}

}  // namespace

std::span<const OfficeKindInfo> officeKinds() {
    return kKinds;
}

const OfficeKindInfo& officeKind(OfficeKind kind) {
    return kKinds[static_cast<int>(kind)];
}

int& vacantOffices(GameState& state, OfficeKind kind) {
    switch (kind) {
        case OfficeKind::Great: return state.officesGreat;
        case OfficeKind::Good: return state.officesGood;
        case OfficeKind::Fair: return state.officesFair;
        // Worst leaves the switch, so it, and any value outside the listed cases, lands on
        // officesWorst.
        case OfficeKind::Worst: break;
    }
    return state.officesWorst;
}

int vacantOffices(const GameState& state, OfficeKind kind) {
    // Reuses the non-const overload only to read the count.
    return vacantOffices(const_cast<GameState&>(state), kind);
}

std::string alreadyText(const GameState& state, OfficeKind kind) {
    return std::string(officeKind(kind).alreadyText) + plainNumber(vacantOffices(state, kind));
}

std::string badQuantityMessage(OfficeKind kind) {
    return "Please enter the number of " + std::string(officeKind(kind).name) +
           " offices you want as a whole number, 0 or more. Nothing more has been ordered.";
}

std::string tooManyOfficesMessage(OfficeKind kind) {
    return "You cannot have more than " + plainNumber(kMostOfOneKind) + " vacant " +
           std::string(officeKind(kind).name) + " offices. Nothing more has been ordered.";
}

WindowAfter buyOffices(GameState& state, Dialogs& dialogs, const OfficeOrder& order) {
    // The order array is indexed by OfficeKind, and this array only sets the order in which kinds
    // are worked.
    for (const OfficeKind kind : kProcessingOrder) {
        const OfficeRequest& request = order[static_cast<int>(kind)];
        // An unticked kind is skipped without its quantity box being read, so bad text there stops
        // nothing.
        if (!request.ticked) continue;
        const OfficeKindInfo& info = officeKind(kind);

        const std::optional<double> quantity = officeQuantity(request.quantity);
        if (!quantity) {
            dialogs.message(badQuantityMessage(kind));
            return WindowAfter::Stay;
        }
        // Written as a difference from the limit: with 3 vacant, at most kMostOfOneKind minus 3
        // more are accepted.
        if (*quantity > kMostOfOneKind - vacantOffices(state, kind)) {
            dialogs.message(tooManyOfficesMessage(kind));
            return WindowAfter::Stay;
        }
        // For example, 2 good offices cost 2 × 6000 = 12000, and the statement gets "Good Office
        // Purchases: (12000)".
        const double cost = *quantity * info.price;
        // Cash equal to the cost is accepted and leaves 0.
        if (state.cash.value() - cost < 0) {
            dialogs.message(kCannotAffordOffices);
            return WindowAfter::Stay;
        }
        // A ticked kind with quantity 0 passes every check and still adds a statement line for 0.
        appendStatement(state, std::string(info.statementText) + plainNumber(cost) + ")");
        state.cash.add(-cost);
        vacantOffices(state, kind) += static_cast<int>(*quantity);
    }
    // Reached also when nothing was ticked, and then nothing is bought.
    dialogs.message(kThankYouForOrder);
    return WindowAfter::Close;
}

}  // namespace quarnel
