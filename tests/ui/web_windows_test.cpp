// The web account, web products, advertising and affiliate windows, and the
// ways from one to the next.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/currency_field.h"
#include "sales/advertising_windows.h"
#include "sales/affiliates.h"
#include "sales/affiliates_windows.h"
#include "sales/web_account_windows.h"
#include "sales/web_pages_windows.h"
#include "staff/own_jobs_windows.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

namespace {

// This thank-you appears after OK on the account window even when no provider was picked.
const std::string kThanks = "Thank you for getting web space, you'll be glad you did!";

// Runs the event loop once round: windows that open others once they show do so.
void settle() {
    QEventLoop loop;
    // The quit is queued behind events that are already posted, so exec() returns once those have
    // run.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Clicks as the player does, from the running event loop, and lets the loop go
// round until all the click posted has run in order, the deletion of closed
// windows included.
void playerClicks(QPushButton* button) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        button->click();
        // The quit is queued only after the click. Queued earlier, it would come ahead of whatever
        // the click posts and end the loop too soon.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
}

void giveWebSpace(GameState& s, double mb) {
    // Both flags are set along with the size, as signing up does. The size is in megabytes, and
    // the tests use 0.25 for "too small" and 15 for "enough".
    s.hasWebSpace = true;
    s.hasWebAccount = true;
    s.webSpaceMB = mb;
}

}  // namespace

TEST(FrmMakeWebPage, BeforeAnyAccountTheOwnJobShowsTheAccountWindowOverAnEmptyOne) {
    test::TestSession t;
    // Without web space, picking the web job opens the web products window with empty lists and
    // places the account window over it.
    auto* jobs = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    jobs->c->setCurrentIndex(2);  // "Make Web Page"
    playerClicks(jobs->Command1);

    auto* web = t->find<FrmMakeWebPage>(WindowId::FrmMakeWebPage);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->isVisible());
    EXPECT_EQ(web->Combo1->count(), 0);
    EXPECT_EQ(web->Combo2->count(), 0);
    auto* account = t->find<FrmSignUpWeb>(WindowId::FrmSignUpWeb);
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->isVisible());

    QPointer<QWidget> webWindow = web;
    // Done with nothing chosen reports the missing EXE support and still closes the window. The
    // QPointer is what detects the deletion.
    web->Command3->click();
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{"You do not have EXE support for a demo."});
    EXPECT_TRUE(closedAndGone(webWindow));
}

TEST(FrmMakeWebPage, ControlsCarryTheirNames) {
    test::TestSession t;
    giveWebSpace(t.state(), 15);
    // The spaces around the name do not show up in the entry. Product slot 3 appears as the
    // seventh page entry, after the six company pages.
    t.state().projName[3] = " Ledgerly ";
    auto* w = t->show<FrmMakeWebPage>(WindowId::FrmMakeWebPage);
    // The event loop turns once so that a window opened on show would exist; with web space
    // present, none does.
    settle();
    EXPECT_EQ(w->objectName(), "FrmMakeWebPage");
    EXPECT_EQ(w->windowTitle(), "Make Web Products");
    EXPECT_EQ(t->find(WindowId::FrmSignUpWeb), nullptr);
    EXPECT_EQ(w->findChild<QComboBox*>("Combo1"), w->Combo1);
    EXPECT_EQ(w->findChild<QComboBox*>("Combo2"), w->Combo2);
    EXPECT_EQ(w->Combo1->placeholderText(), "--Make Page For--");
    EXPECT_EQ(w->Combo2->placeholderText(), "--Make Demo For--");
    ASSERT_EQ(w->Combo1->count(), 7);
    EXPECT_EQ(w->Combo1->itemText(0), "Make Home Page");
    EXPECT_EQ(w->Combo1->itemText(6), "Make Page For Ledgerly");
    ASSERT_EQ(w->Combo2->count(), 1);
    EXPECT_EQ(w->Combo2->itemText(0), "Make Demo For Ledgerly (requires EXE support)");
    EXPECT_EQ(w->findChild<QPushButton*>("Command3")->text(), "Done");
    EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
}

TEST(FrmMakeWebPage, APageThatDoesNotFitKeepsTheWindowOpen) {
    test::TestSession t;
    giveWebSpace(t.state(), 0.25);
    auto* w = t->show<FrmMakeWebPage>(WindowId::FrmMakeWebPage);
    QPointer<QWidget> window = w;
    // Index 0 is the home page, which does not fit in 0.25 MB.
    w->Combo1->setCurrentIndex(0);
    w->Command3->click();
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{"You don't have room for a home page."});
    EXPECT_FALSE(closedAndGone(window));
}

TEST(FrmSignUpWeb, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmSignUpWeb>(WindowId::FrmSignUpWeb);
    EXPECT_EQ(w->objectName(), "FrmSignUpWeb");
    EXPECT_EQ(w->windowTitle(), "Get A Web Account");
    EXPECT_EQ(w->findChild<QComboBox*>("Combo1"), w->Combo1);
    EXPECT_EQ(w->Combo1->placeholderText(), "--Select Provider--");
    ASSERT_EQ(w->Combo1->count(), 9);
    EXPECT_EQ(w->Combo1->itemText(8), "RevenueSites - Domain name, 100 MB space, $159 per year!");
    EXPECT_EQ(w->findChild<QLabel*>("lbldes"), w->lbldes);
    EXPECT_EQ(w->lbldes->text(), "Description:");
    // Picking a provider adds its description after the "Description:" prefix.
    w->Combo1->setCurrentIndex(7);
    EXPECT_TRUE(w->lbldes->text().startsWith("Description: Economy provides large businesses"));
    EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "OK");
    EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
}

TEST(FrmSignUpWeb, SigningUpReopensTheWebProductsWindowWithItsLists) {
    test::TestSession t;
    t.state().projName[0] = "Ledgerly";
    auto* web = t->show<FrmMakeWebPage>(WindowId::FrmMakeWebPage);
    // With no account yet, the account window only appears after the loop has run once.
    settle();
    QPointer<QWidget> oldWeb = web;
    auto* account = t->find<FrmSignUpWeb>(WindowId::FrmSignUpWeb);
    ASSERT_NE(account, nullptr);
    QPointer<QWidget> accountWindow = account;
    // SmallStart gives 30 MB for 50 a month.
    account->Combo1->setCurrentIndex(3);  // SmallStart
    playerClicks(account->Command1);

    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{kThanks});
    EXPECT_EQ(t.state().webSpaceMB, 30);
    EXPECT_EQ(t.state().monthlyCosts, Maybe(50));
    // Both the account window and the old web window are deleted, and a new web window is opened
    // with full lists. No account window is left.
    EXPECT_TRUE(accountWindow.isNull());
    EXPECT_TRUE(oldWeb.isNull());
    auto* fresh = t->find<FrmMakeWebPage>(WindowId::FrmMakeWebPage);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->Combo1->count(), 7);
    EXPECT_EQ(fresh->Combo2->count(), 1);
    EXPECT_EQ(t->find(WindowId::FrmSignUpWeb), nullptr);
}

TEST(FrmSignUpWeb, OkWithoutAProviderComesBackAfresh) {
    test::TestSession t;
    auto* account = t->show<FrmSignUpWeb>(WindowId::FrmSignUpWeb);
    QPointer<QWidget> first = account;
    // OK with no provider still thanks the player but gives no web space. The web window stays
    // empty, and a new account window with a blank description opens again.
    playerClicks(account->Command1);
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{kThanks});
    EXPECT_FALSE(t.state().hasWebSpace);
    EXPECT_TRUE(first.isNull());
    auto* web = t->find<FrmMakeWebPage>(WindowId::FrmMakeWebPage);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->Combo1->count(), 0);
    auto* again = t->find<FrmSignUpWeb>(WindowId::FrmSignUpWeb);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->lbldes->text(), "Description:");
}

TEST(FrmMakeWebPage, TheAdvertisingAndAffiliatePagesOpenTheirWindows) {
    const struct {
        int page;
        WindowId opens;
    } cases[] = {{1, WindowId::FrmAdvertise}, {3, WindowId::FrmAffiliate}};
    for (const auto& c : cases) {
        test::TestSession t;
        giveWebSpace(t.state(), 15);
        auto* w = t->show<FrmMakeWebPage>(WindowId::FrmMakeWebPage);
        QPointer<QWidget> window = w;
        w->Combo1->setCurrentIndex(c.page);
        w->Command3->click();
        EXPECT_TRUE(closedAndGone(window));
        QWidget* next = t->find(c.opens);
        ASSERT_NE(next, nullptr) << c.page;
        EXPECT_TRUE(next->isVisible());
        EXPECT_TRUE(t.state().webPageFlag[c.page + 1]);
        EXPECT_TRUE(t.dialogs->shown.empty());
    }
}

TEST(FrmAdvertise, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmAdvertise>(WindowId::FrmAdvertise);
    EXPECT_EQ(w->objectName(), "FrmAdvertise");
    EXPECT_EQ(w->windowTitle(), "Advertising Page");
    const struct {
        const char* list;
        const char* prompt;
        const char* first;
        const char* field;
    } rows[] = {
        {"cbobanner", "--Do not want a banner--", "Add Banner Placement - Top", "cpmbanner"},
        {"cbosmallbanner", "--Do not want a small banner--", "Add Small Banner - Top", "cpmsmallbanner"},
        {"cbosmallbutton", "--Do not want small button--", "Add Small Button - Top", "cpmbutton"},
    };
    for (const auto& r : rows) {
        auto* list = w->findChild<QComboBox*>(r.list);
        ASSERT_NE(list, nullptr) << r.list;
        EXPECT_EQ(list->placeholderText(), r.prompt);
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), r.first);
        // Each placement list comes with its own price field, found by name.
        EXPECT_NE(w->findChild<CurrencyField*>(r.field), nullptr) << r.field;
    }
    EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "OK, Seek Advertisers");
    EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
}

TEST(FrmAdvertise, ANewSiteFindsNoAdvertisersForAFiveDollarTopBanner) {
    test::TestSession t;
    // Flag 1 is set first, as the web pages window does for page 0.
    t.state().webPageFlag[1] = true;
    t.state().siteVisitors = 25;
    auto* w = t->show<FrmAdvertise>(WindowId::FrmAdvertise);
    QPointer<QWidget> window = w;
    w->cbobanner->setCurrentIndex(0);
    // $5 per thousand displays is too much for 25 visitors. Flag 2 is still set and the window
    // closes anyway.
    w->cpmbanner->setHeldText("5");
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"No advertisers were found. Try lowering the price."});
    EXPECT_TRUE(t.state().webPageFlag[2]);
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmAdvertise, AcceptedAdvertisersPayTheSite) {
    test::TestSession t;
    t.state().webPageFlag[1] = true;
    t.state().siteVisitors = 450;
    // The scripted dialogs answer yes and the scripted random draw is 0.9, which fixes how many
    // advertisers are found.
    t.dialogs->answer(true);
    t.random->then(0.9);
    auto* w = t->show<FrmAdvertise>(WindowId::FrmAdvertise);
    w->cbobanner->setCurrentIndex(0);
    w->cpmbanner->setHeldText("2");
    w->Command1->click();
    EXPECT_EQ(w->advertiserCount(), 5);
    EXPECT_EQ(t.state().siteAdRevenue, Maybe(10));
}

TEST(FrmAdvertise, APriceThatIsNoNumberKeepsTheWindowOpen) {
    test::TestSession t;
    t.state().webPageFlag[1] = true;
    auto* w = t->show<FrmAdvertise>(WindowId::FrmAdvertise);
    QPointer<QWidget> window = w;
    // With no price typed, flag 2 stays unset, so the page is marked only once a price parses.
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"Please type the cost per 1000 displays as a number, for example 2."});
    EXPECT_FALSE(t.state().webPageFlag[2]);
    EXPECT_FALSE(closedAndGone(window));
}

TEST(FrmAffiliate, ControlsCarryTheirNamesAndTheMethodSwitchesTheFields) {
    test::TestSession t;
    auto* w = t->show<FrmAffiliate>(WindowId::FrmAffiliate);
    EXPECT_EQ(w->objectName(), "FrmAffiliate");
    EXPECT_EQ(w->windowTitle(), "Find Affiliates");
    EXPECT_EQ(w->findChild<QComboBox*>("cbomethod"), w->cbomethod);
    EXPECT_EQ(w->cbomethod->placeholderText(), "--Choose Method--");
    ASSERT_EQ(w->cbomethod->count(), 2);
    EXPECT_EQ(w->cbomethod->itemText(0), "Pay per click-through");
    EXPECT_EQ(w->cbomethod->itemText(1), "Commission");
    EXPECT_EQ(w->findChild<QLineEdit*>("txtpayment"), w->txtpayment);
    EXPECT_EQ(w->findChild<QLineEdit*>("txtcommission"), w->txtcommission);
    // The window opens on the commission method: the per-click field shows 0.02 but is disabled
    // until per click is picked.
    EXPECT_EQ(w->txtpayment->text(), "0.02");
    EXPECT_FALSE(w->txtpayment->isEnabled());
    EXPECT_TRUE(w->txtcommission->isEnabled());
    EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "OK, find sites!");
    EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");

    w->cbomethod->setCurrentIndex(0);
    EXPECT_TRUE(w->txtpayment->isEnabled());
    EXPECT_FALSE(w->txtcommission->isEnabled());
    w->cbomethod->setCurrentIndex(1);
    EXPECT_FALSE(w->txtpayment->isEnabled());
    EXPECT_TRUE(w->txtcommission->isEnabled());
}

TEST(FrmAffiliate, PayingPerClickRaisesDemandAndCloses) {
    test::TestSession t;
    t.state().cash.set(100);
    t.state().options.marketingSkill = 3;
    t.state().projName[0] = "Ledgerly";
    t.random->then(0.5);
    auto* w = t->show<FrmAffiliate>(WindowId::FrmAffiliate);
    QPointer<QWidget> window = w;
    w->cbomethod->setCurrentIndex(0);
    w->Command1->click();
    // With marketing skill 3 and a random draw of 0.5, there are 150 clicks. At the default 0.02
    // each, that is 150 × 0.02 = $3.00, which takes cash from 100 to 97 and adds 150 to product
    // 0's demand.
    EXPECT_EQ(
        t.dialogs->texts(),
        std::vector<std::string>{"Your affiliates brought 150 clicks to your site. They were paid $3.00."});
    EXPECT_EQ(t.state().projDemand[0], 150);
    EXPECT_EQ(t.state().cash.value(), 97);
    EXPECT_TRUE(t.state().webPageFlag[4]);
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmAffiliate, AffiliatesPaidNothingAreFoundEvenInDebt) {
    test::TestSession t;
    t.state().cash.set(-500);
    t.state().options.marketingSkill = 3;
    t.state().projName[0] = "Ledgerly";
    t.random->then(0.5);
    auto* w = t->show<FrmAffiliate>(WindowId::FrmAffiliate);
    QPointer<QWidget> window = w;
    w->cbomethod->setCurrentIndex(0);  // per click
    w->txtpayment->setText("0");
    // At a payment of 0, debt does not stop the search. The clicks are the same 150 and cash stays
    // at -500.
    w->Command1->click();
    EXPECT_EQ(
        t.dialogs->texts(),
        std::vector<std::string>{"Your affiliates brought 150 clicks to your site. They were paid $0.00."});
    EXPECT_EQ(t.state().projDemand[0], 150);
    EXPECT_EQ(t.state().cash.value(), -500);
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmAffiliate, ABlankCommissionKeepsTheWindowOpen) {
    test::TestSession t;
    auto* w = t->show<FrmAffiliate>(WindowId::FrmAffiliate);
    QPointer<QWidget> window = w;
    // The commission method is the default and its field is left blank, so OK is refused with the
    // bad-commission message.
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{kBadCommission});
    EXPECT_FALSE(closedAndGone(window));
}
