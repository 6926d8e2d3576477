#include "core/statement_windows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "core/budget_windows.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

TEST(FrmStatement, ControlsAndTheBooksAsTheyStoodAtOpening) {
    test::TestSession t;
    t.state().cash.set(234555.95);
    appendStatement(t.state(), " Software Purchase: ($99)");
    appendStatement(t.state(), " Taxes: ($12345.05)");
    auto* w = t->show<FrmStatement>(WindowId::FrmStatement);

    EXPECT_EQ(w->objectName(), "FrmStatement");
    EXPECT_EQ(w->windowTitle(), "Statement");
    EXPECT_EQ(w->findChild<QLabel*>("Label1"), w->Label1);
    EXPECT_EQ(w->Label1->text(), "Statement");
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("Text1"), w->Text1);
    EXPECT_EQ(w->findChild<QPushButton*>("Command1"), w->Command1);
    EXPECT_EQ(w->Command1->text(), "Finished");
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Text1->toPlainText(),
              " Software Purchase: ($99)\n Taxes: ($12345.05)\n\n Total Company Value: 234555.95");

    // Entries written while it is open show at the next opening.
    appendStatement(t.state(), " Shareware Profit: 40");
    EXPECT_FALSE(w->Text1->toPlainText().contains("Shareware"));
}

TEST(FrmStatement, ANewGameShowsAnEmptyLineThenTheValue) {
    test::TestSession t;
    t.state().cash.set(250000);
    auto* w = t->show<FrmStatement>(WindowId::FrmStatement);
    EXPECT_EQ(w->Text1->toPlainText(), "\n Total Company Value: 250000");
}

TEST(FrmStatement, TheClockStopsWhileItIsOpenHoweverItCloses) {
    const struct {
        const char* how;
        void (*close)(FrmStatement*);
    } ways[] = {
        {"Finished", [](FrmStatement* w) { w->Command1->click(); }},
        {"close box", [](FrmStatement* w) { w->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        test::TestSession t;
        t->clock().start();
        auto* w = t->show<FrmStatement>(WindowId::FrmStatement);
        QPointer<QWidget> window = w;
        EXPECT_FALSE(t->clock().running());

        way.close(w);
        EXPECT_TRUE(t->clock().running());
        EXPECT_TRUE(closedAndGone(window));
    }
}

// The statement only gives back what it took: a clock that was not running
// when it opened stays stopped.
TEST(FrmStatement, AStoppedClockStaysStopped) {
    test::TestSession t;
    t->clock().stop();
    auto* w = t->show<FrmStatement>(WindowId::FrmStatement);
    QPointer<QWidget> window = w;
    w->Command1->click();
    EXPECT_FALSE(t->clock().running());
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmBudget, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmBudget>(WindowId::FrmBudget);
    EXPECT_EQ(w->objectName(), "FrmBudget");
    EXPECT_EQ(w->windowTitle(), "Figure Out Budget");
    EXPECT_EQ(w->findChild<QPushButton*>("Command1"), w->Command1);
    EXPECT_EQ(w->findChild<QPushButton*>("Command2"), w->Command2);
    EXPECT_EQ(w->Command1->text(), "Cancel");
    EXPECT_EQ(w->Command2->text(), "Go ahead! Figue Out The Budget!");
    EXPECT_LT(w->Command1->x(), w->Command2->x());
}

TEST(FrmBudget, EachPressDelaysAndTheWindowStaysOpen) {
    test::TestSession t;
    t.state().currentDay = 10;
    t.state().projName[0] = "Due On Seventy";
    t.state().projDoneDay[0] = 70;
    auto* w = t->show<FrmBudget>(WindowId::FrmBudget);
    QPointer<QWidget> window = w;

    w->Command2->click();
    w->Command2->click();
    EXPECT_EQ(t.state().projDoneDay[0].num(), 120);
    EXPECT_EQ(t.state().budgetUntilDay, 35);
    EXPECT_TRUE(t.dialogs->shown.empty());
    EXPECT_FALSE(closedAndGone(window));

    w->Command1->click();
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_EQ(t.state().projDoneDay[0].num(), 120);
}
