#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/window_id.h"

namespace quarnel {

// The five ways to bring a finished product to the players, in the order the
// distribution window lists them.
enum class DistributionMethod { Adware = 0, Freeware = 1, Shareware = 2, Retail = 3, PublicDomain = 4 };

constexpr int kDistributionMethods = 5;

// "Adware", "Freeware", "Shareware", "Sell It In A Store", "Public Domain".
const std::array<std::string, kDistributionMethods>& distributionMethodNames();

// The five sites or stores offered for a method, each as "name - tagline".
const std::array<std::string, 5>& distributionSites(DistributionMethod method);

// Only a store sells the product in a box.
bool boxAllowed(DistributionMethod method);

// One finished product as the window lists it. The copies are taken when the
// window opens and are not refreshed while it stays open.
struct DistributionEntry {
    int entrySlot = 0;       // its project slot
    std::string entryName;   // its name
    double entryRating = 0;  // its rating on a ten-point scale
    double entryDemand = 0;  // its demand when the window opened
};

// A product's rating on a ten-point scale: the quality up to 10; above that
// the quality rounded (halves to even) and halved, the remainder dropped.
double productRating(const Maybe& quality);

// Every product that is finished, named and not yet distributed, slot by slot.
std::vector<DistributionEntry> distributableProducts(const GameState& state);

// What the player has chosen in the window.
struct DistributionChoice {
    std::optional<DistributionMethod> method;  // nothing when no method is chosen
    std::optional<int> product;                // position in the product list
    std::string siteEntry;                     // the whole text of the chosen site or store, or ""
    std::optional<int> sitePosition;           // its position in the site list
    std::string priceText;                     // what was typed as the price
};

inline const std::string kDistributionError =
    "An error has occurred. Please check that all the necessary fields are filled in.";
inline const std::string kNoSharewareListingLeft =
    "No shareware site can take another listing: every one of the 201 shareware listings is in use. "
    "Your software has not been distributed.";

// The player's choice of price: a number that is not negative. Anything else
// (blank, not a number, below zero) is refused.
std::optional<double> distributionPrice(const std::string& priceText);

// Distributes the chosen product by the chosen method, asking and telling the
// player through the dialogs, and says whether the window should close.
WindowAfter distribute(GameState& state, Dialogs& dialogs, const std::vector<DistributionEntry>& entries,
                       const DistributionChoice& choice);

// The adware payment: marketing skill x (rating x 1000 + half the rounded demand x 150).
double adwareAmount(int marketingSkill, double rating, double demand);

}  // namespace quarnel
