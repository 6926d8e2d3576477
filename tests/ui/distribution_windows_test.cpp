/*
 * Tests the distribute window: its controls, which finished products it lists, and how the method
 * choice refills the store list and enables or disables the checkbox. It also checks that a
 * shareware listing records the product and closes the window, and that missing fields keep the
 * window open with the state unchanged.
 */
#include "sales/distribution_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "support/ui_session.h"

using namespace quarnel;

namespace {

// Fills one project slot as a product the window may list: its name, the day it is done and its
// quality.
void finishedProduct(GameState& s, int slot, const std::string& name, double doneDay, double quality) {
    s.projName[slot] = name;
    s.projDoneDay[slot] = doneDay;
    s.projQuality[slot] = quality;
}

}  // namespace

TEST(FrmDistribute, ControlsCarryTheirNames) {
    test::TestSession t;
    ASSERT_TRUE(openWindowByName(*t, "FrmDistribute"));
    auto* w = t->find<FrmDistribute>(WindowId::FrmDistribute);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "FrmDistribute");
    EXPECT_EQ(w->windowTitle(), "Make Software Package");
    for (const char* name : {"cbosoftware", "cbodistribution", "cbostore"})
        EXPECT_NE(w->findChild<QComboBox*>(name), nullptr) << name;
    EXPECT_EQ(w->findChild<QCheckBox*>("chkbox"), w->chkbox);
    EXPECT_EQ(w->findChild<QLineEdit*>("txtprice"), w->txtprice);
    EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Distribute");
    EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
    EXPECT_EQ(w->cbosoftware->placeholderText(), "--Select Software--");
    EXPECT_EQ(w->cbodistribution->placeholderText(), "--Select Distribution--");
    EXPECT_EQ(w->cbostore->placeholderText(), "--Select Store/Site--");
    EXPECT_EQ(w->cbodistribution->count(), 5);
    EXPECT_EQ(w->cbodistribution->itemText(3), "Sell It In A Store");
    EXPECT_EQ(w->cbodistribution->currentIndex(), -1);
    EXPECT_FALSE(w->chkbox->isEnabled());
    EXPECT_TRUE(w->txtprice->text().isEmpty());
}

TEST(FrmDistribute, ListsFinishedProductsAndTheSitesOfAMethod) {
    test::TestSession t;
    t.state().currentDay = 30;
    finishedProduct(t.state(), 0, "Tomorrow", 31, 9);
    finishedProduct(t.state(), 1, "Ready", 30, 9);
    finishedProduct(t.state(), 5, "Older", 2, 4);
    // On day 30 the product done on day 31 is left out, while those done on days 30 and 2 are
    // listed in slot order; entries maps each row back to its slot, so row 1 is slot 5.
    auto* w = t->show<FrmDistribute>(WindowId::FrmDistribute);
    ASSERT_EQ(w->cbosoftware->count(), 2);
    EXPECT_EQ(w->cbosoftware->itemText(0), "Ready");
    EXPECT_EQ(w->cbosoftware->itemText(1), "Older");
    EXPECT_EQ(w->entries()[1].entrySlot, 5);

    // Here setCurrentIndex alone is enough. Method 3, the store, enables the checkbox; method 1
    // disables it, swaps in the freeware sites and leaves no site picked.
    w->cbodistribution->setCurrentIndex(3);
    EXPECT_TRUE(w->chkbox->isEnabled());
    ASSERT_EQ(w->cbostore->count(), 5);
    EXPECT_EQ(w->cbostore->itemText(0), "SoftMart International Inc. - Your #1 Source For Software!");

    w->cbodistribution->setCurrentIndex(1);
    EXPECT_FALSE(w->chkbox->isEnabled());
    ASSERT_EQ(w->cbostore->count(), 5);
    EXPECT_TRUE(w->cbostore->itemText(0).endsWith(" - Your Freeware Source!"));
    EXPECT_EQ(w->cbostore->currentIndex(), -1);
}

TEST(FrmDistribute, SharewareListingClosesTheWindow) {
    test::TestSession t;
    t.state().currentDay = 12;
    t.state().cash.set(1000);
    finishedProduct(t.state(), 2, "Ledger Lite", 10, 8);
    auto* w = t->show<FrmDistribute>(WindowId::FrmDistribute);
    QPointer<FrmDistribute> alive(w);

    w->cbosoftware->setCurrentIndex(0);
    w->cbodistribution->setCurrentIndex(2);
    w->cbostore->setCurrentIndex(1);
    w->txtprice->setText("20");
    // Method 2 is shareware; listing copies the name and price into shareware slot 0 with today as
    // its start day, and clears the product's done day, which drops it from the finished list.
    w->Command1->click();

    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"Your software has been distributed as shareware. It will be on "
                                       "www.busyshare.zv - Visited By Over 500 People A Day!"});
    EXPECT_EQ(t.state().swName[0], "Ledger Lite");
    EXPECT_EQ(t.state().swPrice[0], 20);
    EXPECT_EQ(t.state().swStartDay[0], 12);
    EXPECT_TRUE(t.state().projDoneDay[2].empty());
    // The window is deleted later, so pending deferred-delete events are sent before the guarded
    // pointer is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(FrmDistribute, AnErrorKeepsTheWindowOpen) {
    test::TestSession t;
    finishedProduct(t.state(), 0, "Ready", 0, 9);
    auto* w = t->show<FrmDistribute>(WindowId::FrmDistribute);
    // With no product or price, Distribute shows the error and leaves the state unchanged; Cancel
    // then only hides the window and keeps the product.
    w->cbodistribution->setCurrentIndex(2);  // shareware, but no product and no price
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{
                                      "An error has occurred. Please check that all the necessary fields are "
                                      "filled in."});
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(t.state().projDoneDay[0].empty());
    EXPECT_TRUE(t.state().swName[0].empty());

    w->Command2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(t.state().projDoneDay[0].empty());
}
