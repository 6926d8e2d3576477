#pragma once

// "Get A Web Account": the nine hosting providers and signing up with one.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/dialogs.h"
#include "state/game_state.h"

namespace quarnel {

struct WebProvider {
    std::string_view listText;  // its entry in the provider list
    bool ssl = false;
    bool cgi = false;
    double spaceMB = 0;
    double visitors = 0;      // daily visitors of a new site
    double monthlyPrice = 0;  // added to the monthly costs; 0 for the free ones
    std::string description;  // shown when the provider is chosen
};

// The nine providers, in list order.
std::span<const WebProvider> webProviders();

// What the description label shows before a provider is chosen.
inline const std::string kNoProviderDescription = "Description:";

// The description of the provider at a list position, or "Description:" for none.
std::string providerDescription(std::optional<int> provider);

inline const std::string kWebSpaceThanks = "Thank you for getting web space, you'll be glad you did!";

// "OK": takes the account of the chosen provider (with none chosen nothing
// changes) and thanks the player. The window then opens the web products
// window afresh and closes.
void signUpForWeb(GameState& state, Dialogs& dialogs, std::optional<int> provider);

}  // namespace quarnel
