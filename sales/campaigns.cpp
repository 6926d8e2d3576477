/*
 * Holds the fixed tables of advertising methods and their offers, and the rules that price an
 * offer and buy a campaign. A window lists campaignMethodNames and fills its specifics from
 * campaignOffers. drawCampaignCost prices the chosen offer and campaignCostCaption labels it.
 * buyCampaign then charges that earlier drawn cost and sets one product's demand. An offer's
 * CampaignCost is either a fixed price or a drawn one, and its demandBase scales the demand a
 * purchase sets.
 */
#include "sales/campaigns.h"

#include <algorithm>
#include <array>

#include "state/numbers.h"

namespace quarnel {

namespace {

// The order must follow CampaignMethod, because windows cast a list index straight to the enum.
constexpr std::string_view kMethodNames[kCampaignMethods] = {
    "Advertise On A Web Page - Banners", "Advertise On A Web Page - Buttons",
    "Sign Up With An Agency - Banners",  "Sign Up With An Agency - Buttons",
    "Join A Banner Exchange Network",    "Join A Button Exchange Network",
    "Purchase T.V. Commercial Space",    "Purchase Radio Commercial Space",
};

constexpr std::string_view kHigh = "Advertise On A Highly Trafficked Site";
constexpr std::string_view kMediumHigh = "Advertise On A Medium To Highly Trafficked Site";
constexpr std::string_view kMedium = "Advertise On A Medium Trafficked Site";
constexpr std::string_view kLowMedium = "Advertise On A Low To Medium Trafficked Site";
constexpr std::string_view kLow = "Advertise On A Lowly Trafficked Site";

// With steps 0, drawCampaignCost returns unit x first, here dollars x 1, and takes no random draw.
constexpr CampaignCost fixedCost(double dollars) {
    return {dollars, 0, 1, 0};
}

// The busiest sites would draw more than they are worth: their cost is held
// at the limit, so the label and the charge always agree.
constexpr CampaignOffer kWebBanners[] = {
    {kHigh, {1000, 10, 5, 10000}, 1500, ""}, {kMediumHigh, {1000, 9, 4, 10000}, 1000, ""},
    {kMedium, {1000, 7, 3, 0}, 800, ""},     {kLowMedium, {1000, 5, 2, 0}, 460, ""},
    {kLow, {1000, 3, 1, 0}, 300, ""},
};

// For example, the busiest button site draws 1000 x (Int(5r)+2), from 2000 to 6000, and is capped
// at 5000. The low-to-medium site draws 750 x (Int(3r)+1), from 750 to 2250.
constexpr CampaignOffer kWebButtons[] = {
    {kHigh, {1000, 5, 2, 5000}, 400, ""}, {kMediumHigh, {1000, 4, 2, 0}, 350, ""},
    {kMedium, {1000, 3, 1, 0}, 300, ""},  {kLowMedium, {750, 3, 1, 0}, 200, ""},
    {kLow, {500, 2, 1, 0}, 100, ""},
};

// The first two agencies charge a fixed price. The last one draws 1000 x (Int(3r)+1), from 1000 to
// 3000, with no cap.
constexpr CampaignOffer kAgencyBanners[] = {
    {"Use SalesMan - Rating: 5/5", fixedCost(50000), 20000, ""},
    {"Use Banneriffic - Rating: 3/5", fixedCost(30000), 12500, ""},
    {"Use Webanner - Rating: 1/5", {1000, 3, 1, 0}, 6000, ""},
};

constexpr CampaignOffer kAgencyButtons[] = {
    {"Use ClickThrough - Rating: 5/5", fixedCost(25000), 7500, ""},
    {"Use SalesMan Buttons - Rating: 3/5", fixedCost(15000), 4500, ""},
    {"Use Rates - Rating: 1/5", {1000, 3, 1, 0}, 1500, ""},
};

// A cost of 0 still goes through buyCampaign's cash check and still sets demand from the offer's
// demand base.
constexpr CampaignOffer kBannerExchange[] = {
    {"Use B-change - Rating: 5/5", fixedCost(20000), 10000, ""},
    {"Use Bannerotator - Rating: 2/5", fixedCost(12000), 6000, ""},
    {"Use Clicks-Infinite - Rating: 1/5", fixedCost(0), 1000, ""},
};

constexpr CampaignOffer kButtonExchange[] = {
    {"Use Button Xchange - Rating: 5/5", fixedCost(10000), 4000, ""},
    {"Use Button Rotator - Rating: 3/5", fixedCost(6000), 1500, ""},
    {"Use Small Clicks - Rating: 2/5", fixedCost(100), 800, ""},
};

// These offers have a fixed caption, so the label shows it instead of the number drawn. Each
// caption states the same amount as its fixedCost.
constexpr CampaignOffer kTelevision[] = {
    {"Advertise On The Soft Bowl (Football)", fixedCost(2700000), 10000000, "Cost: $2,700,000"},
    {"Advertise On Prime-time", fixedCost(1400000), 6000000, "Cost: $1,400,000"},
    {"Advertise On A Soap Opera", fixedCost(1000000), 4000000, "Cost: $1,000,000"},
    {"Advertise At Midnight", fixedCost(500000), 500000, "Cost: $500,000"},
};

constexpr CampaignOffer kRadio[] = {
    {"Advertise On Rock 90's", fixedCost(700000), 800000, "Cost: $700,000"},
    {"Advertise On Hip 90.7", fixedCost(500000), 500000, "Cost: $500,000"},
    {"Advertise On Country 100.5", fixedCost(200000), 300000, "Cost: $200,000"},
    {"Advertise On A Weather Station", fixedCost(50000), 90000, "Cost: $50,000"},
};

}  // namespace

// The span covers all kCampaignMethods names in list order.
std::span<const std::string_view> campaignMethodNames() {
    return kMethodNames;
}

std::span<const CampaignOffer> campaignOffers(CampaignMethod method) {
    switch (method) {
        case CampaignMethod::WebBanners: return kWebBanners;
        case CampaignMethod::WebButtons: return kWebButtons;
        case CampaignMethod::AgencyBanners: return kAgencyBanners;
        case CampaignMethod::AgencyButtons: return kAgencyButtons;
        case CampaignMethod::BannerExchange: return kBannerExchange;
        case CampaignMethod::ButtonExchange: return kButtonExchange;
        case CampaignMethod::Television: return kTelevision;
        case CampaignMethod::Radio: return kRadio;
    }
    // Reached only for a value outside the enum. The empty span makes campaignOffer return nullptr
    // for any specific.
    return {};
}

// The specific is checked against this method's own offers. For example, Television with specific
// 4 gives nullptr because it has only four offers.
const CampaignOffer* campaignOffer(const CampaignChoice& choice) {
    const auto offers = campaignOffers(choice.method);
    if (choice.specific < 0 || choice.specific >= static_cast<int>(offers.size())) return nullptr;
    return &offers[choice.specific];
}

// For example, a highly trafficked banner site with r = 0.75 gives Int(7.5) = 7, plus 5, times
// 1000, which is 12000, capped to 10000.
double drawCampaignCost(const CampaignOffer& offer, Random& random) {
    const CampaignCost& c = offer.cost;
    // A fixed cost returns before any draw, so the random source does not advance.
    if (c.steps == 0) return c.unit * c.first;
    const double cost = c.unit * (intFloor(c.steps * random.next()) + c.first);
    return c.highest > 0 ? std::min(cost, c.highest) : cost;
}

// A fixed caption takes precedence over the drawn cost, even when a cost is present.
std::string campaignCostCaption(const CampaignOffer* offer, const Maybe& cost) {
    if (!offer) return "Cost:";
    if (!offer->fixedCaption.empty()) return std::string(offer->fixedCaption);
    return "Cost: $" + cost.text();
}

// The slot index is kept with each entry so a list position maps back to its project slot. A name
// only needs to be non-empty; it is not trimmed.
std::vector<CampaignProduct> marketableProducts(const GameState& state) {
    std::vector<CampaignProduct> products;
    for (int i = 0; i < kProjectSlots; ++i)
        if (!state.projName[i].empty()) products.push_back({i, "Market " + state.projName[i]});
    return products;
}

// The checks run in order: cash, then specific, then product. So the cash warning can appear
// before anything else is checked.
WindowAfter buyCampaign(GameState& state, Dialogs& dialogs, Random& random, const CampaignOrder& order) {
    // This is the cost drawn when the specific was chosen; no new draw happens here.
    const double cost = order.campaignCost.num();
    // Because the test is cash minus cost below zero, a free offer is also refused when cash is
    // already negative.
    if (state.cash.value() - cost < 0) {
        dialogs.message(kCampaignTooDear, MessageIcon::Warning);
        return WindowAfter::Stay;
    }
    // With no specific chosen, the window closes without charging or showing a message.
    if (!order.choice) return WindowAfter::Close;
    const CampaignOffer* offer = campaignOffer(*order.choice);
    if (!offer) return WindowAfter::Close;
    // Only a product slot inside the project range counts as a choice; otherwise the window stays
    // with a warning.
    const bool productChosen =
        order.campaignSlot && *order.campaignSlot >= 0 && *order.campaignSlot < kProjectSlots;
    if (!productChosen) {
        dialogs.message(kCampaignNeedsProduct, MessageIcon::Warning);
        return WindowAfter::Stay;
    }

    // The campaign sets the demand afresh: it can lower it, and skill 0 clears it.
    const double skill = state.options.marketingSkill;
    // For example, skill 3, a demand base of 1500 and r = 0.5 give Int(2250) = 2250, which
    // replaces the previous demand.
    state.projDemand[*order.campaignSlot] = intFloor(random.next() * skill * offer->demandBase);
    state.cash.add(-cost);
    dialogs.message("Thank you for purchasing advertising space!");
    // The cost is recorded in the statement only after cash has been taken.
    appendStatement(state, " Advertising: " + plainNumber(cost));
    return WindowAfter::Close;
}

}  // namespace quarnel
