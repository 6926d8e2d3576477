/*
 * Tests the course rules: the table of six courses, which of them are still offered, paying for
 * one with takeCourse, and how finishCourse and the daily tick turn a finished course into a
 * learned product. Each test builds a GameState directly, often through companyOnDay. Message
 * boxes are recorded through ScriptedDialogs, so both the state changes and the shown text can be
 * compared. The order that matters is this: takeCourse sets courseProduct and courseDoneDay. On or
 * after that day, finishCourse sets learnedProduct and clears courseProduct. Only after that does
 * ruleFor accept the matching Learned Products order.
 */
#include "staff/learning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock.h"
#include "products/creation.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;

namespace {

// Builds a default state with only the day and the cash changed.
GameState companyOnDay(double day, double cash) {
    GameState s;
    s.currentDay = day;
    s.cash.set(cash);
    return s;
}

// Builds a Create Software order in category 3. The type is product - 1, so course product 6
// becomes type 5: product numbers start at 1, while types start at 0.
CreationOrder learnedProductOrder(int product) {
    CreationOrder order;
    order.window = CreationWindow::CreateSoftware;
    order.category = 3;  // "Learned Products"
    order.type = product - 1;
    order.complexity = 0;
    order.name = "Reel";
    return order;
}

}  // namespace

// Checks that the course table is numbered 1 to 6 in order, each with a positive fee and length,
// and that course(n) looks up by that product number rather than by index.
TEST(Learning, SixCoursesBiggerProductsCostMoreAndTakeLonger) {
    const auto all = courses();
    ASSERT_EQ(all.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(all[i].product, i + 1);
        EXPECT_GT(all[i].fee, 0);
        EXPECT_GT(all[i].days, 0);
    }
    EXPECT_EQ(course(2).name, "Operating System");
    EXPECT_EQ(course(6).name, "Movie Players");
    // Course 2 must cost at least five times as much as course 6 and must last longer.
    EXPECT_GE(course(2).fee, 5 * course(6).fee);
    EXPECT_GT(course(2).days, course(6).days);
    // Both lines come from the same 25000 fee. The list entry writes it with separators and cents,
    // while the statement line writes it bare in parentheses.
    EXPECT_EQ(courseEntry(course(6)), "Movie Players - $25,000.00, 20 days");
    EXPECT_EQ(courseFeeLine(course(6)), " Course Fee: ($25000)");
}

TEST(Learning, OnlyProductsNotYetLearnedAreOffered) {
    GameState s;
    // The learned flags are indexed by product number. Marking 2 and 5 removes exactly those
    // courses, and the offered list keeps table order.
    s.learnedProduct[2] = true;
    s.learnedProduct[5] = true;
    std::vector<int> offered;
    for (const Course& c : coursesOffered(s)) offered.push_back(c.product);
    EXPECT_EQ(offered, (std::vector<int>{1, 3, 4, 6}));
}

TEST(Learning, TakingACourse) {
    const Course& movie = course(6);
    // Each row gives the starting cash, the chosen product (empty when nothing is selected) and
    // any course already running. It then gives the expected window result, cash, running course,
    // statement text and boxes.
    const struct {
        const char* what;
        double cash;
        std::optional<int> product;
        int runningCourse;
        WindowAfter after;
        double cashAfter;
        int courseAfter;
        std::string statement;
        std::vector<std::string> boxes;
    } cases[] = {
        {"pays the fee at once",
         30000,
         6,
         0,
         WindowAfter::Close,
         5000,
         6,
         " Course Fee: ($25000)\r\n",
         {"You have signed up for the course. In 20 days you will know how to make movie players."}},
        {"exactly the fee",
         movie.fee,
         6,
         0,
         WindowAfter::Close,
         0,
         6,
         " Course Fee: ($25000)\r\n",
         {"You have signed up for the course. In 20 days you will know how to make movie players."}},
        {"a dollar short",
         movie.fee - 1,
         6,
         0,
         WindowAfter::Stay,
         movie.fee - 1,
         0,
         "",
         {"You don't have enough money for this course! It costs $25,000.00."}},
        {"nothing chosen", 1e6, std::nullopt, 0, WindowAfter::Stay, 1e6, 0, "", {}},
        {"one course at a time",
         1e6,
         6,
         2,
         WindowAfter::Stay,
         1e6,
         2,
         "",
         {"You are already taking a course. You are learning how to make an operating system. The course "
          "ends "
          "on day 190."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts on day 100. A running course is given end day 190 so the refusal can
        // name it.
        GameState s = companyOnDay(100, c.cash);
        if (c.runningCourse) {
            s.courseProduct = c.runningCourse;
            s.courseDoneDay = 190;
        }
        ScriptedDialogs dialogs;
        // A refused course leaves cash, courseProduct and the statement unchanged, and the window
        // stays open for another choice.
        EXPECT_EQ(takeCourse(s, dialogs, c.product), c.after);
        EXPECT_EQ(s.cash.value(), c.cashAfter);
        EXPECT_EQ(s.courseProduct, c.courseAfter);
        EXPECT_EQ(s.statementText, c.statement);
        EXPECT_EQ(dialogs.texts(), c.boxes);
        // Paying for a course never marks the product learned; that waits for finishCourse.
        EXPECT_FALSE(s.learnedProduct[6]);
    }
}

TEST(Learning, ACourseEndsOnItsDayAndUnlocksTheProductsRule) {
    GameState s = companyOnDay(100, 100000);
    s.pgmToolName = "Coder";
    ScriptedDialogs dialogs;
    takeCourse(s, dialogs, 6);
    // Day 100 plus the 20-day course gives end day 120.
    EXPECT_EQ(s.courseDoneDay, 120);
    EXPECT_EQ(courseUnderWay(s), "You are learning how to make movie players. The course ends on day 120.");
    // While the course runs, the Learned Products order has no rule, so the product cannot be made
    // yet.
    EXPECT_FALSE(ruleFor(s, learnedProductOrder(6)).has_value());
    dialogs.clear();

    // One day early, finishCourse returns no message and leaves the flag off.
    s.currentDay = 119;
    EXPECT_EQ(finishCourse(s), std::nullopt);
    EXPECT_FALSE(s.learnedProduct[6]);

    // On the end day, finishCourse returns the message, sets the learned flag and clears
    // courseProduct, which also empties courseUnderWay.
    s.currentDay = 120;
    EXPECT_EQ(finishCourse(s),
              "Your course is over: you now know how to make movie "
              "players! Choose \"Learned Products\" when you make a "
              "product.");
    EXPECT_TRUE(s.learnedProduct[6]);
    EXPECT_EQ(s.courseProduct, 0);
    EXPECT_EQ(courseUnderWay(s), "");
    // The same order that had no rule before now yields one, of kind Movie Player.
    const auto rule = ruleFor(s, learnedProductOrder(6));
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->kind, "Movie Player");

    // Only once, and the next course may start.
    EXPECT_EQ(finishCourse(s), std::nullopt);
    // Five of the six courses remain once product 6 is learned.
    EXPECT_EQ(coursesOffered(s).size(), 5u);
}

// Starting on day 118 with a course that ends on day 120, the first tick reaches day 119 and says
// nothing. The second tick reaches day 120 and ends the course as part of that day.
TEST(Learning, TheDayOnWhichACourseEndsSaysSo) {
    GameState s = companyOnDay(118, 100000);
    s.courseProduct = 6;
    s.courseDoneDay = 120;
    ScriptedRandom random;
    EXPECT_TRUE(tick(s, random).messages.empty());
    const TickOutcome outcome = tick(s, random);
    EXPECT_EQ(s.currentDay, 120);
    EXPECT_TRUE(s.learnedProduct[6]);
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"Your course is over: you now know how to make movie players! "
                                       "Choose \"Learned Products\" when you make a product."});
}

// The end check is on or after the end day, not equality. Day 300 is past day 250 and the course
// still ends, even with no cash.
TEST(Learning, ACourseWhoseDayWasMissedEndsOnTheNextCheck) {
    GameState s = companyOnDay(300, 0);
    s.courseProduct = 4;
    s.courseDoneDay = 250;
    EXPECT_TRUE(finishCourse(s).has_value());
    EXPECT_TRUE(s.learnedProduct[4]);
}

// A choice that can no longer be taken is told, never passed over in silence.
TEST(Learning, AProductAlreadyLearnedOrNothingLeftToLearnIsTold) {
    GameState s = companyOnDay(100, 1e6);
    s.learnedProduct[6] = true;
    ScriptedDialogs dialogs;
    // Choosing a product already learned is refused with a box, and cash and courseProduct are
    // untouched.
    EXPECT_EQ(takeCourse(s, dialogs, 6), WindowAfter::Stay);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "You already know how to make movie players. Choose another product."});
    EXPECT_EQ(s.cash.value(), 1e6);
    EXPECT_EQ(s.courseProduct, 0);
    // learningStatus is empty when no course runs and courses remain.
    EXPECT_EQ(learningStatus(s), "");

    // With courses left, no choice at all stays silent.
    dialogs.clear();
    EXPECT_EQ(takeCourse(s, dialogs, std::nullopt), WindowAfter::Stay);
    EXPECT_TRUE(dialogs.shown.empty());

    // Every product learned: the window says so, and so does its button.
    for (const Course& c : courses()) s.learnedProduct[c.product] = true;
    EXPECT_TRUE(coursesOffered(s).empty());
    // Once all six flags are set, nothing is offered. Both the status and takeCourse with no
    // choice show kNothingLeftToLearn, and no money moves.
    EXPECT_EQ(learningStatus(s), kNothingLeftToLearn);
    EXPECT_EQ(takeCourse(s, dialogs, std::nullopt), WindowAfter::Stay);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kNothingLeftToLearn});
    EXPECT_EQ(s.cash.value(), 1e6);
    EXPECT_EQ(s.statementText, "");

    // A course under way is what the window tells first.
    GameState learning = companyOnDay(100, 1e6);
    learning.courseProduct = 2;
    learning.courseDoneDay = 190;
    // A running course takes precedence: the status is exactly the courseUnderWay text.
    EXPECT_EQ(learningStatus(learning), courseUnderWay(learning));
    EXPECT_FALSE(learningStatus(learning).empty());
}
