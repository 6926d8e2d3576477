#pragma once

// "Advertising Page": selling banner space on the company's own site.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/window_id.h"

namespace quarnel {

// The three kinds of advertising space, each with its own list and CPM field.
enum class AdSpace { Banner = 0, SmallBanner = 1, SmallButton = 2 };

constexpr int kAdSpaces = 3;
constexpr int kAdPlacements = 3;  // entries in each placement list

// The entries of a placement list ("Add Banner Placement - Top", ...).
const std::array<std::string_view, kAdPlacements>& adPlacements(AdSpace space);

// A placement chosen in one of the lists.
struct AdPlacement {
    AdSpace space = AdSpace::Banner;
    int position = 0;  // 0 to 2 in its list
};

// The fair price per thousand displays for the site's daily visitors, by
// whole-number division; 0 without a placement.
double fairCpm(std::optional<AdPlacement> placement, double siteVisitors);

// What the player has set in the window: the chosen position of each list
// (nothing when none) and the text of each CPM field.
struct AdvertisingOrder {
    std::array<std::optional<int>, kAdSpaces> placement;
    std::array<std::string, kAdSpaces> cpmText;
};

// The placement that is searched: a banner always comes first, then a small
// banner, then a small button. Nothing when no list has a choice.
std::optional<AdPlacement> searchedPlacement(const AdvertisingOrder& order);

struct AdvertisingResult {
    WindowAfter after = WindowAfter::Stay;
    std::optional<int> advertiserCount;  // set when advertisers were found
};

inline const std::string kNeedHomePage = "You need at least a home page to advertise on!";
inline const std::string kCpmTooHigh = "No advertisers were found. Try lowering the price.";
inline const std::string kCpmNotANumber =
    "Please type the cost per 1000 displays as a number, for example 2.";

// "OK, Seek Advertisers": looks for advertisers at the player's price; those
// the player accepts pay the site's monthly advertising revenue.
AdvertisingResult seekAdvertisers(GameState& state, Dialogs& dialogs, Random& random,
                                  const AdvertisingOrder& order);

}  // namespace quarnel
