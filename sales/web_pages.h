#pragma once

// "Make Web Products": company pages, product pages and demos on the web space.

#include <optional>
#include <string>
#include <vector>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/window_id.h"

namespace quarnel {

// The six company pages, in the order of the page list; product pages follow them.
enum class CompanyPage { Home = 0, Advertising = 1, ContactUs = 2, Affiliate = 3, Faq = 4, CompanyInfo = 5 };

constexpr int kCompanyPages = 6;

// One entry of the page or demo list. A company page has no slot.
struct WebListEntry {
    std::string text;
    std::optional<int> slot;  // the project slot of a product page or demo
};

// The two lists of the window, built when it opens.
struct WebProductsLists {
    std::vector<WebListEntry> pages;
    std::vector<WebListEntry> demos;
};

// Without web space both lists stay empty (the web account window opens
// instead); otherwise the six company pages, then one page and one demo per
// named project slot, each showing the trimmed name.
WebProductsLists webProductsLists(const GameState& state);

struct WebProductsResult {
    WindowAfter after = WindowAfter::Close;
    std::optional<WindowId> open;  // the window the page leads on to, opened before this one closes
};

// What the player has chosen, by list position.
struct WebProductsOrder {
    std::optional<int> page;
    std::optional<int> demo;
};

inline const std::string kNoExeSupport = "You do not have EXE support for a demo.";

// "Done": makes the chosen demo, then the chosen page if it fits in the web
// space. A page that does not fit keeps the window open; the demo stays made.
WebProductsResult makeWebProducts(GameState& state, Dialogs& dialogs, const WebProductsLists& lists,
                                  const WebProductsOrder& order);

}  // namespace quarnel
