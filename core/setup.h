#pragma once

#include <string>

#include "state/dialogs.h"
#include "state/game_state.h"

namespace quarnel {

// The highest starting money allowed, and what the player gets instead of an amount out of range.
constexpr double kMaximumStartingMoney = 250000;
inline const std::string kReplacementStartingMoney = "100000";

// The competitors each start with the player's starting money plus this.
constexpr double kCompetitorHeadStart = 10000;

// Accepts the first set-up window ("Continue >>"). `moneyText` is the text of the starting-money
// field; a starting money out of range rewrites it to "100000" (the window
// shows the new text). Returns whether the game goes on to the second set-up
// window: false when the money is not a number (nothing written) or the
// company name is blank (the cash stays written).
bool acceptRegistration(GameState& state, Dialogs& dialogs, std::string& moneyText,
                        const std::string& companyName, const std::string& logoFile);

// The main window's caption for the company name: the name as typed, then "®".
std::string companyCaption(const std::string& companyName);

// The two skill bars share seven points.
constexpr int kSkillPoints = 7;

// Where a skill bar ends after it was moved to `moved` while the other bar
// shows `other`: it steps back one at a time until the two add up to 7 or less.
struct SkillBars {
    int moved = 0;      // the moved bar's value after the rule
    int skillLeft = 0;  // 7 minus the two values, for "Skill Left"
};
SkillBars settleSkillBar(int moved, int other);

// "On With The Game >>": the options of the two set-up windows become the
// game's options for the rest of the game.
void fixGameOptions(GameState& state, const GameOptions& options);

}  // namespace quarnel
