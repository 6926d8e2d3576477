/*
 * Checks the web hosting sign-up. webProviders lists nine plans in order. signUpForWeb with an
 * index sets the account and space flags, replaces the space with the plan's, sets visitors, SSL
 * and CGI, adds the plan's price to monthly costs and always thanks the user. providerDescription
 * joins each plan's text after a Description: prefix. A month of ticks charges the hosting fee
 * among the statement lines.
 */
#include "sales/web_account.h"

#include <gtest/gtest.h>

#include "core/clock.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;

namespace {

// signUpForWeb shows this single message whether or not a plan was chosen.
const std::vector<std::string> kThanks = {"Thank you for getting web space, you'll be glad you did!"};

}  // namespace

TEST(WebProviders, NineProvidersWithTheirPlans) {
    const struct {
        const char* text;
        bool ssl, cgi;
        double space, visitors, price;
    } rows[] = {
        {"Geolands - Local providers for quick loading!", false, false, 15, 25, 0},
        {"Happyman - Your #1 source for web hosting!", false, true, 20, 25, 0},
        {"SecureWH - Your ONLY free service that includes a SSL!", true, false, 15, 25, 0},
        {"SmallStart - Sub-domains for only $50 a month!", false, true, 30, 25, 50},
        {"MoneyMan - $39 includes an SSL plus 30 MB of web space!", true, true, 20, 25, 39},
        {"SmallDomains - Domain names, 20 MB web space, $99 per year!", false, false, 20, 50, 99},
        {"BigStart - Domain name, 100 MB space, SSL, $399 per year!", true, true, 100, 100, 399},
        {"Economy - Domain names, unlimited space, SSL, $599 per month!", true, true, 30000, 500, 599},
        {"RevenueSites - Domain name, 100 MB space, $159 per year!", true, true, 100, 200, 159},
    };
    ASSERT_EQ(webProviders().size(), std::size(rows));
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(webProviders()[i].listText, row.text);

        GameState s;
        // Each row starts from a fresh state with monthly costs of 10, so the price is checked as
        // an addition; MoneyMan, for example, ends at 49.
        s.monthlyCosts = 10;
        ScriptedDialogs dialogs;
        signUpForWeb(s, dialogs, i);
        EXPECT_EQ(s.webHasSSL, row.ssl) << row.text;
        EXPECT_EQ(s.webHasCGI, row.cgi) << row.text;
        EXPECT_EQ(s.webSpaceMB, row.space) << row.text;
        EXPECT_EQ(s.siteVisitors, Maybe(row.visitors)) << row.text;
        EXPECT_EQ(s.monthlyCosts, Maybe(10 + row.price)) << row.text;
        EXPECT_TRUE(s.hasWebAccount);
        EXPECT_TRUE(s.hasWebSpace);
        EXPECT_EQ(dialogs.texts(), kThanks);
    }
}

TEST(WebProviders, FreePlanLeavesEmptyMonthlyCostsEmpty) {
    GameState s;
    ScriptedDialogs dialogs;
    signUpForWeb(s, dialogs, 0);
    // A free plan leaves an empty monthly cost empty rather than making it zero, while a priced
    // plan then turns it into that price alone.
    EXPECT_TRUE(s.monthlyCosts.empty());
    signUpForWeb(s, dialogs, 4);
    EXPECT_EQ(s.monthlyCosts, Maybe(39));
}

TEST(WebProviders, SigningUpAgainReplacesTheSpaceAndAddsThePrice) {
    GameState s;
    // Space is replaced, not added: 3 becomes 30 and 29.25 becomes 100. Costs add up to 100 plus
    // 50 plus 399, the 449 checked below.
    s.monthlyCosts = 100;
    s.webSpaceMB = 3;  // what is left of an earlier account
    ScriptedDialogs dialogs;
    signUpForWeb(s, dialogs, 3);  // SmallStart
    EXPECT_EQ(s.webSpaceMB, 30);
    s.webSpaceMB = 29.25;
    signUpForWeb(s, dialogs, 6);  // BigStart
    EXPECT_EQ(s.monthlyCosts, Maybe(100 + 449));
    EXPECT_EQ(s.webSpaceMB, 100);
    EXPECT_EQ(s.siteVisitors, Maybe(100));
    EXPECT_TRUE(s.webHasSSL);
}

TEST(WebProviders, OkWithoutAProviderOnlyThanks) {
    // No choice, -1, and 9, which is one past the last plan, all count as no provider: only the
    // thanks is shown and no field moves.
    for (std::optional<int> none : {std::optional<int>(), std::optional<int>(-1), std::optional<int>(9)}) {
        GameState s;
        ScriptedDialogs dialogs;
        signUpForWeb(s, dialogs, none);
        EXPECT_FALSE(s.hasWebSpace);
        EXPECT_FALSE(s.hasWebAccount);
        EXPECT_EQ(s.webSpaceMB, 0);
        EXPECT_TRUE(s.siteVisitors.empty());
        EXPECT_TRUE(s.monthlyCosts.empty());
        EXPECT_EQ(dialogs.texts(), kThanks);
    }
}

TEST(WebProviders, DescriptionsAreJoinedAsWritten) {
    // With no provider the prefix has no trailing space; with one, a single space joins it to the
    // text.
    EXPECT_EQ(providerDescription(std::nullopt), "Description:");
    EXPECT_EQ(
        providerDescription(0),
        "Description: Geolands has been given two awards for outstanding web service. We provide free web "
        "space that includes 15 MB of web space, unlimited directories, EXE file support, plus dozens of "
        "affiliates that are interested in paying YOU! Start now... Press the OK button to sign up for the "
        "award-winning service called Geolands. Cost: FREE");
    EXPECT_EQ(
        providerDescription(3),
        "Description: Small businesses helping small businesses. For years, small businesses have relied "
        "on SmallStart to help their business prosper.\"In our company, we trust our customers "
        "completely\", says Veltrom, founder. SmallStart includes: 30 MB storage, sub-domain, and CGI/EXE "
        "support, for $50 per year. Call 1-800-SmallBiz or press OK to sign up! Cost: $50");

    const struct {
        int provider;
        const char* piece;
    } pieces[] = {
        {1, "for over 10 years. www.happyman.zv started out as a personal domain name and now is regarded"},
        {1, "20 MB storage, FREE banner rotation system, and CGI/EXE file support."},
        {2, "allows you to have \"secure\" pages. SecureWH is so popular"},
        {4, "equipped with a dual 560 mhz processors"},
        {4, "only for $39. Get you biz busy!"},
        {5,
         "All we do is display a small button at the bottom of your page. Press OK and get a dot com now! "
         "Cose $99"},
        {6, "plus you get a unique IP address."},
        {7,
         "50 MB restrictions. \"...high priced restrictions. We provide decntly priced services without "
         "restrictions.\" Our services include: Unlimited space"},
        {7, "Cost: $599/mo."},
        {8, "Web Sinch 3000. Our plan includes"},
    };
    // The other plans are checked by pieces, matched character for character.
    for (const auto& p : pieces)
        EXPECT_NE(providerDescription(p.provider).find(p.piece), std::string::npos) << p.piece;
    // All nine descriptions begin with the prefix and its space.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(providerDescription(i).rfind("Description: ", 0), 0u) << i;
}

TEST(WebProviders, MonthlySettlementChargesTheHostingBeforeTheRent) {
    GameState s;
    s.cash.set(8000);
    ScriptedDialogs dialogs;
    signUpForWeb(s, dialogs, 3);  // SmallStart, $50 a month
    ScriptedRandom random;
    // Every draw made during the thirty ticks gets this value.
    random.fallback(0.9);  // keeps the competitors quiet
    // Thirty ticks from day 0 reach the month's settlement, which logs the hosting fee first, then
    // an empty site revenue, then taxes of 500.
    for (int day = 0; day < 30; ++day) tick(s, random);
    EXPECT_EQ(s.statementText, " Monthly Cost: ($50)\r\n Site Revenue: $\r\n Taxes: ($500)\r\n");
    // 7450: the 50 hosting fee and the 500 in taxes both come out of the 8000.
    EXPECT_EQ(s.cash.value(), 8000 - 50 - 500);
}
