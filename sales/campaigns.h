#pragma once

// "Market Product/Co.": advertising campaigns that set a product's demand.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/window_id.h"

namespace quarnel {

// The advertising methods, in the order of the method list.
enum class CampaignMethod {
    WebBanners = 0,
    WebButtons = 1,
    AgencyBanners = 2,
    AgencyButtons = 3,
    BannerExchange = 4,
    ButtonExchange = 5,
    Television = 6,
    Radio = 7,
};

constexpr int kCampaignMethods = 8;

// How an offer's cost is drawn: unit x (Int(steps x r) + first), at most `highest`.
// An offer with no steps costs unit x first and draws nothing.
struct CampaignCost {
    double unit = 0;
    int steps = 0;
    int first = 1;
    double highest = 0;  // 0: no limit
};

// One specific offer of a method.
struct CampaignOffer {
    std::string_view specific;  // its entry in the specifics list
    CampaignCost cost;
    double demandBase = 0;          // the demand a campaign sets is Int(r x skill x base)
    std::string_view fixedCaption;  // the cost label of television and radio offers
};

// The method list's texts.
std::span<const std::string_view> campaignMethodNames();

// The specific offers of a method, in list order.
std::span<const CampaignOffer> campaignOffers(CampaignMethod method);

// A method and one of its specifics.
struct CampaignChoice {
    CampaignMethod method = CampaignMethod::WebBanners;
    int specific = 0;
};

// The offer chosen, or nothing when the specific is not one of the method's.
const CampaignOffer* campaignOffer(const CampaignChoice& choice);

// A fresh cost for the offer; one draw for a drawn cost, none for a fixed one.
double drawCampaignCost(const CampaignOffer& offer, Random& random);

// The cost label: "Cost:" before any offer, "Cost: $7000", or the offer's fixed caption.
std::string campaignCostCaption(const CampaignOffer* offer, const Maybe& cost);

// One entry of the list of things to market.
struct CampaignProduct {
    int campaignSlot = 0;  // its project slot
    std::string text;      // "Market <name>"
};

// Every project slot that holds a name, finished or not, distributed or not.
std::vector<CampaignProduct> marketableProducts(const GameState& state);

// What the player has chosen when pressing "Get it!".
struct CampaignOrder {
    std::optional<int> campaignSlot;       // the product chosen, by its project slot
    std::optional<CampaignChoice> choice;  // nothing when no specific is chosen
    Maybe campaignCost;                    // the cost last drawn; empty until an offer was chosen
};

inline const std::string kCampaignTooDear = "I'm sorry, you can't afford that advertising campaign.";
inline const std::string kCampaignNeedsProduct = "Please choose what you want to market.";

// "Get it!": pays the campaign and sets the product's demand from the marketing
// skill and the offer's demand base. Without a specific nothing is bought.
WindowAfter buyCampaign(GameState& state, Dialogs& dialogs, Random& random, const CampaignOrder& order);

}  // namespace quarnel
