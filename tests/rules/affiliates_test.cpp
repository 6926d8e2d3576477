/*
 * Tests findAffiliates: a per-click or commission deal draws clicks, raises each named product's
 * demand by them, pays its cost from the cash at once and records it in the statement and in
 * affiliateCost. A bad rate, or a payment beyond the cash, is refused and changes nothing.
 */
#include "sales/affiliates.h"

#include <gtest/gtest.h>

#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;

namespace {

// Slot 3's demand starts at 0, so its rise equals the clicks; slot 5 has demand but no name and
// must stay at 40.
GameState gameWithProducts(int skill, double cash = 1000) {
    GameState s;
    s.cash.set(cash);
    s.options.marketingSkill = skill;
    s.projName[0] = "Ledgerly";
    s.projDemand[0] = 10;
    s.projName[3] = "Tallyho";  // distributed long ago, still named
    s.projDemand[3] = 0;
    s.projDemand[5] = 40;  // no name: not a product
    return s;
}

// A per-click order with the commission field empty.
AffiliateOrder perClick(std::string payment) {
    return {AffiliatePay::PerClick, std::move(payment), ""};
}

// A commission order whose per-click field of 0.02 must play no part in the cost; the method may
// be left unchosen.
AffiliateOrder commission(std::string percent,
                          std::optional<AffiliatePay> method = AffiliatePay::Commission) {
    return {method, "0.02", std::move(percent)};
}

}  // namespace

// Only the per-click method enables the payment field.
TEST(Affiliates, MethodListAndItsFields) {
    EXPECT_EQ(affiliatePayNames()[0], "Pay per click-through");
    EXPECT_EQ(affiliatePayNames()[1], "Commission");
    EXPECT_TRUE(paymentFieldEnabled(AffiliatePay::PerClick));
    EXPECT_FALSE(paymentFieldEnabled(AffiliatePay::Commission));
    EXPECT_FALSE(paymentFieldEnabled(std::nullopt));
}

// The clicks match Int(first draw x 100 x skill): 0.5 at skill 3 gives 150, costing 150 x 0.02 =
// 3. A commission deal draws a second time, and that draw alone sets the cost: 0.5 costs 100 at
// 10% and 50 at 5%, even with no clicks at skill 0.
TEST(Affiliates, ClicksRaiseEveryNamedProductAndArePaidAtOnce) {
    const struct {
        const char* name;
        int skill;
        AffiliateOrder order;
        std::vector<double> draws;
        double clicks, cost;
        std::string costText, paid;
    } cases[] = {
        {"per click", 3, perClick("0.02"), {0.5}, 150, 3, "3", "$3.00"},
        {"per click, most clicks", 5, perClick("0.02"), {0.9999}, 499, 9.98, "9.98", "$9.98"},
        {"commission", 3, commission("10"), {0.5, 0.25}, 150, 50, "50", "$50.00"},
        {"commission with a percent sign", 3, commission(" 10% "), {0.5, 0.25}, 150, 50, "50", "$50.00"},
        {"no method chosen pays commission",
         3,
         commission("5", std::nullopt),
         {0.1, 0.5},
         30,
         50,
         "50",
         "$50.00"},
        {"skill 0, per click", 0, perClick("0.02"), {0.9}, 0, 0, "0", "$0.00"},
        {"skill 0, commission on the orders", 0, commission("10"), {0.9, 0.5}, 0, 100, "100", "$100.00"},
    };
    for (const auto& c : cases) {
        GameState s = gameWithProducts(c.skill);
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        for (double d : c.draws) random.then(d);
        random.strict();
        const auto result = findAffiliates(s, dialogs, random, c.order);
        EXPECT_EQ(result.after, WindowAfter::Close) << c.name;
        EXPECT_EQ(result.clicks, c.clicks) << c.name;
        EXPECT_DOUBLE_EQ(result.cost, c.cost) << c.name;
        // Exactly the scripted draws are used: one for a per-click deal, two for commission.
        EXPECT_EQ(random.left(), 0u) << c.name;
        EXPECT_EQ(s.projDemand[0], 10 + c.clicks) << c.name;
        EXPECT_EQ(s.projDemand[3], c.clicks) << c.name;
        EXPECT_EQ(s.projDemand[5], 40) << c.name;
        EXPECT_DOUBLE_EQ(s.cash.value(), 1000 - c.cost) << c.name;
        EXPECT_DOUBLE_EQ(s.affiliateCost.num(), c.cost) << c.name;
        // The statement gives the cost as a plain number, 3 or 9.98, while the message gives it in
        // dollars and cents.
        EXPECT_EQ(s.statementText, " Affiliates: (" + c.costText + ")\r\n") << c.name;
        EXPECT_EQ(
            dialogs.texts(),
            std::vector<std::string>{"Your affiliates brought " + std::to_string(static_cast<int>(c.clicks)) +
                                     " clicks to your site. They were paid " + c.paid + "."})
            << c.name;
        // Every accepted deal sets webPageFlag[4].
        EXPECT_TRUE(s.webPageFlag[4]) << c.name;
    }
}

// A blank, non-numeric or negative rate is refused with the text of its own field, chosen by the
// method, with no method counting as commission; a percent sign alone is no number. Nothing is
// drawn or changed.
TEST(Affiliates, ARateThatIsNoNumberOrNegativeChangesNothing) {
    const struct {
        AffiliateOrder order;
        std::string text;
    } cases[] = {
        {perClick(""), kBadPayment},
        {perClick("two cents"), kBadPayment},
        {perClick("-0.02"), kBadPayment},
        {commission(""), kBadCommission},
        {commission("-5"), kBadCommission},
        {commission("%"), kBadCommission},
        {commission("ten", std::nullopt), kBadCommission},
    };
    for (const auto& c : cases) {
        GameState s = gameWithProducts(3);
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        random.strict();
        const auto result = findAffiliates(s, dialogs, random, c.order);
        EXPECT_EQ(result.after, WindowAfter::Stay) << c.text;
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(random.drawn, 0);
        EXPECT_EQ(s.cash.value(), 1000);
        EXPECT_EQ(s.projDemand[0], 10);
        EXPECT_TRUE(s.affiliateCost.empty());
        EXPECT_EQ(s.statementText, "");
        EXPECT_FALSE(s.webPageFlag[4]);
    }
}

// 150 clicks at $1 cost 150, above the cash of 100, so nothing is paid or raised and the window
// stays open.
TEST(Affiliates, APaymentBeyondTheCashIsRefused) {
    GameState s = gameWithProducts(3, 100);
    ScriptedDialogs dialogs;
    ScriptedRandom random{0.5};
    const auto result = findAffiliates(s, dialogs, random, perClick("1"));  // 150 clicks at $1
    EXPECT_EQ(result.after, WindowAfter::Stay);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"You can't afford to pay your affiliates $150.00."});
    EXPECT_EQ(s.cash.value(), 100);
    EXPECT_EQ(s.projDemand[0], 10);
    EXPECT_EQ(s.statementText, "");
    EXPECT_FALSE(s.webPageFlag[4]);
}

// Paying nothing is never refused, even in debt; any payment above the cash is.
TEST(Affiliates, AFreeDealIsTakenEvenWithTheCashBelowZero) {
    // A zero cost, from a zero rate or from a zero draw that gives no clicks, is taken whatever
    // the cash; a cent on 150 clicks, $1.50, exceeds cash of -2500 and is refused.
    const struct {
        const char* what;
        AffiliateOrder order;
        std::vector<double> draws;
        double cash;
        bool taken;
    } cases[] = {
        {"nothing per click, in debt", perClick("0"), {0.5}, -2500, true},
        {"no commission, in debt", commission("0%"), {0.5, 0.5}, -2500, true},
        {"no clicks at all, no cash", perClick("1"), {0.0}, 0, true},
        {"a cent per click, in debt", perClick("0.01"), {0.5}, -2500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = gameWithProducts(3, c.cash);
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        for (double draw : c.draws) random.then(draw);
        const auto result = findAffiliates(s, dialogs, random, c.order);
        if (c.taken) {
            EXPECT_EQ(result.after, WindowAfter::Close);
            EXPECT_EQ(result.cost, 0);
            EXPECT_EQ(s.cash.value(), c.cash);
            EXPECT_EQ(s.projDemand[0], 10 + result.clicks);
            EXPECT_EQ(s.statementText, " Affiliates: (0)\r\n");
            EXPECT_TRUE(s.webPageFlag[4]);
            ASSERT_EQ(dialogs.texts().size(), 1u);
            EXPECT_TRUE(dialogs.texts()[0].ends_with("They were paid $0.00.")) << dialogs.texts()[0];
        } else {
            EXPECT_EQ(result.after, WindowAfter::Stay);
            EXPECT_EQ(dialogs.texts(),
                      std::vector<std::string>{"You can't afford to pay your affiliates $1.50."});
            EXPECT_EQ(s.cash.value(), c.cash);
            EXPECT_FALSE(s.webPageFlag[4]);
        }
    }
}
