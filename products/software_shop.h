#pragma once

// The business software shop "Zevuvuva Veva VezUvarO": the tools the company
// buys to make its own software.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/window_id.h"

namespace quarnel {

// The shop's four lines, in the order of the window.
enum class ToolLine { Programming, Art, Sound, Security };

// One entry of a line's list. `value` is the quality bonus of a programming,
// art or sound tool, and the virus protection in percent of a detector.
struct ShopItem {
    std::string_view listText;
    std::string_view toolName;  // the name stored in the game state
    int value;
    int time;  // programming tools only: days added to every product's making time
    int price;
    std::string_view description;  // shown word for word, blanks and quotes included
};

// The entries of a line, in list order.
std::span<const ShopItem> shopItems(ToolLine line);

// The entry of the line's list that the company owns now, if any: its tool
// of that line is one the shop sells (by name and value; a tool the company
// made itself is none of them).
std::optional<int> ownedItem(const GameState& state, ToolLine line);

// An entry's text in the shop's list: the tool's list text, with " (owned)"
// after the tool the company owns now.
std::string shopListText(const GameState& state, ToolLine line, int index);

// " Software Purchase: ($<price>)"
std::string purchaseStatementLine(const ShopItem& item);

inline const std::string kNeedProgrammingFirst = "Sorry, you need to buy programming software first.";
inline const std::string kThankYouForPurchasing =
    "Thank you for purchasing software from Zevuvuva Veva VezUvarO";

// A line's buy button with `selected` the list's selection (nothing = none).
// There is no check against the cash: a purchase may leave it below zero.
// The window closes unless art is refused for want of programming software.
WindowAfter buySoftware(GameState& state, Dialogs& dialogs, ToolLine line, std::optional<int> selected);

}  // namespace quarnel
