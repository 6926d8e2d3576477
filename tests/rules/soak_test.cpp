// A long game played by a random player through the rules, with a fixed seed:
// after every day the state must still make sense.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/budget.h"
#include "core/clock.h"
#include "core/events.h"
#include "market/going_public.h"
#include "products/catalogue.h"
#include "products/creation.h"
#include "products/software_shop.h"
#include "products/testing.h"
#include "sales/advertising.h"
#include "sales/affiliates.h"
#include "sales/campaigns.h"
#include "sales/distribution.h"
#include "sales/web_account.h"
#include "sales/web_pages.h"

using namespace quarnel;

namespace {

// Answers every box at random, types random numbers or nonsense.
class RandomPlayer : public Dialogs {
public:
    using Dialogs::ask;
    using Dialogs::message;

    // The player keeps a reference to the shared seeded generator, so all of its decisions come
    // from one repeatable stream.
    explicit RandomPlayer(std::mt19937& choices) : choices_(choices) {}
    void message(const std::string&, MessageIcon, const std::string&) override {}
    bool ask(const std::string&, QuestionButtons, MessageIcon, const std::string&) override {
        // Answers yes three times out of four.
        return chance(0.75);
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        // One input box in five is cancelled; the rest get one of the fixed texts below.
        if (chance(0.2)) return std::nullopt;
        return typed();
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(choices_) < p; }
    // The bound is inclusive, so upTo(n) yields n + 1 outcomes, from 0 to n.
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(choices_); }
    std::optional<int> pick(int count) {
        // Returns no selection when the list is empty or, one time in ten, as a player leaving the
        // list unpicked. Otherwise it returns an index from 0 to count - 1.
        if (count <= 0 || chance(0.1)) return std::nullopt;
        return upTo(count - 1);
    }
    std::string typed() {
        // These texts cover zero, a negative, decimals, thousands separators, a comma decimal, a
        // currency amount, a percent, an exponent, an empty string, and a number too large for an
        // int.
        static const char* const texts[] = {
            "0",    "1",           "15",   "2.5", "-3", "1,000", "abc", "", "99999999999999999999",
            "4,99", "$120,000.00", "0.02", "10%", "1e9"};
        // The size is reduced by one because upTo includes its bound.
        return texts[upTo(static_cast<int>(std::size(texts)) - 1)];
    }

private:
    std::mt19937& choices_;
};

template <std::size_t N>
bool allFinite(const std::array<Maybe, N>& values) {
    // Each Maybe is read through num(), so entries are checked by their numeric value.
    return std::all_of(values.begin(), values.end(), [](const Maybe& v) { return std::isfinite(v.num()); });
}

// Counts shareware slots whose name is not empty; the main loop uses it to check that listings
// never disappear.
int listings(const GameState& s) {
    return static_cast<int>(
        std::count_if(s.swName.begin(), s.swName.end(), [](const auto& n) { return !n.empty(); }));
}

// Two separate seeded sources are used: random for the game's own draws and choices for the
// player's. Members are built in declaration order, so choices exists before player binds to it.
struct Soak {
    GameState state;
    SystemRandom random{777};
    std::mt19937 choices{4242};
    RandomPlayer player{choices};

    // The starting state matches a registration of 250000: each rival gets cash plus 10000, and
    // the skill presets are 4 and 3, as in the skill bar test.
    Soak() {
        state.cash.set(250000);
        state.softtDiscValue = 260000;
        state.freinerValue = 260000;
        state.options.marketingSkill = 3;
        state.options.creationSkill = 4;
    }

    void act() {
        // upTo(11) gives twelve equally likely outcomes, one per case.
        switch (player.upTo(11)) {
            case 0: buySoftware(state, player, static_cast<ToolLine>(player.upTo(3)), player.pick(5)); break;
            case 1: make(); break;
            case 2:
                testWithMethod(state, player,
                               player.chance(0.5) ? TestMethod::Yourself : TestMethod::ProfessionalTesters);
                break;
            case 3: testWithOwnTesters(state, player); break;
            case 4: distributeOne(); break;
            case 5: signUpForWeb(state, player, player.pick(static_cast<int>(webProviders().size()))); break;
            case 6: webProducts(); break;
            case 7: campaign(); break;
            // One time in ten the typed text is empty.
            case 8: goPublic(state, player, random, player.chance(0.9) ? "ACT" : ""); break;
            case 9: figureOutBudget(state); break;
            case 10: affiliates(); break;
            case 11: advertise(); break;
        }
    }

    void make() {
        CreationOrder order;
        order.window = player.chance(0.5) ? CreationWindow::CreateSoftware : CreationWindow::Project;
        order.category = player.pick(static_cast<int>(kCategoryTexts.size()));
        if (order.category)
            order.type = player.pick(
                static_cast<int>(typeTexts(order.window, *order.category, state.learnedProduct).size()));
        // Complexity ranges from -1 to 2.
        order.complexity = player.upTo(3) - 1;
        order.name = "Product " + std::to_string(player.upTo(999));
        order.demo = player.chance(0.3);
        order.recordersTicked = player.chance(0.3);
        order.recordersEnabled = player.chance(0.5);
        // std::max keeps each bound at least 0, since uniform_int_distribution needs its lower
        // bound not above its upper bound.
        order.team = {player.upTo(std::max(state.programmers, 0)), player.upTo(std::max(state.artists, 0)),
                      player.upTo(std::max(state.soundMakers, 0))};
        // The filled slot, possibly empty, is handed on so the creation window is closed either
        // way.
        std::optional<int> filled = makeProduct(state, player, random, order).slot;
        closeCreation(state, filled);
    }

    void distributeOne() {
        const auto entries = distributableProducts(state);
        DistributionChoice choice;
        if (player.chance(0.9))
            choice.method = static_cast<DistributionMethod>(player.upTo(kDistributionMethods - 1));
        choice.product = player.pick(static_cast<int>(entries.size()));
        if (choice.method) {
            const auto& sites = distributionSites(*choice.method);
            choice.sitePosition = player.pick(static_cast<int>(sites.size()));
            // The site entry is copied only when a position was picked.
            if (choice.sitePosition) choice.siteEntry = sites[*choice.sitePosition];
        }
        choice.priceText = player.typed();
        distribute(state, player, entries, choice);
    }

    void webProducts() {
        const WebProductsLists lists = webProductsLists(state);
        makeWebProducts(state, player, lists,
                        {player.pick(static_cast<int>(lists.pages.size())),
                         player.pick(static_cast<int>(lists.demos.size()))});
    }

    void campaign() {
        CampaignOrder order;
        const auto products = marketableProducts(state);
        // The campaign slot is set only when a product was picked from a non-empty list.
        if (const auto p = player.pick(static_cast<int>(products.size())))
            order.campaignSlot = products[*p].campaignSlot;
        const auto method =
            static_cast<CampaignMethod>(player.upTo(static_cast<int>(campaignMethodNames().size()) - 1));
        // The choice is set before drawing the cost, because the cost is drawn from campaignOffer
        // of that choice.
        if (const auto specific = player.pick(static_cast<int>(campaignOffers(method).size()))) {
            order.choice = CampaignChoice{method, *specific};
            order.campaignCost = drawCampaignCost(*campaignOffer(*order.choice), random);
        }
        buyCampaign(state, player, random, order);
    }

    void affiliates() {
        AffiliateOrder order;
        if (player.chance(0.9))
            order.method = player.chance(0.5) ? AffiliatePay::PerClick : AffiliatePay::Commission;
        order.paymentText = player.typed();
        order.commissionText = player.typed();
        findAffiliates(state, player, random, order);
    }

    void advertise() {
        AdvertisingOrder order;
        // Each ad space gets its own placement and CPM text.
        for (int space = 0; space < kAdSpaces; ++space) {
            order.placement[space] = player.pick(kAdPlacements);
            order.cpmText[space] = player.typed();
        }
        seekAdvertisers(state, player, random, order);
    }
};

// What must hold after every day, whatever the player did.
void expectSound(const GameState& s) {
    // ASSERT stops at the first broken value. Money, budgets, prices, the project and listing
    // arrays, and rival values must all be finite numbers.
    ASSERT_TRUE(std::isfinite(s.cash.value()));
    for (const Maybe& v :
         {s.totalSalaries, s.marketingBudget, s.monthlyCosts, s.siteAdRevenue, s.affiliateCost,
          s.siteVisitors, s.stockPrice, s.sharesTraded, s.softtDiscStockPrice, s.freinerStockPrice})
        ASSERT_TRUE(std::isfinite(v.num()));
    ASSERT_TRUE(std::isfinite(s.webSpaceMB) && std::isfinite(s.softtDiscValue) &&
                std::isfinite(s.freinerValue));
    ASSERT_TRUE(allFinite(s.projDoneDay) && allFinite(s.projQuality) && allFinite(s.projDemo) &&
                allFinite(s.projRecorders));
    ASSERT_TRUE(
        std::all_of(s.projDemand.begin(), s.projDemand.end(), [](double d) { return std::isfinite(d); }));
    ASSERT_TRUE(allFinite(s.swSite) && allFinite(s.swSold) && allFinite(s.swRating) &&
                allFinite(s.swDemandAtListing));
    // Staff and office counts, listing prices and web space must never be negative.
    for (const int count : {s.officesGreat, s.officesGood, s.officesFair, s.officesWorst, s.programmers,
                            s.artists, s.soundMakers, s.marketers, s.accountants, s.receptionists, s.testers})
        ASSERT_GE(count, 0);
    for (int i = 0; i < kSharewareSlots; ++i) ASSERT_GE(s.swPrice[i], 0) << "listing " << i;
    ASSERT_GE(s.webSpaceMB, 0);
}

}  // namespace

TEST(Soak, ARandomPlayerForAHundredThousandDays) {
    Soak game;
    std::size_t statementSize = 0;
    int listed = 0;
    // On about three days in ten the player acts, every 40th day the timed events run, and then
    // the day advances. The final check expects currentDay to reach 100000.
    for (int day = 1; day <= 100000; ++day) {
        if (game.player.chance(0.3)) game.act();
        if (day % 40 == 0) sixtySecondEvents(game.state, game.player, game.random, true);
        tick(game.state, game.random);

        // The trace is set before the checks, so any failure names its day.
        SCOPED_TRACE("day " + std::to_string(day));
        expectSound(game.state);
        // A fatal failure inside expectSound only leaves that helper, so the test must check
        // HasFatalFailure to stop itself.
        if (HasFatalFailure()) return;
        // The statement log only grows, and listings never vanish.
        ASSERT_GE(game.state.statementText.size(), statementSize);
        // Records today's size as the floor for tomorrow.
        statementSize = game.state.statementText.size();
        ASSERT_GE(listings(game.state), listed);
        listed = listings(game.state);
    }
    EXPECT_EQ(game.state.currentDay, 100000);
    // Guards against a run where no listing was ever made, which would leave the growth checks
    // trivially true.
    EXPECT_GT(listed, 0) << "the player did list products";
}
