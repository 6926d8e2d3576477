/*
 * Holds the six courses and the rules for taking one. The window lists the courses whose product
 * is not yet learned, takeCourse checks a choice and starts it, and finishCourse, run as part of
 * the day, completes it. They share three pieces of state: courseProduct (0 means no course),
 * courseDoneDay, and learnedProduct, which is indexed by product number. Only one course runs at a
 * time, and finishCourse acts only on a course that takeCourse started.
 */
#include "staff/learning.h"

#include "state/numbers.h"

namespace quarnel {

namespace {

// Big products take long courses: an operating system costs ten times a movie player.
constexpr Course kCourses[] = {
    {1, "Robot Programming Software", "robot programming software", 80000, 45},
    {2, "Operating System", "an operating system", 250000, 90},
    {3, "Office Suite", "an office suite", 60000, 40},
    {4, "System Booster Utility", "system booster utilities", 30000, 20},
    {5, "Internet Servers", "internet servers", 120000, 60},
    {6, "Movie Players", "movie players", 25000, 20},
};

// Product numbers run from 1 to the table's size, so the 0 that finishCourse leaves in
// courseProduct counts as no course.
bool isCourse(int product) {
    return product >= 1 && product <= static_cast<int>(std::size(kCourses));
}

}  // namespace

std::span<const Course> courses() {
    return kCourses;
}

// Expects a product from 1 to 6, which callers check with isCourse first; product 6 reads
// kCourses[5].
const Course& course(int product) {
    return kCourses[product - 1];
}

std::vector<Course> coursesOffered(const GameState& state) {
    std::vector<Course> offered;
    for (const Course& c : kCourses)
        if (!state.learnedProduct[c.product]) offered.push_back(c);
    return offered;
}

std::string courseEntry(const Course& c) {
    return std::string(c.name) + " - " + moneyText(c.fee) + ", " + plainNumber(c.days) + " days";
}

std::string courseFeeLine(const Course& c) {
    return " Course Fee: ($" + plainNumber(c.fee) + ")";
}

std::string courseUnderWay(const GameState& state) {
    if (!isCourse(state.courseProduct)) return "";
    return "You are learning how to make " + std::string(course(state.courseProduct).learnTo) +
           ". The course ends on day " + plainNumber(state.courseDoneDay) + ".";
}

// A running course's product is not learned yet, so it is still offered; the nothing-left line
// therefore appears only once no course runs and every product is learned.
std::string learningStatus(const GameState& state) {
    if (isCourse(state.courseProduct)) return courseUnderWay(state);
    if (coursesOffered(state).empty()) return kNothingLeftToLearn;
    return "";
}

std::string alreadyLearnedMessage(int product) {
    return "You already know how to make " + std::string(course(product).learnTo) +
           ". Choose another product.";
}

// The checks run in this order: the choice, already learned, a course under way, then cash. The
// first one that fails gives its message, and nothing is paid.
WindowAfter takeCourse(GameState& state, Dialogs& dialogs, std::optional<int> product) {
    if (!product || !isCourse(*product)) {
        if (coursesOffered(state).empty()) dialogs.message(kNothingLeftToLearn);
        return WindowAfter::Stay;
    }
    // A course that ended while the choice stood teaches nothing more.
    if (state.learnedProduct[*product]) {
        dialogs.message(alreadyLearnedMessage(*product));
        return WindowAfter::Stay;
    }
    if (isCourse(state.courseProduct)) {
        dialogs.message("You are already taking a course. " + courseUnderWay(state));
        return WindowAfter::Stay;
    }
    const Course& c = course(*product);
    // Cash equal to the fee is enough: with $25,000, the movie-player course leaves $0.
    if (state.cash.value() < c.fee) {
        dialogs.message("You don't have enough money for this course! It costs " + moneyText(c.fee) + ".");
        return WindowAfter::Stay;
    }
    state.cash.add(-c.fee);
    appendStatement(state, courseFeeLine(c));
    state.courseProduct = c.product;
    // Signing up on day 10 for the 20-day movie-player course sets courseDoneDay to 30.
    state.courseDoneDay = state.currentDay + c.days;
    dialogs.message("You have signed up for the course. In " + plainNumber(c.days) +
                    " days you will know how to make " + std::string(c.learnTo) + ".");
    return WindowAfter::Close;
}

std::optional<std::string> finishCourse(GameState& state) {
    // The course completes on its done day or any later day: with courseDoneDay 30, it ends on day
    // 30.
    if (!isCourse(state.courseProduct) || state.currentDay < state.courseDoneDay) return std::nullopt;
    const Course& c = course(state.courseProduct);
    state.learnedProduct[c.product] = true;
    // Clearing both fields marks no course under way, so takeCourse accepts the next one.
    state.courseProduct = 0;
    state.courseDoneDay = 0;
    return "Your course is over: you now know how to make " + std::string(c.learnTo) +
           "! Choose \"Learned Products\" when you make a product.";
}

}  // namespace quarnel
