#pragma once

// Learning to make a product: the player takes a course, pays its fee at once,
// and when its days have passed the company can make the product.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/window_id.h"

namespace quarnel {

struct Course {
    int product;               // the learned product it teaches, 1 to 6
    std::string_view name;     // as the creation windows list it once learned
    std::string_view learnTo;  // in messages: "how to make " learnTo
    double fee;
    int days;
};

// Every course, in the order of the catalogue's learned products.
std::span<const Course> courses();
const Course& course(int product);

// The courses for products not learned yet, in order.
std::vector<Course> coursesOffered(const GameState& state);

// "Movie Players - $25,000.00, 20 days"
std::string courseEntry(const Course& course);

// " Course Fee: ($25000)"
std::string courseFeeLine(const Course& course);

// What the window says about a course under way, or "" when none is.
std::string courseUnderWay(const GameState& state);

// What the window says once every product has been learned.
inline const std::string kNothingLeftToLearn =
    "You know how to make every product there is to learn: there is nothing left to learn.";

// What the window says under its list: the course under way, that nothing is
// left to learn, or "".
std::string learningStatus(const GameState& state);

// "You already know how to make movie players. Choose another product."
std::string alreadyLearnedMessage(int product);

// "Take The Course" with the learned product chosen (nothing = none chosen).
// The fee is paid at once; with no choice, a product already learned, a course
// already under way, or too little cash, nothing changes and the window stays
// open. Only a missing choice while there are courses left is not told.
WindowAfter takeCourse(GameState& state, Dialogs& dialogs, std::optional<int> product);

// Part of the day: a course whose last day has come teaches its product. What
// the player is told, when a course ended.
std::optional<std::string> finishCourse(GameState& state);

}  // namespace quarnel
