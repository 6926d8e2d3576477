/*
 * Checks the market-product window by driving its lists as a player would, then reading back
 * labels, cash, demand and statement text. Each test gets a fresh TestSession whose scripted draws
 * fix every cost and demand, and whose dialogs record each box shown. Method and specific picks go
 * through helpers that also emit activated, while the product list is only set by index. The last
 * test reaches the window from the own-jobs window.
 */
#include "sales/campaigns_windows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "staff/own_jobs_windows.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

namespace {

// In Qt, setCurrentIndex alone does not emit activated, and the window acts on activated, so the
// helper emits it by hand; without the emit the specifics list would stay unfilled.
void chooseMethod(FrmMarketProduct* w, int index) {
    w->Combo2->setCurrentIndex(index);
    emit w->Combo2->activated(index);
}

void chooseSpecific(FrmMarketProduct* w, int index) {
    w->Combo3->setCurrentIndex(index);
    emit w->Combo3->activated(index);
}

}  // namespace

TEST(FrmMarketProduct, ControlsCarryTheirNames) {
    test::TestSession t;
    // Only named slots are listed: with names in slots 1 and 4 the product list holds two rows,
    // and row 1 maps back to slot 4 through campaignSlot.
    t.state().projName[1] = "Ledgerly";
    t.state().projName[4] = "Tallyho";
    auto* w = t->show<FrmMarketProduct>(WindowId::FrmMarketProduct);
    EXPECT_EQ(w->objectName(), "FrmMarketProduct");
    EXPECT_EQ(w->windowTitle(), "Market Product/Co.");
    const struct {
        const char* name;
        const char* prompt;
        int count;
    } lists[] = {{"Combo1", "--Select Thing To Market--", 2},
                 {"Combo2", "--Select Method--", 8},
                 {"Combo3", "--Specifics--", 0}};
    for (const auto& l : lists) {
        auto* list = w->findChild<QComboBox*>(l.name);
        ASSERT_NE(list, nullptr) << l.name;
        EXPECT_EQ(list->placeholderText(), l.prompt);
        EXPECT_EQ(list->count(), l.count) << l.name;
        EXPECT_EQ(list->currentIndex(), -1) << l.name;
    }
    EXPECT_EQ(w->Combo1->itemText(1), "Market Tallyho");
    EXPECT_EQ(w->campaignSlot()[1].campaignSlot, 4);
    EXPECT_EQ(w->Combo2->itemText(6), "Purchase T.V. Commercial Space");
    EXPECT_EQ(w->findChild<QLabel*>("Label6"), w->Label6);
    EXPECT_EQ(w->Label6->text(), "Cost:");
    EXPECT_TRUE(w->campaignCost().empty());
    EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Get it!");
    EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
}

TEST(FrmMarketProduct, EveryChoiceOfASpecificDrawsTheCostAfresh) {
    test::TestSession t;
    t.random->then(0.9).then(0.3);
    auto* w = t->show<FrmMarketProduct>(WindowId::FrmMarketProduct);
    chooseMethod(w, 0);
    ASSERT_EQ(w->Combo3->count(), 5);
    EXPECT_EQ(w->Combo3->itemText(0), "Advertise On A Highly Trafficked Site");
    chooseSpecific(w, 0);
    EXPECT_EQ(w->Label6->text(), "Cost: $10000");  // a draw of 14 is held at the limit
    chooseSpecific(w, 0);
    EXPECT_EQ(w->Label6->text(), "Cost: $8000");
    EXPECT_EQ(w->campaignCost(), Maybe(8000));

    chooseMethod(w, 6);  // the cost stays until a specific is chosen
    EXPECT_EQ(w->Combo3->currentIndex(), -1);
    EXPECT_EQ(w->Combo3->count(), 4);
    EXPECT_EQ(w->Label6->text(), "Cost: $8000");
    chooseSpecific(w, 0);
    EXPECT_EQ(w->Label6->text(), "Cost: $2,700,000");
    // drawn also counts fallback draws, so 2 here shows that the T.V. pick's $2,700,000 came
    // without any draw.
    EXPECT_EQ(t.random->drawn, 2);
}

TEST(FrmMarketProduct, GetItPaysSetsTheDemandAndCloses) {
    test::TestSession t;
    t.state().cash.set(20000);
    t.state().options.marketingSkill = 3;
    t.state().projName[2] = "Ledgerly";
    t.state().projDemand[2] = 40;
    t.random->then(0.5).then(0.25);  // the cost, then the demand
    auto* w = t->show<FrmMarketProduct>(WindowId::FrmMarketProduct);
    QPointer<QWidget> window = w;
    // Slot 2 is the only named slot, so row 0 of the product list is slot 2, the slot whose demand
    // is checked.
    w->Combo1->setCurrentIndex(0);
    chooseMethod(w, 0);
    chooseSpecific(w, 2);
    EXPECT_EQ(w->Label6->text(), "Cost: $6000");
    // Get it! takes the $6000 from 20000, leaving 14000, and uses the second queued draw for the
    // demand; only a message box follows, so no answer is queued.
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{"Thank you for purchasing advertising space!"});
    EXPECT_EQ(t.state().cash.value(), 14000);
    EXPECT_EQ(t.state().projDemand[2], 600);
    EXPECT_EQ(t.state().statementText, " Advertising: 6000\r\n");
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmMarketProduct, GetItWithoutAProductAsksForOneAndStays) {
    test::TestSession t;
    t.state().cash.set(20000);
    t.state().projName[2] = "Ledgerly";
    t.random->then(0.5);
    auto* w = t->show<FrmMarketProduct>(WindowId::FrmMarketProduct);
    QPointer<QWidget> window = w;
    chooseMethod(w, 4);
    chooseSpecific(w, 0);
    // With no product picked the click shows a prompt and neither pays nor closes; the one queued
    // draw went to the specific pick.
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{"Please choose what you want to market."});
    EXPECT_EQ(t.state().cash.value(), 20000);
    EXPECT_FALSE(closedAndGone(window));
}

TEST(FrmMarketProduct, OwnJobMarketProductOpensIt) {
    test::TestSession t;
    auto* jobs = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    QPointer<QWidget> jobWindow = jobs;
    // Row 3 with Command1 closes the own-jobs window and leaves a visible market window that the
    // session can find by id.
    jobs->c->setCurrentIndex(3);
    jobs->Command1->click();
    EXPECT_TRUE(closedAndGone(jobWindow));
    QWidget* market = t->find(WindowId::FrmMarketProduct);
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->isVisible());
}
