/*
 * Exercises marketing campaigns: the eight methods and their offers, the cost an offer draws from
 * a random source, the cost caption, the list of marketable products and buyCampaign. kOfferRows
 * restates every offer with its cost range and demand base, and the catalogue is compared against
 * it. A purchase pays the cost, shows a thank-you dialog, appends an advertising line to the
 * statement and replaces the product's demand with floor(draw × marketing skill × base). Refusals
 * leave cash, demand, statement and the draw count untouched.
 */
#include "sales/campaigns.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;

namespace {

// The largest draw short of one reaches the top of each range without a draw ever equalling one.
constexpr double kAlmostOne = 0.999999999;

// One offer as expected from the catalogue; demandBase times the draw times the skill, truncated,
// is the demand a purchase sets.
struct OfferRow {
    CampaignMethod method;
    int specific;
    const char* text;
    double lowest, highest;  // cost for the smallest and the largest draw
    double demandBase;
};

// Every offer of the game, in list order.
const OfferRow kOfferRows[] = {
    {CampaignMethod::WebBanners, 0, "Advertise On A Highly Trafficked Site", 5000, 10000, 1500},
    {CampaignMethod::WebBanners, 1, "Advertise On A Medium To Highly Trafficked Site", 4000, 10000, 1000},
    {CampaignMethod::WebBanners, 2, "Advertise On A Medium Trafficked Site", 3000, 9000, 800},
    {CampaignMethod::WebBanners, 3, "Advertise On A Low To Medium Trafficked Site", 2000, 6000, 460},
    {CampaignMethod::WebBanners, 4, "Advertise On A Lowly Trafficked Site", 1000, 3000, 300},
    {CampaignMethod::WebButtons, 0, "Advertise On A Highly Trafficked Site", 2000, 5000, 400},
    {CampaignMethod::WebButtons, 1, "Advertise On A Medium To Highly Trafficked Site", 2000, 5000, 350},
    {CampaignMethod::WebButtons, 2, "Advertise On A Medium Trafficked Site", 1000, 3000, 300},
    {CampaignMethod::WebButtons, 3, "Advertise On A Low To Medium Trafficked Site", 750, 2250, 200},
    {CampaignMethod::WebButtons, 4, "Advertise On A Lowly Trafficked Site", 500, 1000, 100},
    {CampaignMethod::AgencyBanners, 0, "Use SalesMan - Rating: 5/5", 50000, 50000, 20000},
    {CampaignMethod::AgencyBanners, 1, "Use Banneriffic - Rating: 3/5", 30000, 30000, 12500},
    {CampaignMethod::AgencyBanners, 2, "Use Webanner - Rating: 1/5", 1000, 3000, 6000},
    {CampaignMethod::AgencyButtons, 0, "Use ClickThrough - Rating: 5/5", 25000, 25000, 7500},
    {CampaignMethod::AgencyButtons, 1, "Use SalesMan Buttons - Rating: 3/5", 15000, 15000, 4500},
    {CampaignMethod::AgencyButtons, 2, "Use Rates - Rating: 1/5", 1000, 3000, 1500},
    {CampaignMethod::BannerExchange, 0, "Use B-change - Rating: 5/5", 20000, 20000, 10000},
    {CampaignMethod::BannerExchange, 1, "Use Bannerotator - Rating: 2/5", 12000, 12000, 6000},
    {CampaignMethod::BannerExchange, 2, "Use Clicks-Infinite - Rating: 1/5", 0, 0, 1000},
    {CampaignMethod::ButtonExchange, 0, "Use Button Xchange - Rating: 5/5", 10000, 10000, 4000},
    {CampaignMethod::ButtonExchange, 1, "Use Button Rotator - Rating: 3/5", 6000, 6000, 1500},
    {CampaignMethod::ButtonExchange, 2, "Use Small Clicks - Rating: 2/5", 100, 100, 800},
    {CampaignMethod::Television, 0, "Advertise On The Soft Bowl (Football)", 2700000, 2700000, 10000000},
    {CampaignMethod::Television, 1, "Advertise On Prime-time", 1400000, 1400000, 6000000},
    {CampaignMethod::Television, 2, "Advertise On A Soap Opera", 1000000, 1000000, 4000000},
    {CampaignMethod::Television, 3, "Advertise At Midnight", 500000, 500000, 500000},
    {CampaignMethod::Radio, 0, "Advertise On Rock 90's", 700000, 700000, 800000},
    {CampaignMethod::Radio, 1, "Advertise On Hip 90.7", 500000, 500000, 500000},
    {CampaignMethod::Radio, 2, "Advertise On Country 100.5", 200000, 200000, 300000},
    {CampaignMethod::Radio, 3, "Advertise On A Weather Station", 50000, 50000, 90000},
};

// A game with one product, Ledgerly, in slot 4 and marketing skill 5; order() aims at slot 4 by
// default, so the tests read projDemand[4].
GameState gameWithProduct(double cash, double demand = 0) {
    GameState s;
    s.cash.set(cash);
    s.options.marketingSkill = 5;
    s.projName[4] = "Ledgerly";
    s.projDemand[4] = demand;
    return s;
}

// Builds what buyCampaign takes: the product slot, the method and specific, and the cost already
// drawn, which may be empty.
CampaignOrder order(CampaignMethod method, int specific, Maybe cost, std::optional<int> slot = 4) {
    return {slot, CampaignChoice{method, specific}, cost};
}

}  // namespace

TEST(CampaignOffers, MethodsAndSpecificsInListOrder) {
    const auto methods = campaignMethodNames();
    ASSERT_EQ(methods.size(), 8u);
    EXPECT_EQ(methods[0], "Advertise On A Web Page - Banners");
    EXPECT_EQ(methods[5], "Join A Button Exchange Network");
    EXPECT_EQ(methods[7], "Purchase Radio Commercial Space");

    std::size_t offers = 0;
    for (int m = 0; m < kCampaignMethods; ++m)
        offers += campaignOffers(static_cast<CampaignMethod>(m)).size();
    // The eight methods together hold exactly the thirty rows of kOfferRows, so the table can
    // neither miss nor add an offer.
    EXPECT_EQ(offers, std::size(kOfferRows));
    for (const auto& row : kOfferRows) {
        const CampaignOffer* offer = campaignOffer({row.method, row.specific});
        ASSERT_NE(offer, nullptr) << row.text;
        EXPECT_EQ(offer->specific, row.text);
    }
    // A specific past the end of a method's list, or below zero, finds no offer.
    EXPECT_EQ(campaignOffer({CampaignMethod::Radio, 4}), nullptr);
    EXPECT_EQ(campaignOffer({CampaignMethod::WebBanners, -1}), nullptr);
}

TEST(CampaignOffers, CostRangeOfEveryOffer) {
    for (const auto& row : kOfferRows) {
        const CampaignOffer& offer = *campaignOffer({row.method, row.specific});
        // A draw of 0 must give the lowest cost and kAlmostOne the highest.
        ScriptedRandom low{0.0};
        ScriptedRandom high{kAlmostOne};
        EXPECT_EQ(drawCampaignCost(offer, low), row.lowest) << row.text;
        EXPECT_EQ(drawCampaignCost(offer, high), row.highest) << row.text;
        // A fixed cost takes no draw.
        EXPECT_EQ(low.drawn, row.lowest == row.highest ? 0 : 1) << row.text;
    }
}

// The case comments give the raw draw behind each r. For the top web banner offer, r 0.5 draws 10
// and costs 10000. Draws 11 and 14 would pass the highest cost and are held at the same 10000.
TEST(CampaignOffers, DrawsAboveTheLimitAreHeldAtIt) {
    const struct {
        CampaignMethod method;
        int specific;
        double r, cost;
    } cases[] = {
        {CampaignMethod::WebBanners, 0, 0.5, 10000},  // draw 10: at the limit
        {CampaignMethod::WebBanners, 0, 0.49, 9000},  {CampaignMethod::WebBanners, 0, 0.6, 10000},  // draw 11
        {CampaignMethod::WebBanners, 0, 0.95, 10000},                                               // draw 14
        {CampaignMethod::WebBanners, 1, 0.7, 10000},                                                // draw 10
        {CampaignMethod::WebBanners, 1, 0.8, 10000},                                                // draw 11
        {CampaignMethod::WebBanners, 1, 0.6, 9000},   {CampaignMethod::WebButtons, 0, 0.6, 5000},   // draw 5
        {CampaignMethod::WebButtons, 0, 0.85, 5000},                                                // draw 6
        {CampaignMethod::WebButtons, 0, 0.55, 4000},
    };
    for (const auto& c : cases) {
        ScriptedRandom random{c.r};
        const CampaignOffer* offer = campaignOffer({c.method, c.specific});
        const double cost = drawCampaignCost(*offer, random);
        EXPECT_EQ(cost, c.cost) << static_cast<int>(c.method) << "/" << c.specific << " r " << c.r;
        // Costs up to 10000 print as plain digits after "Cost: $".
        EXPECT_EQ(campaignCostCaption(offer, cost), "Cost: $" + std::to_string(static_cast<int>(c.cost)));
    }
}

TEST(CampaignOffers, CostLabel) {
    const auto* banner = campaignOffer({CampaignMethod::WebBanners, 2});
    const auto* free = campaignOffer({CampaignMethod::BannerExchange, 2});
    const auto* cheapButtons = campaignOffer({CampaignMethod::WebButtons, 3});
    // With no offer and no cost, the caption is only the label.
    EXPECT_EQ(campaignCostCaption(nullptr, Maybe()), "Cost:");
    EXPECT_EQ(campaignCostCaption(banner, 7000), "Cost: $7000");
    EXPECT_EQ(campaignCostCaption(free, 0), "Cost: $0");
    EXPECT_EQ(campaignCostCaption(cheapButtons, 2250), "Cost: $2250");

    // Television and Radio offers print with digit groups, even the $50,000 one, while the web and
    // exchange offers above print plain digits. Grouping follows the offer, not the size of the
    // amount.
    const char* fixed[] = {"Cost: $2,700,000", "Cost: $1,400,000", "Cost: $1,000,000", "Cost: $500,000",
                           "Cost: $700,000",   "Cost: $500,000",   "Cost: $200,000",   "Cost: $50,000"};
    int i = 0;
    for (auto method : {CampaignMethod::Television, CampaignMethod::Radio})
        for (const auto& offer : campaignOffers(method))
            EXPECT_EQ(campaignCostCaption(&offer, offer.cost.unit), fixed[i++]);
}

// Only the name decides. Unfinished, distributed and long-finished products all appear, and
// unnamed slots are skipped. The name is copied untrimmed, so " Spaced " leaves two spaces after
// "Market".
TEST(CampaignList, EveryNamedSlotWhateverItsState) {
    GameState s;
    s.currentDay = 50;
    s.projName[0] = "Unfinished";
    s.projDoneDay[0] = 80;
    s.projName[2] = "Distributed";  // completion day cleared
    s.projName[7] = " Spaced ";
    s.projDoneDay[7] = 10;
    const auto products = marketableProducts(s);
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0].campaignSlot, 0);
    EXPECT_EQ(products[0].text, "Market Unfinished");
    EXPECT_EQ(products[1].text, "Market Distributed");
    EXPECT_EQ(products[2].campaignSlot, 7);
    EXPECT_EQ(products[2].text, "Market  Spaced ");
}

TEST(BuyCampaign, DemandIsSkillTimesTheOfferBase) {
    for (const auto& row : kOfferRows) {
        // Three million covers the dearest offer, so every purchase goes through, and the earlier
        // demand of 123456 is replaced, not added to.
        GameState s = gameWithProduct(3000000, 123456);
        ScriptedDialogs dialogs;
        ScriptedRandom random{0.5};
        random.strict();
        // The lowest cost is passed as already drawn, and the cash check shows buyCampaign pays
        // that amount as given.
        const auto after = buyCampaign(s, dialogs, random, order(row.method, row.specific, row.lowest));
        EXPECT_EQ(after, WindowAfter::Close) << row.text;
        // At r 0.5 and skill 5 the demand is floor(2.5 × base), for example 2500 for the free
        // exchange's base of 1000.
        EXPECT_EQ(s.projDemand[4], std::floor(0.5 * 5 * row.demandBase)) << row.text;
        EXPECT_EQ(s.cash.value(), 3000000 - row.lowest) << row.text;
    }
}

TEST(BuyCampaign, PaysThanksAndWritesTheStatement) {
    GameState s = gameWithProduct(20000, 40);
    s.options.marketingSkill = 3;
    ScriptedDialogs dialogs;
    ScriptedRandom random{0.25};
    const auto after = buyCampaign(s, dialogs, random, order(CampaignMethod::WebBanners, 2, 7000));
    EXPECT_EQ(after, WindowAfter::Close);
    EXPECT_EQ(s.cash.value(), 13000);
    EXPECT_EQ(s.projDemand[4], 600);  // Int(0.25 x 3 x 800)
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Thank you for purchasing advertising space!"});
    // The statement line is a space, "Advertising:", the cost without digit groups, then CR LF.
    EXPECT_EQ(s.statementText, " Advertising: 7000\r\n");
}

TEST(BuyCampaign, ReplacesTheDemandEvenWhenLower) {
    const struct {
        int skill;
        double r, before, after;
    } cases[] = {
        {3, 0.1, 5000, 450},  // Int(0.1 x 3 x 1500): lower than before
        {0, 0.9, 5000, 0},    // no marketing skill: no demand
        {5, kAlmostOne, 0, 7499},
    };
    // In the last case floor(0.999999999 × 5 × 1500) gives 7499, one short of 7500; every case
    // pays the passed 10000 out of 50000.
    for (const auto& c : cases) {
        GameState s = gameWithProduct(50000, c.before);
        s.options.marketingSkill = c.skill;
        ScriptedDialogs dialogs;
        ScriptedRandom random{c.r};
        buyCampaign(s, dialogs, random, order(CampaignMethod::WebBanners, 0, 10000));
        EXPECT_EQ(s.projDemand[4], c.after) << "skill " << c.skill;
        EXPECT_EQ(s.cash.value(), 40000);
    }
}

TEST(BuyCampaign, SoftBowlAtSkillThreeStaysBelowThirtyMillion) {
    GameState s = gameWithProduct(2700000);
    s.options.marketingSkill = 3;
    ScriptedDialogs dialogs;
    // kAlmostOne × 3 × 10,000,000 is 29,999,999.97, which truncates to 29,999,999.
    ScriptedRandom random{kAlmostOne};
    buyCampaign(s, dialogs, random, order(CampaignMethod::Television, 0, 2700000));
    EXPECT_EQ(s.projDemand[4], 29999999);
    EXPECT_EQ(s.cash.value(), 0);  // a cost equal to the cash is affordable
    EXPECT_EQ(s.statementText, " Advertising: 2700000\r\n");
}

TEST(BuyCampaign, FreeOfferStillSetsTheDemand) {
    GameState s = gameWithProduct(0, 10);
    ScriptedDialogs dialogs;
    ScriptedRandom random{0.5};
    // The free exchange costs nothing yet still sets floor(0.5 × 5 × 1000) = 2500, and it still
    // writes an advertising line of 0 with no cash at all.
    EXPECT_EQ(buyCampaign(s, dialogs, random, order(CampaignMethod::BannerExchange, 2, 0)),
              WindowAfter::Close);
    EXPECT_EQ(s.projDemand[4], 2500);
    EXPECT_EQ(s.cash.value(), 0);
    EXPECT_EQ(s.statementText, " Advertising: 0\r\n");
}

// Every refusal happens before any draw, so cash, demand, statement and the draw count stay as
// they were.
TEST(BuyCampaign, RefusalsChangeNothing) {
    const struct {
        const char* name;
        double cash;
        CampaignOrder order;
        WindowAfter after;
        std::vector<std::string> texts;
    } cases[] = {
        {"one dollar short",
         6999,
         order(CampaignMethod::WebBanners, 2, 7000),
         WindowAfter::Stay,
         {kCampaignTooDear}},
        {"no specific", 100000, {4, std::nullopt, 7000}, WindowAfter::Close, {}},
        {"no specific, cost still weighed",
         10,
         {4, std::nullopt, 7000},
         WindowAfter::Stay,
         {kCampaignTooDear}},
        {"no product",
         100000,
         order(CampaignMethod::WebBanners, 2, 7000, std::nullopt),
         WindowAfter::Stay,
         {kCampaignNeedsProduct}},
    };
    // The two no-specific cases show that affordability is checked first. With 100000 the window
    // closes silently; with 10 the too-dear message appears and the window stays. A missing
    // product keeps the window open with its own message.
    for (const auto& c : cases) {
        GameState s = gameWithProduct(c.cash, 77);
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        random.strict();
        EXPECT_EQ(buyCampaign(s, dialogs, random, c.order), c.after) << c.name;
        EXPECT_EQ(dialogs.texts(), c.texts) << c.name;
        EXPECT_EQ(s.cash.value(), c.cash) << c.name;
        EXPECT_EQ(s.projDemand[4], 77) << c.name;
        EXPECT_EQ(s.statementText, "") << c.name;
        EXPECT_EQ(random.drawn, 0) << c.name;
    }
}

// An order with no cost drawn counts as costing 0. It goes through on zero cash, sets floor(0.5 ×
// 5 × 300) = 750 and records 0.
TEST(BuyCampaign, NoCostDrawnCountsAsFree) {
    GameState s = gameWithProduct(0, 0);
    ScriptedDialogs dialogs;
    ScriptedRandom random{0.5};
    EXPECT_EQ(buyCampaign(s, dialogs, random, order(CampaignMethod::WebBanners, 4, Maybe())),
              WindowAfter::Close);
    EXPECT_EQ(s.projDemand[4], 750);
    EXPECT_EQ(s.statementText, " Advertising: 0\r\n");
}
