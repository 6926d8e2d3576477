/*
 * Tests for the staff order windows: training, giving the VP a job, the receptionist's attitude,
 * the advisor's tips and the marketing budget. Each window is opened the way a player would open
 * it, through d.menu for a menu entry or d.press for a desk picture. The tests check its title and
 * captions, then press its buttons and check the changes to the game state, the messages collected
 * by the scripted dialogs, and whether the window has closed. Two tests build their own
 * TestSession or Session, so the window can be shown directly or the tips file can be left out.
 */
#include "staff/orders_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "products/testing_windows.h"
#include "staff/orders.h"
#include "support/desk.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

TEST(FrmTrain, TheThreeTrainEntriesAndButtonsOpenOneWindow) {
    test::Desk d;
    // All three training entries open the same FrmTrain window, so each one must show the same
    // captions.
    for (const char* entry : {"mnuTrainProgrammer", "mnuTrainArtDesigner", "mnuTrainSoundMaker"}) {
        d.menu(entry);
        auto* w = d.t->find<FrmTrain>(WindowId::FrmTrain);
        ASSERT_NE(w, nullptr) << entry;
        EXPECT_EQ(w->objectName(), "FrmTrain");
        EXPECT_EQ(w->windowTitle(), "Train");
        EXPECT_EQ(w->findChild<QLabel*>("lblTitle")->text(), "Train Employees");
        EXPECT_EQ(w->Command1->text(), "OK");
        EXPECT_EQ(w->Command2->text(), "Cancel");
    }
    // The three desk pictures open that same window as well.
    for (const char* picture : {"Image9", "Image13", "Image14"}) {
        d.press(picture);
        EXPECT_NE(d.t->find<FrmTrain>(WindowId::FrmTrain), nullptr) << picture;
    }
}

TEST(FrmTrain, TrainingAtExactly100000FromTheButton) {
    test::Desk d;
    // Cash equal to the $100,000 training cost is accepted and leaves exactly 0, while the
    // training level rises to 1.
    d.state().cash.set(100000);
    d.press("Image9");
    auto* w = d.t->find<FrmTrain>(WindowId::FrmTrain);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(),
              std::vector<std::string>{"Your employees have been trained... It cost you $100,000."});
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(d.state().cash.value(), 0);
    EXPECT_EQ(d.state().trainingLevel.num(), 1);
}

TEST(FrmOrderVPTo, NoVPClosesAndWithAVPMarketProductOpensTheCampaignWindow) {
    test::Desk d;
    d.menu("mnuOrderVPTo");
    auto* w = d.t->find<FrmOrderVPTo>(WindowId::FrmOrderVPTo);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Order VP To");
    EXPECT_EQ(w->findChild<QLabel*>("lblTitle")->text(), "Order VP To...");
    // The placeholder is not an item, so the count of 3 covers only the jobs.
    ASSERT_EQ(w->c->count(), 3);
    EXPECT_EQ(w->c->placeholderText(), "--Select Job--");
    EXPECT_EQ(w->c->itemText(1), "Market Product");
    EXPECT_EQ(w->Command1->text(), "Give VP The Job");
    EXPECT_EQ(w->Command2->text(), "Cancel The Idea");
    QPointer<QWidget> open = w;
    // With no VP, choosing a job gives the refusal and closes the window all the same.
    w->c->setCurrentIndex(2);
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(), std::vector<std::string>{"You don't have a VP!"});
    EXPECT_TRUE(closedAndGone(open));

    // With a VP in place, the earlier messages are cleared so the later check sees only new ones.
    d.state().hasVP = true;
    d.t.dialogs->clear();
    d.press("Image15");
    w = d.t->find<FrmOrderVPTo>(WindowId::FrmOrderVPTo);
    ASSERT_NE(w, nullptr);
    open = w;
    // OK with no job chosen does nothing, and the window stays open.
    w->Command1->click();  // no job chosen
    EXPECT_FALSE(closedAndGone(open));
    // Index 1 is Market Product: the campaign window opens without any message, and this window
    // closes.
    w->c->setCurrentIndex(1);
    w->Command1->click();
    EXPECT_NE(d.t->find(WindowId::FrmMarketProduct), nullptr);
    EXPECT_TRUE(d.t.dialogs->shown.empty());
    EXPECT_TRUE(closedAndGone(open));
}

TEST(FrmOrderVPTo, TestProgramOpensTheTestWindow) {
    test::TestSession t;
    t.state().hasVP = true;
    auto* w = t->show<FrmOrderVPTo>(WindowId::FrmOrderVPTo);
    QPointer<QWidget> open = w;
    // Index 2 is the test job, which opens FrmTestApp.
    w->c->setCurrentIndex(2);
    w->Command1->click();
    EXPECT_NE(t->find<FrmTestApp>(WindowId::FrmTestApp), nullptr);
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_TRUE(t.dialogs->shown.empty());
}

TEST(FrmRecepAttitude, OpensOnTheCurrentAttitudeAndSetsTheChosenOne) {
    // Both starting attitudes are tried: the window opens with the current one checked, and OK
    // must store the opposite one.
    for (bool blunt : {false, true}) {
        SCOPED_TRACE(blunt);
        test::Desk d;
        d.state().receptionistBlunt = blunt;
        d.menu("mnuSetReceptionistAttitude");
        auto* w = d.t->find<FrmRecepAttitude>(WindowId::FrmRecepAttitude);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Set Receptionist's Attitude");
        EXPECT_EQ(w->findChild<QRadioButton*>("Option1")->text(), "Tell the receptionists to be blunt.");
        EXPECT_EQ(w->findChild<QRadioButton*>("Option2")->text(), "Tell the receptionists to be passive.");
        EXPECT_EQ(w->Option1->isChecked(), blunt);
        EXPECT_EQ(w->Option2->isChecked(), !blunt);
        EXPECT_EQ(w->Command1->text(), "Set The Attitude");
        QPointer<QWidget> open = w;
        (blunt ? w->Option2 : w->Option1)->setChecked(true);
        w->Command1->click();
        EXPECT_TRUE(closedAndGone(open));
        EXPECT_EQ(d.state().receptionistBlunt, !blunt);
    }
}

TEST(FrmAdvisorTips, TheMenuWithoutAnAdvisorShowsAnEmptyBox) {
    test::Desk d;
    d.menu("mnuLookAtTips");
    auto* w = d.t->find<FrmAdvisorTips>(WindowId::FrmAdvisorTips);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Advisor Tips");
    auto* tips = w->findChild<QPlainTextEdit*>("txtTips");
    ASSERT_NE(tips, nullptr);
    // Without an advisor the tips box stays empty, and its scroll bar is shown anyway.
    EXPECT_TRUE(tips->toPlainText().isEmpty());
    EXPECT_EQ(tips->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w->Command1->text(), "OK");
}

TEST(FrmAdvisorTips, TheButtonWithAnAdvisorShowsTheTipsFile) {
    test::Desk d;
    d.state().hasAdvisor = true;
    d.press("Image18");
    auto* w = d.t->find<FrmAdvisorTips>(WindowId::FrmAdvisorTips);
    ASSERT_NE(w, nullptr);
    const QString text = w->txtTips->toPlainText();
    // With an advisor, the text holds the first and the twenty-fifth tips from the tips file.
    EXPECT_TRUE(text.contains("Tip 1 - "));
    EXPECT_TRUE(text.contains("Tip 25 - "));
    QPointer<QWidget> open = w;
    w->Command1->click();
    EXPECT_TRUE(closedAndGone(open));
}

TEST(FrmAdvisorTips, AMissingTipsFileGivesAClearLine) {
    QTemporaryDir empty;
    // The session is given an empty temporary directory as its third argument, so no tips file is
    // found there.
    Session session(std::make_unique<test::ScriptedDialogs>(), std::make_unique<test::ScriptedRandom>(),
                    empty.path() + "/");
    // Window factories are set so that show() can build FrmAdvisorTips in this bare session.
    session.setWindowFactories(windowFactories());
    session.state().hasAdvisor = true;
    auto* w = session.show<FrmAdvisorTips>(WindowId::FrmAdvisorTips);
    // A missing tips file gives the kTipsMissing line instead of an empty box.
    EXPECT_EQ(w->txtTips->toPlainText().toStdString(), kTipsMissing);
    w->close();
}

TEST(FrmSetMBudget, OKWithoutASelectionSetsTheFirstAmount) {
    test::Desk d;
    d.state().marketingBudget = 20000;
    d.press("Image12");
    auto* w = d.t->find<FrmSetMBudget>(WindowId::FrmSetMBudget);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Set Marketing Budget");
    // There are twenty amounts in steps of 1000 from 1000: index 4 is 5000 and index 19 is 20000.
    ASSERT_EQ(w->Combo1->count(), 20);
    EXPECT_EQ(w->Combo1->placeholderText(), "--Select Amount--");
    EXPECT_EQ(w->Combo1->itemText(19), "20000");
    EXPECT_EQ(w->findChild<QLabel*>("lblAmount")->text(),
              "Amount Of Money For All Marketing Employees Per Year");
    QPointer<QWidget> open = w;
    // OK with nothing chosen sets the first amount, $1000, even though the budget was $20,000.
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(),
              std::vector<std::string>{"The budget has been changed to $1000 per year!"});
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(d.state().marketingBudget.num(), 1000);
}

TEST(FrmSetMBudget, TheMenuEntrySetsTheChosenAmount) {
    test::Desk d;
    d.menu("mnuSetMarketingBudget");
    auto* w = d.t->find<FrmSetMBudget>(WindowId::FrmSetMBudget);
    ASSERT_NE(w, nullptr);
    w->Combo1->setCurrentIndex(4);
    w->Command1->click();
    EXPECT_EQ(d.state().marketingBudget.num(), 5000);
}

TEST(FrmSetMBudget, ShowsTheBudgetNowAndEnterSetsTheChosenOne) {
    test::TestSession t;
    auto* w = t->show<FrmSetMBudget>(WindowId::FrmSetMBudget);
    ASSERT_NE(w, nullptr);
    // The lblBudgetNow member is the same widget that is found by its name.
    ASSERT_EQ(w->findChild<QLabel*>("lblBudgetNow"), w->lblBudgetNow);
    // A budget that has never been set reads "none yet".
    EXPECT_EQ(w->lblBudgetNow->text(), "Budget now: none yet");
    w->close();
    // Deferred deletes are run so the closed window is gone before the next show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    t.state().marketingBudget = 20000;
    w = t->show<FrmSetMBudget>(WindowId::FrmSetMBudget);
    ASSERT_NE(w, nullptr);
    // The current budget is shown with thousands separators and cents, for a year.
    EXPECT_EQ(w->lblBudgetNow->text(), "Budget now: $20,000.00 a year");

    // Enter in the list presses OK.
    QPointer<QWidget> open = w;
    // The window is made active and the list is focused, so Return reaches the list the way a key
    // press from the player would.
    QApplication::setActiveWindow(w);
    w->Combo1->setFocus();
    w->Combo1->setCurrentIndex(4);
    QTest::keyClick(w->Combo1, Qt::Key_Return);
    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{"The budget has been changed to $5000 per year!"});
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(t.state().marketingBudget.num(), 5000);

    w = t->show<FrmSetMBudget>(WindowId::FrmSetMBudget);
    ASSERT_NE(w, nullptr);
    // Reopening shows the amount that was just set.
    EXPECT_EQ(w->lblBudgetNow->text(), "Budget now: $5,000.00 a year");
}
