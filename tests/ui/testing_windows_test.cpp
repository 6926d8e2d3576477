/*
 * Checks the two product-testing windows. The first offers a choice between paying outside testers
 * and testing alone, and acts once a method is chosen. The second puts the player's own testers to
 * work on every OK until Cancel. A helper places a product in a slot with a given quality, and
 * tests read that quality back to see how much a press raised it. They also check cash, recorded
 * messages and whether the window closed and was deleted.
 */
#include "products/testing_windows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

namespace {

// Fills one product slot with a name, a starting quality and a done day of 30.
void addProduct(GameState& s, int slot, double quality) {
    s.projName[slot] = "Product";
    s.projQuality[slot] = quality;
    s.projDoneDay[slot] = 30;
}

}  // namespace

TEST(FrmTestApp, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmTestApp>(WindowId::FrmTestApp);
    EXPECT_EQ(w->objectName(), "FrmTestApp");
    EXPECT_EQ(w->windowTitle(), "Test Software");
    auto* list = w->findChild<QComboBox*>("Combo1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->placeholderText(), "--Select Method--");
    // No method is chosen on opening, so the placeholder shows instead.
    EXPECT_EQ(list->currentIndex(), -1);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "Hire temporary professional testers - $60,000");
    EXPECT_EQ(list->itemText(1), "Test the programs yourself");
    ASSERT_NE(w->findChild<QPushButton*>("Command1"), nullptr);
    ASSERT_NE(w->findChild<QPushButton*>("Command2"), nullptr);
    EXPECT_EQ(w->Command1->text(), "OK");
    EXPECT_EQ(w->Command2->text(), "Cancel");
}

TEST(FrmTestApp, HiredTestersTestAndTheWindowCloses) {
    test::TestSession t;
    t.state().cash.set(60000);
    addProduct(t.state(), 0, 10);
    auto* w = t->show<FrmTestApp>(WindowId::FrmTestApp);
    QPointer<QWidget> window = w;
    w->Combo1->setCurrentIndex(0);
    w->Command1->click();
    // Hiring costs exactly 60,000, so cash of 60,000 drops to 0 while quality goes from 10 to 14.
    EXPECT_EQ(t.state().projQuality[0].num(), 14);
    EXPECT_EQ(t.state().cash.value(), 0);
    EXPECT_TRUE(t.dialogs->shown.empty());
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmTestApp, WithoutAMethodOkWaitsForOne) {
    test::TestSession t;
    addProduct(t.state(), 0, 4);
    auto* w = t->show<FrmTestApp>(WindowId::FrmTestApp);
    QPointer<QWidget> window = w;
    // OK with no method chosen shows one message, changes nothing and keeps the window open.
    w->Command1->click();
    EXPECT_EQ(t.state().projQuality[0].num(), 4);
    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_FALSE(closedAndGone(window));

    w->Combo1->setCurrentIndex(1);
    w->Command1->click();
    // Testing alone adds 2, taking quality from 4 to 6, and then closes the window.
    EXPECT_EQ(t.state().projQuality[0].num(), 6);
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmTestApp, TooLittleCashClosesWithoutTesting) {
    test::TestSession t;
    t.state().cash.set(1000);
    addProduct(t.state(), 0, 4);
    auto* w = t->show<FrmTestApp>(WindowId::FrmTestApp);
    QPointer<QWidget> window = w;
    w->Combo1->setCurrentIndex(0);
    // With 1,000 in cash against the 60,000 fee, the window says so and closes, leaving quality at
    // 4.
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"I'm sorry, you don't have enough money to hire them."});
    EXPECT_EQ(t.state().projQuality[0].num(), 4);
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmGetTest, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmGetTest>(WindowId::FrmGetTest);
    EXPECT_EQ(w->objectName(), "FrmGetTest");
    EXPECT_EQ(w->windowTitle(), "Test Apps");
    ASSERT_NE(w->findChild<QPushButton*>("Command1"), nullptr);
    ASSERT_NE(w->findChild<QPushButton*>("Command2"), nullptr);
    EXPECT_EQ(w->Command1->text(), "OK");
    EXPECT_EQ(w->Command2->text(), "Cancel");
}

TEST(FrmGetTest, TestersTestAgainOnEachOkUntilCancel) {
    test::TestSession t;
    t.state().testers = 1;
    addProduct(t.state(), 0, 3);
    auto* w = t->show<FrmGetTest>(WindowId::FrmGetTest);
    QPointer<QWidget> window = w;
    w->Command1->click();
    // With one tester, each OK adds 6, so quality goes from 3 to 9 and then to 15. Each press
    // shows one message, and the window stays open until Cancel.
    EXPECT_EQ(t.state().projQuality[0].num(), 9);
    EXPECT_FALSE(closedAndGone(window));
    w->Command1->click();
    EXPECT_EQ(t.state().projQuality[0].num(), 15);
    EXPECT_EQ(t.dialogs->texts(), (std::vector<std::string>{"Your products have been tested!",
                                                            "Your products have been tested!"}));
    w->Command2->click();
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmGetTest, NoTestersClosesTheWindow) {
    test::TestSession t;
    addProduct(t.state(), 0, 3);
    auto* w = t->show<FrmGetTest>(WindowId::FrmGetTest);
    QPointer<QWidget> window = w;
    // With no testers, OK shows a message, changes nothing and closes the window.
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"You don't have any testers to test your applications with!"});
    EXPECT_EQ(t.state().projQuality[0].num(), 3);
    EXPECT_TRUE(closedAndGone(window));
}

TEST(TestingWindows, OpenByName) {
    test::TestSession t;
    // Opening by object name creates each window, which the session can then find by its id.
    EXPECT_TRUE(openWindowByName(*t, "FrmTestApp"));
    EXPECT_TRUE(openWindowByName(*t, "FrmGetTest"));
    EXPECT_NE(t->find<FrmTestApp>(WindowId::FrmTestApp), nullptr);
    EXPECT_NE(t->find<FrmGetTest>(WindowId::FrmGetTest), nullptr);
}
