/*
 * Tests the advertising rules: the placement texts, the fair CPM a site's visitors support, which
 * placement is searched, and how seekAdvertisers answers a price. Each search test scripts the
 * answers and draws, then checks the message, whether the window closes, the ad revenue and
 * webPageFlag[2], which is set once a price has been weighed. The advertiser count is Int(draw x 2
 * x skill), and an accepted revenue is that count times the price.
 */
#include "sales/advertising.h"

#include <gtest/gtest.h>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;
using quarnel::test::ShownBox;

namespace {

// The refusals of a price too low, one for banners and one for small placements, compared
// character for character with what is shown.
const std::string kBannerTooLow =
    "No advertisers were found as they did not have condience in your site. Try setting the cpm to make more "
    "money.";
const std::string kSmallTooLow =
    "No advertisers were found as they did not have condience in your site. Try rasing the cpm to to build "
    "confidence.";

// The question asked when n banner advertisers are found.
std::string bannersFound(int n) {
    return std::to_string(n) +
           " advertisers were found for banners. Press OK to accept these amount of advertisers.";
}

// Without webPageFlag[1], the home page, no search is made; the skill scales the advertiser count.
GameState siteWithHomePage(double visitors, int skill = 3) {
    GameState s;
    s.webPageFlag[1] = true;
    s.siteVisitors = visitors;
    s.options.marketingSkill = skill;
    return s;
}

// Chooses only the banner and its price, leaving the small placements unchosen.
AdvertisingOrder bannerOrder(std::optional<int> banner, std::string cpm) {
    AdvertisingOrder order;
    order.placement[0] = banner;
    order.cpmText[0] = std::move(cpm);
    return order;
}

}  // namespace

TEST(AdvertisingPlacements, ListTexts) {
    EXPECT_EQ(adPlacements(AdSpace::Banner)[2], "Add Banner Placement - Top And Bottom");
    EXPECT_EQ(adPlacements(AdSpace::SmallBanner)[0], "Add Small Banner - Top");
    EXPECT_EQ(adPlacements(AdSpace::SmallBanner)[2], "Add Small Banner - Fit Anywhere");
    EXPECT_EQ(adPlacements(AdSpace::SmallButton)[1], "Add Small Button - Bottom");
}

// The fraction is dropped: a top banner is fair at 2 for 450 visitors and at 0 for 199, and a
// top-and-bottom banner at 4 for 450; no placement gives 0.
TEST(AdvertisingPlacements, FairCpmByWholeNumberDivision) {
    const struct {
        std::optional<AdPlacement> placement;
        double visitors, fair;
    } cases[] = {
        {AdPlacement{AdSpace::Banner, 0}, 450, 2},       {AdPlacement{AdSpace::Banner, 1}, 450, 1},
        {AdPlacement{AdSpace::Banner, 2}, 450, 4},       {AdPlacement{AdSpace::Banner, 0}, 199, 0},
        {AdPlacement{AdSpace::Banner, 2}, 199, 1},       {AdPlacement{AdSpace::Banner, 0}, 698, 3},
        {AdPlacement{AdSpace::SmallBanner, 0}, 2400, 8}, {AdPlacement{AdSpace::SmallBanner, 1}, 2400, 4},
        {AdPlacement{AdSpace::SmallBanner, 2}, 2400, 3}, {AdPlacement{AdSpace::SmallButton, 0}, 2400, 4},
        {AdPlacement{AdSpace::SmallButton, 1}, 2400, 2}, {AdPlacement{AdSpace::SmallButton, 2}, 2400, 2},
        {AdPlacement{AdSpace::SmallButton, 0}, 599, 0},  {std::nullopt, 698, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(fairCpm(c.placement, c.visitors), c.fair) << c.visitors;
}

// The first chosen of banner, small banner and small button is searched, whatever its position.
TEST(AdvertisingPlacements, BannerComesFirstThenSmallBannerThenButton) {
    AdvertisingOrder order;
    EXPECT_FALSE(searchedPlacement(order).has_value());
    order.placement[2] = 1;
    EXPECT_EQ(searchedPlacement(order)->space, AdSpace::SmallButton);
    order.placement[1] = 2;
    EXPECT_EQ(searchedPlacement(order)->space, AdSpace::SmallBanner);
    EXPECT_EQ(searchedPlacement(order)->position, 2);
    order.placement[0] = 0;
    EXPECT_EQ(searchedPlacement(order)->space, AdSpace::Banner);
}

TEST(SeekAdvertisers, PriceAgainstTheFairCpm) {
    // 450 visitors and a top banner: the fair CPM is 2.
    const struct {
        const char* cpm;
        std::string text;
        bool asked;
        double revenue;  // 7 was the revenue before
    } cases[] = {
        {"1", bannersFound(2), true, 2}, {"2", bannersFound(2), true, 4},     {"3", kCpmTooHigh, false, 7},
        {"0", kBannerTooLow, false, 7},  {"$2.00", bannersFound(2), true, 4}, {"-1", kBannerTooLow, false, 7},
        {"2.5", kCpmTooHigh, false, 7},  {"1.5", bannersFound(2), true, 3},
    };
    for (const auto& c : cases) {
        GameState s = siteWithHomePage(450);
        s.siteAdRevenue = 7;
        ScriptedDialogs dialogs;
        if (c.asked) dialogs.answer(true);
        ScriptedRandom random{0.4};  // Int(0.4 x 2 x 3) = 2 advertisers
        const auto result = seekAdvertisers(s, dialogs, random, bannerOrder(0, c.cpm));
        EXPECT_EQ(result.after, WindowAfter::Close) << c.cpm;
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.cpm;
        EXPECT_EQ(dialogs.shown[0].text, c.text) << c.cpm;
        EXPECT_EQ(dialogs.shown[0].kind, c.asked ? ShownBox::Kind::Question : ShownBox::Kind::Message);
        if (!c.asked) {
            EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
        }
        EXPECT_EQ(s.siteAdRevenue, Maybe(c.revenue)) << c.cpm;
        EXPECT_EQ(random.drawn, c.asked ? 1 : 0);
        EXPECT_TRUE(s.webPageFlag[2]);
    }
}

TEST(SeekAdvertisers, FewVisitorsMakeEveryPositivePriceTooHigh) {
    // 25 visitors, as a new account brings: the fair CPM of a top banner is 0.
    GameState s = siteWithHomePage(25);
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    seekAdvertisers(s, dialogs, random, bannerOrder(0, "5"));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"No advertisers were found. Try lowering the price."});

    // At 199 visitors the fair CPM is still 0, so a price of 0 is not too low here; Int(0.99 x 6)
    // = 5, and 0 times any count leaves the revenue at 0 rather than empty.
    for (double r : {0.0, 0.99}) {
        GameState free = siteWithHomePage(199);
        ScriptedDialogs asked;
        asked.answer(true);
        ScriptedRandom draw{r};
        const auto result = seekAdvertisers(free, asked, draw, bannerOrder(0, "0"));
        const int count = r == 0 ? 0 : 5;  // 0 to 5 advertisers at skill 3
        EXPECT_EQ(result.advertiserCount, count);
        EXPECT_EQ(asked.texts(), std::vector<std::string>{bannersFound(count)});
        EXPECT_EQ(free.siteAdRevenue, Maybe(0));
    }
}

// 300 visitors make a top-and-bottom banner fair at 3.
TEST(SeekAdvertisers, CpmTenAgainstFairThreeIsTooHigh) {
    GameState s = siteWithHomePage(300);
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    seekAdvertisers(s, dialogs, random, bannerOrder(2, "10"));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kCpmTooHigh});
}

// The search stops before any draw or price check: the window stays open and neither the flag nor
// the revenue is set.
TEST(SeekAdvertisers, NoHomePageNoSearch) {
    GameState s = siteWithHomePage(450);
    s.webPageFlag[1] = false;
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    random.strict();
    const auto result = seekAdvertisers(s, dialogs, random, bannerOrder(0, "1"));
    EXPECT_EQ(result.after, WindowAfter::Stay);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"You need at least a home page to advertise on!"});
    EXPECT_FALSE(s.webPageFlag[2]);
    EXPECT_TRUE(s.siteAdRevenue.empty());
}

// Declining keeps the revenue of 12, yet the window closes, the count Int(0.9 x 6) = 5 is still
// reported and the search counts as made.
TEST(SeekAdvertisers, CancelKeepsTheRevenueButTheSearchIsDone) {
    GameState s = siteWithHomePage(450);
    s.siteAdRevenue = 12;
    ScriptedDialogs dialogs;
    dialogs.answer(false);
    ScriptedRandom random{0.9};
    const auto result = seekAdvertisers(s, dialogs, random, bannerOrder(0, "2"));
    EXPECT_EQ(result.after, WindowAfter::Close);
    EXPECT_EQ(result.advertiserCount, 5);
    EXPECT_EQ(s.siteAdRevenue, Maybe(12));
    EXPECT_TRUE(s.webPageFlag[2]);
}

// Each search makes one draw, 0.9 and then 0.2, and the first search's revenue of 10 is
// overwritten.
TEST(SeekAdvertisers, ASecondSearchReplacesTheRevenue) {
    GameState s = siteWithHomePage(450);
    ScriptedRandom random{0.9, 0.2};
    for (int i = 0; i < 2; ++i) {
        ScriptedDialogs dialogs;
        dialogs.answer(true);
        seekAdvertisers(s, dialogs, random, bannerOrder(0, "2"));
    }
    EXPECT_EQ(s.siteAdRevenue, Maybe(2));  // Int(0.2 x 6) advertisers at 2, not 10 + 2
}

// Skill 0 scales every draw to no advertisers, and the accepted revenue is 0, not empty.
TEST(SeekAdvertisers, SkillZeroFindsNobody) {
    GameState s = siteWithHomePage(450, 0);
    ScriptedDialogs dialogs;
    dialogs.answer(true);
    ScriptedRandom random{0.99};
    const auto result = seekAdvertisers(s, dialogs, random, bannerOrder(0, "2"));
    EXPECT_EQ(result.advertiserCount, 0);
    EXPECT_EQ(s.siteAdRevenue, Maybe(0));
}

// Text with no number in it, a bare dollar sign included, is refused before any draw, and the
// window stays open.
TEST(SeekAdvertisers, APriceThatIsNoNumberChangesNothing) {
    for (const char* cpm : {"", "  ", "cheap", "$"}) {
        GameState s = siteWithHomePage(450);
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        random.strict();
        const auto result = seekAdvertisers(s, dialogs, random, bannerOrder(0, cpm));
        EXPECT_EQ(result.after, WindowAfter::Stay) << cpm;
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kCpmNotANumber}) << cpm;
        EXPECT_FALSE(s.webPageFlag[2]);
        EXPECT_TRUE(s.siteAdRevenue.empty());
    }
}

// At 2400 visitors only the price field of the searched placement is read. Small placements have
// their own too-low text and their own found text.
TEST(SeekAdvertisers, SmallPlacementsAreSearchedWithTheirOwnFieldAndTexts) {
    const struct {
        const char* name;
        AdvertisingOrder order;
        std::string text;
        double revenue;
    } cases[] = {
        // 2400 visitors: a small banner at the top is fair at 8, a small button at the bottom at 2.
        {"small banner found",
         {{std::nullopt, 0, std::nullopt}, {"99", "6", "99"}},
         "3 advertisers were found for small banners. Press OK to accept these amount of advertisers.",
         18},
        {"small banner too low", {{std::nullopt, 0, std::nullopt}, {"99", "3", "99"}}, kSmallTooLow, -1},
        {"small banner too high", {{std::nullopt, 0, std::nullopt}, {"0", "9", "0"}}, kCpmTooHigh, -1},
        {"small button found",
         {{std::nullopt, std::nullopt, 1}, {"99", "99", "1"}},
         "3 advertisers were found for small buttons. Press OK to accept these amount of advertisers.",
         3},
        {"small button too low", {{std::nullopt, std::nullopt, 1}, {"99", "99", "0"}}, kSmallTooLow, -1},
        {"the banner comes first", {{1, 0, 1}, {"6", "1", "1"}}, bannersFound(3), 18},
        {"nothing chosen weighs the banner price against 0", {{}, {"0", "5", "5"}}, bannersFound(3), 0},
    };
    // In the banner-first case the bottom banner's price of 6 earns 3 x 6 = 18; with nothing
    // chosen, the banner price of 0 meets a fair CPM of 0 and earns nothing.
    for (const auto& c : cases) {
        GameState s = siteWithHomePage(2400);
        ScriptedDialogs dialogs;
        // A revenue of -1 marks a refused price: no answer is scripted and the revenue must stay
        // empty.
        const bool asked = c.revenue >= 0;
        if (asked) dialogs.answer(true);
        ScriptedRandom random{0.6};  // Int(0.6 x 2 x 3) = 3 advertisers
        const auto result = seekAdvertisers(s, dialogs, random, c.order);
        EXPECT_EQ(result.after, WindowAfter::Close) << c.name;
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.text}) << c.name;
        EXPECT_EQ(s.siteAdRevenue, asked ? Maybe(c.revenue) : Maybe()) << c.name;
        EXPECT_TRUE(s.webPageFlag[2]) << c.name;
    }
}
