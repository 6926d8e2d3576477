/*
 * Tests for the FrmHaveYourSelf window, where the player picks a job for themselves. The job list
 * holds five entries, shows its placeholder, and has nothing chosen at first. Choosing a job and
 * pressing Command1 opens that job's window (testing, software creation, course or campaign) and
 * closes this one; with no job chosen, nothing happens. Command2 closes the window without
 * starting the chosen job.
 */
#include "staff/own_jobs_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include "products/testing_windows.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

TEST(FrmHaveYourSelf, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    EXPECT_EQ(w->objectName(), "FrmHaveYourSelf");
    EXPECT_EQ(w->windowTitle(), "Have Yourself Do...");
    auto* jobs = w->findChild<QComboBox*>("c");
    ASSERT_NE(jobs, nullptr);
    EXPECT_EQ(jobs->placeholderText(), "--Select Job--");
    // An index of -1 means no job is chosen, so the placeholder is what shows.
    EXPECT_EQ(jobs->currentIndex(), -1);
    ASSERT_EQ(jobs->count(), 5);
    EXPECT_EQ(jobs->itemText(0), "Create Software Package (sounds, art, etc...)");
    EXPECT_EQ(jobs->itemText(1), "Learn To Make A Product");
    EXPECT_EQ(jobs->itemText(2), "Make Web Page");
    EXPECT_EQ(jobs->itemText(3), "Market A Product");
    EXPECT_EQ(jobs->itemText(4), "Test Program");
    ASSERT_NE(w->findChild<QPushButton*>("Command1"), nullptr);
    ASSERT_NE(w->findChild<QPushButton*>("Command2"), nullptr);
    EXPECT_EQ(w->Command1->text(), "Give Me The Job");
    EXPECT_EQ(w->Command2->text(), "Cancel The Idea");
}

TEST(FrmHaveYourSelf, TestProgramOpensTheTestWindowAndCloses) {
    test::TestSession t;
    auto* w = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    QPointer<QWidget> window = w;
    // Index 4 is Test Program.
    w->c->setCurrentIndex(4);
    w->Command1->click();
    EXPECT_NE(t->find<FrmTestApp>(WindowId::FrmTestApp), nullptr);
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmHaveYourSelf, CreateSoftwarePackageOpensTheCreationWindowAndCloses) {
    test::TestSession t;
    auto* w = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    QPointer<QWidget> window = w;
    w->c->setCurrentIndex(0);
    w->Command1->click();
    EXPECT_TRUE(closedAndGone(window));
    // The creation window is looked for among the visible top-level widgets by its object name,
    // not through the session's find.
    bool creationOpen = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "FrmCreateSoftware" && top->isVisible()) creationOpen = true;
    EXPECT_TRUE(creationOpen);
}

TEST(FrmHaveYourSelf, NoJobDoesNothing) {
    test::TestSession t;
    auto* w = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    QPointer<QWidget> window = w;
    // With no job chosen, the window stays open, opens nothing else, and shows no message.
    w->Command1->click();
    EXPECT_FALSE(closedAndGone(window));
    EXPECT_EQ(t->find<FrmTestApp>(WindowId::FrmTestApp), nullptr);
    EXPECT_TRUE(t.dialogs->shown.empty());
}

TEST(FrmHaveYourSelf, LearnToMakeAProductOpensTheCourseWindowAndCloses) {
    test::TestSession t;
    auto* w = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    QPointer<QWidget> window = w;
    w->c->setCurrentIndex(1);
    w->Command1->click();
    EXPECT_NE(t->find(WindowId::FrmLearnProduct), nullptr);
    EXPECT_TRUE(closedAndGone(window));
}

TEST(FrmHaveYourSelf, MarketAProductOpensTheCampaignWindowAndCloses) {
    test::TestSession t;
    auto* w = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    QPointer<QWidget> window = w;
    w->c->setCurrentIndex(3);
    w->Command1->click();
    EXPECT_NE(t->find(WindowId::FrmMarketProduct), nullptr);
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_TRUE(t.dialogs->shown.empty());
}

TEST(FrmHaveYourSelf, CancelTheIdeaCloses) {
    test::TestSession t;
    auto* w = t->show<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    QPointer<QWidget> window = w;
    // A job is chosen, but Command2 cancels: the window closes and the test window never opens.
    w->c->setCurrentIndex(4);
    w->Command2->click();
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_EQ(t->find<FrmTestApp>(WindowId::FrmTestApp), nullptr);
    // openWindowByName must still succeed for this window after it has been cancelled.
    EXPECT_TRUE(openWindowByName(*t, "FrmHaveYourSelf"));
}
