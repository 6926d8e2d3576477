/*
 * Checks the go-public window: its named controls and their starting text, the description that
 * follows the chosen exchange, the three-letter limit on the symbol, and what Yes, No and Cancel
 * do. Each test builds its own TestSession and queues the random number and the dialog answer
 * before the click, so the offer in the confirm message and the stock numbers it leads to are
 * fixed. closedAndGone, given a QPointer, tells whether the window both closed and was deleted.
 */
#include "market/going_public_windows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;
using Texts = std::vector<std::string>;

TEST(FrmGoPublic, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmGoPublic>(WindowId::FrmGoPublic);
    EXPECT_EQ(w->objectName(), "FrmGoPublic");
    EXPECT_EQ(w->windowTitle(), "Go Public");
    EXPECT_EQ(w->findChild<QComboBox*>("Combo1"), w->Combo1);
    EXPECT_EQ(w->findChild<QLabel*>("lbldescription"), w->lbldescription);
    EXPECT_EQ(w->findChild<QLineEdit*>("Text1"), w->Text1);
    EXPECT_EQ(w->findChild<QPushButton*>("Command1"), w->Command1);
    EXPECT_EQ(w->findChild<QPushButton*>("Command2"), w->Command2);

    ASSERT_EQ(w->Combo1->count(), 3);
    // No exchange is chosen at first, so the combo shows its placeholder and the description stays
    // empty.
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_EQ(w->Combo1->placeholderText(), "--Select Stock Exchange--");
    EXPECT_EQ(w->Combo1->itemText(0), "SCSE - Zevuvuva Veva Stock Exchange");
    EXPECT_EQ(w->Combo1->itemText(2), "LPSE - Low Priced Stock Exchange");
    EXPECT_EQ(w->lbldescription->text(), "");
    EXPECT_EQ(w->Text1->text(), "ACT");
    EXPECT_EQ(w->Command2->text(), "Cancel");
    EXPECT_EQ(w->Command1->text(), "My choice is final... I'm going public!");
}

TEST(FrmGoPublic, ChoosingAnExchangeShowsItsDescription) {
    test::TestSession t;
    auto* w = t->show<FrmGoPublic>(WindowId::FrmGoPublic);
    w->Combo1->setCurrentIndex(1);
    EXPECT_TRUE(w->lbldescription->text().startsWith("Presidents of large organizations"));
    w->Combo1->setCurrentIndex(2);
    EXPECT_TRUE(w->lbldescription->text().endsWith("Quality is our goal."));
}

TEST(FrmGoPublic, TheSymbolHoldsAtMostThreeCharacters) {
    test::TestSession t;
    auto* w = t->show<FrmGoPublic>(WindowId::FrmGoPublic);
    w->Text1->clear();
    // insert goes through the line edit's length limit, so of "QUARN" only the first three letters
    // stay.
    w->Text1->insert("QUARN");
    EXPECT_EQ(w->Text1->text(), "QUA");
}

TEST(FrmGoPublic, YesListsTheCompanyAndASecondTryIsRefused) {
    test::TestSession t;
    t.state().cash.set(234555.95);
    // With this draw and this cash the offer is $19,980.00, which is 999 shares at 20; the cash
    // must rise by exactly that: 234555.95 + 19980 = 254535.95.
    t.random->then(0.9999);
    t.dialogs->answer(true);
    auto* w = t->show<FrmGoPublic>(WindowId::FrmGoPublic);
    QPointer<QWidget> window = w;
    w->Text1->setText("QRN");

    w->Command1->click();

    // texts() lists every message box shown, in order, so this also proves nothing else was said.
    EXPECT_EQ(t.dialogs->texts(), Texts{"By going public, you will make $19,980.00! Proceed?"});
    EXPECT_EQ(t.dialogs->shown[0].title, "Go Public?");
    EXPECT_EQ(t.state().stockPrice.num(), 20);
    EXPECT_EQ(t.state().sharesTraded.num(), 999);
    EXPECT_EQ(t.state().stockSymbol, "QRN");
    EXPECT_NEAR(t.state().cash.value(), 254535.95, 1e-9);
    EXPECT_TRUE(closedAndGone(window));

    // Cleared so the next check sees only the refusal and not the earlier confirm.
    t.dialogs->clear();
    auto* again = t->show<FrmGoPublic>(WindowId::FrmGoPublic);
    // The QPointer now follows the second window; the first one is already gone.
    window = again;
    again->Command1->click();
    EXPECT_EQ(t.dialogs->texts(), Texts{"Sorry, you already have a stock listing."});
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmGoPublic, NoAndCancelBothClose) {
    test::TestSession t;
    t.state().cash.set(80000);
    t.random->then(0.5);
    t.dialogs->answer(false);
    auto* w = t->show<FrmGoPublic>(WindowId::FrmGoPublic);
    QPointer<QWidget> window = w;
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(), Texts{"By going public, you will make $4,000.00! Proceed?"});
    // Declining leaves no stock price, yet the share count drawn for the offer is still held.
    EXPECT_TRUE(t.state().stockPrice.empty());
    EXPECT_EQ(t.state().sharesTraded.num(), 500);
    EXPECT_TRUE(closedAndGone(window));

    t.dialogs->clear();
    window = t->show<FrmGoPublic>(WindowId::FrmGoPublic);
    // window is a QPointer<QWidget>, so it is cast back to reach the Cancel button.
    qobject_cast<FrmGoPublic*>(window.data())->Command2->click();
    // Cancel shows no message and leaves the cash as it was.
    EXPECT_TRUE(t.dialogs->shown.empty());
    EXPECT_EQ(t.state().cash.value(), 80000);
    EXPECT_TRUE(closedAndGone(window));
}
