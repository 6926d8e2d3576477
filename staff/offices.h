#pragma once

// Offices: the four kinds the office company installs, their prices, and the
// order window's processing. Staff are hired into vacant offices.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/window_id.h"

namespace quarnel {

enum class OfficeKind { Great, Good, Fair, Worst };

struct OfficeKindInfo {
    OfficeKind kind;
    std::string_view checkBox;  // the tick box, with its caption
    std::string_view caption;
    std::string_view quantityBox;
    std::string_view alreadyLabel;  // shows alreadyText and the vacant offices of the kind
    std::string_view alreadyText;
    double price;
    std::string_view statementText;  // followed by the cost and ")"
    std::string_view name;           // the kind in messages: "great", "fairly good", ...
};

// The four kinds in the order of the window, top to bottom.
std::span<const OfficeKindInfo> officeKinds();
const OfficeKindInfo& officeKind(OfficeKind kind);

int& vacantOffices(GameState& state, OfficeKind kind);
int vacantOffices(const GameState& state, OfficeKind kind);

// "Already own: 3"
std::string alreadyText(const GameState& state, OfficeKind kind);

inline const std::string kCannotAffordOffices = "You cannot afford your order. Please refine it.";
inline const std::string kThankYouForOrder = "Thank you for your order!";

// The message for a quantity box that does not hold a whole number of 0 or more.
std::string badQuantityMessage(OfficeKind kind);

// The message for an order that would leave more than kMostOfOneKind vacant
// offices of the kind.
std::string tooManyOfficesMessage(OfficeKind kind);

// One line of the order form: its tick and what its quantity box holds.
struct OfficeRequest {
    bool ticked = false;
    std::string quantity = "1";
};

// Indexed by OfficeKind.
using OfficeOrder = std::array<OfficeRequest, 4>;

// "Order The Offices": the ticked kinds are bought from the worst up to the
// great. A kind the cash cannot pay for, whose quantity is not a whole number
// of 0 or more, or that would pass kMostOfOneKind vacant offices, stops the
// order there with a message and the window
// stays open; the kinds bought before it stay bought. Otherwise the player is
// thanked and the window closes.
WindowAfter buyOffices(GameState& state, Dialogs& dialogs, const OfficeOrder& order);

}  // namespace quarnel
