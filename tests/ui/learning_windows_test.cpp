/*
 * Checks the window for taking a product course: which products it lists, what it says about a
 * course under way, and what pressing Take The Course does for each choice. Tests build the game
 * state first, then show the window or reach it from the own-jobs window. Days are moved forward
 * with the main window's day tick, so a course's end is seen through the learned flags, the
 * dialogs shown and the refreshed list. Dialog texts are read from the session's scripted dialogs,
 * which a test clears before the step it checks.
 */
#include "staff/learning_windows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "products/creation_windows.h"
#include "staff/learning.h"
#include "staff/own_jobs_windows.h"
#include "support/desk.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

TEST(FrmLearnProduct, ListsTheProductsNotYetLearned) {
    test::TestSession t;
    // Product 1 is already known, so it drops out and the list starts at the next product.
    t.state().learnedProduct[1] = true;
    auto* w = t->show<FrmLearnProduct>(WindowId::FrmLearnProduct);
    EXPECT_EQ(w->objectName(), "FrmLearnProduct");
    EXPECT_EQ(w->windowTitle(), "Learn A Product");
    auto* list = w->findChild<QComboBox*>("cboCourse");
    ASSERT_NE(list, nullptr);
    // No course is chosen when the window opens, so a click with no choice is possible.
    EXPECT_EQ(list->currentIndex(), -1);
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->itemText(0), "Operating System - $250,000.00, 90 days");
    EXPECT_EQ(list->itemText(4), "Movie Players - $25,000.00, 20 days");
    EXPECT_EQ(w->lblUnderWay->text(), "");
    EXPECT_EQ(w->Command1->text(), "Take The Course");
    EXPECT_EQ(w->Command2->text(), "Cancel");
}

TEST(FrmLearnProduct, ACourseFromTheOwnJobIsPaidAndEndsOnItsDay) {
    test::Desk d;
    GameState& s = d.state();
    s.cash.set(30000);
    s.currentDay = 10;
    d.press("Image24");  // "Have Yourself Do"
    auto* jobs = d.t->find<FrmHaveYourSelf>(WindowId::FrmHaveYourSelf);
    ASSERT_NE(jobs, nullptr);
    // Row 1 of the own-jobs list leads to the course window, found next by its id.
    jobs->c->setCurrentIndex(1);
    jobs->Command1->click();
    auto* w = d.t->find<FrmLearnProduct>(WindowId::FrmLearnProduct);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;

    // With no choice the click does nothing: no dialog, and the window stays.
    w->Command1->click();  // nothing chosen
    EXPECT_FALSE(closedAndGone(open));
    EXPECT_TRUE(d.t.dialogs->shown.empty());

    // Nothing is learned yet, so the list holds six products and row 5 is product 6. Its $25,000
    // fee from $30,000 leaves $5,000.
    w->cboCourse->setCurrentIndex(5);  // movie players
    w->Command1->click();
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(s.cash.value(), 5000);
    EXPECT_EQ(s.statementText, " Course Fee: ($25000)\r\n");
    d.t.dialogs->clear();

    // The course starts on day 10 and lasts 20 days, so it ends on day 30. Days 11 to 29 must pass
    // with no dialog and no learned flag.
    for (int day = 11; day < 30; ++day) d.main->dayTick();
    EXPECT_FALSE(s.learnedProduct[6]);
    EXPECT_TRUE(d.t.dialogs->shown.empty());
    d.main->dayTick();  // day 30
    EXPECT_TRUE(s.learnedProduct[6]);
    ASSERT_FALSE(d.t.dialogs->shown.empty());
    EXPECT_EQ(d.t.dialogs->texts().back(),
              "Your course is over: you now know how to make movie players! Choose "
              "\"Learned Products\" when you make a product.");

    // Once learned, the product appears among the types the creation window offers.
    auto* create = d.t->show<FrmCreateSoftware>(WindowId::FrmCreateSoftware);
    create->cbocategory->setCurrentIndex(3);
    EXPECT_EQ(create->cbotype->itemText(5), "Movie Players");
}

TEST(FrmLearnProduct, TooLittleCashKeepsTheWindowOpen) {
    test::TestSession t;
    // $1,000 is short of the $80,000 fee of row 0 (product 1), so nothing is paid and no course is
    // recorded.
    t.state().cash.set(1000);
    auto* w = t->show<FrmLearnProduct>(WindowId::FrmLearnProduct);
    QPointer<QWidget> open = w;
    w->cboCourse->setCurrentIndex(0);
    w->Command1->click();
    EXPECT_EQ(t.dialogs->texts(),
              std::vector<std::string>{"You don't have enough money for this course! It costs "
                                       "$80,000.00."});
    EXPECT_FALSE(closedAndGone(open));
    EXPECT_EQ(t.state().courseProduct, 0);
}

// A course that ends while the window is open takes its product off the list
// and out of what the window says; the choice of it is told, not ignored.
TEST(FrmLearnProduct, ACourseEndingWhileOpenRefreshesTheListAndAStaleChoiceIsTold) {
    test::Desk d;
    GameState& s = d.state();
    s.cash.set(1e6);
    s.currentDay = 40;
    s.courseProduct = 6;  // movie players, ending tomorrow
    s.courseDoneDay = 41;
    auto* w = d.t->show<FrmLearnProduct>(WindowId::FrmLearnProduct);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    // A product whose course is still running stays on the list.
    ASSERT_EQ(w->cboCourse->count(), 6);
    EXPECT_EQ(w->lblUnderWay->text(),
              "You are learning how to make movie players. The course ends on day 41.");
    w->cboCourse->setCurrentIndex(5);  // "Movie Players"

    // A day on which nothing ends keeps the list and the choice.
    d.t->announceDay();
    EXPECT_EQ(w->cboCourse->count(), 6);
    EXPECT_EQ(w->cboCourse->currentIndex(), 5);

    // Once the tick finishes the course, the open window drops the row and clears both the label
    // and the choice.
    d.main->dayTick();  // day 41: the course is over
    ASSERT_TRUE(s.learnedProduct[6]);
    EXPECT_EQ(w->cboCourse->count(), 5);
    for (int i = 0; i < w->cboCourse->count(); ++i)
        EXPECT_FALSE(w->cboCourse->itemText(i).startsWith("Movie Players")) << i;
    EXPECT_EQ(w->lblUnderWay->text(), "");
    EXPECT_EQ(w->cboCourse->currentIndex(), -1);

    d.t.dialogs->clear();
    // The choice made before the refresh is still kept. The click names the product just learned
    // instead of doing nothing as an empty choice does, and no fee is taken.
    w->Command1->click();
    EXPECT_EQ(
        d.t.dialogs->texts(),
        std::vector<std::string>{"You already know how to make movie players. Choose another product."});
    EXPECT_FALSE(closedAndGone(open));
    EXPECT_EQ(s.cash.value(), 1e6);

    // Another product can still be taken.
    d.t.dialogs->clear();
    w->cboCourse->setCurrentIndex(0);  // robot programming software
    w->Command1->click();
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_EQ(s.courseProduct, 1);
}

// Products 1 to 5 are known and 6 is under way, so finishing it leaves nothing to offer.
TEST(FrmLearnProduct, WhenTheLastCourseIsOverTheWindowSaysNothingIsLeftToLearn) {
    test::Desk d;
    GameState& s = d.state();
    s.cash.set(1e6);
    for (int product = 1; product <= 5; ++product) s.learnedProduct[product] = true;
    s.currentDay = 40;
    s.courseProduct = 6;
    s.courseDoneDay = 41;
    auto* w = d.t->show<FrmLearnProduct>(WindowId::FrmLearnProduct);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> open = w;
    ASSERT_EQ(w->cboCourse->count(), 1);

    d.main->dayTick();
    ASSERT_TRUE(s.learnedProduct[6]);
    EXPECT_EQ(w->cboCourse->count(), 0);
    EXPECT_EQ(w->lblUnderWay->text(), QString::fromStdString(kNothingLeftToLearn));

    d.t.dialogs->clear();
    w->Command1->click();
    EXPECT_EQ(d.t.dialogs->texts(), std::vector<std::string>{kNothingLeftToLearn});
    EXPECT_FALSE(closedAndGone(open));

    // Opened afresh, it says the same at once.
    w->close();
    auto* again = d.t->show<FrmLearnProduct>(WindowId::FrmLearnProduct);
    EXPECT_EQ(again->cboCourse->count(), 0);
    EXPECT_EQ(again->lblUnderWay->text(), QString::fromStdString(kNothingLeftToLearn));
}
