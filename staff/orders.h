#pragma once

// Orders to the staff: training, the VP's jobs, the receptionists' attitude,
// the advisor's tips and the marketing budget.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/window_id.h"

namespace quarnel {

// Training: one course for every programmer, artist and sound maker.
inline constexpr double kTrainingCost = 100000;
inline const std::string kTrainingTooDear = "You do not have enugh money to train your employees!";
inline const std::string kTrainingDone = "Your employees have been trained... It cost you $100,000.";

// "OK" of the training window; the window closes either way.
WindowAfter train(GameState& state, Dialogs& dialogs);

// A job that opens another window, as a job list offers it.
struct JobEntry {
    std::string_view text;
    WindowId window;
};

// The VP's jobs, in list order.
std::span<const JobEntry> vpJobs();

inline const std::string kNoVP = "You don't have a VP!";

// What "Give VP The Job" leads to: the window to open (nothing when no job is
// chosen) and whether the order window closes.
struct JobOrder {
    std::optional<WindowId> open;
    WindowAfter after = WindowAfter::Stay;
};
JobOrder orderVP(const GameState& state, Dialogs& dialogs, std::optional<int> job);

// What the player is told when a job's window is not in the game yet.
std::string jobWindowMissing(WindowId window);

// The receptionists' attitude.
enum class Attitude { Blunt, Passive };
Attitude attitude(const GameState& state);
// "Set The Attitude": with no option chosen the attitude stays as it was.
WindowAfter setAttitude(GameState& state, std::optional<Attitude> chosen);

// The advisor's tips: the text of the tips file when an advisor is employed,
// "" without one. `fileText` is the file's content, or nothing when it could not
// be read; then a line says so in place of the tips.
std::string advisorTips(const GameState& state, const std::optional<std::string>& fileText);
inline const std::string kTipsMissing =
    "Your advisor's notes (the file 1.dat in the game's folder) could not be read, so there are no tips to "
    "show. The game goes on as usual.";

// Reads a whole text file, or nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

// The marketing budget list: 1000, 2000, ... 20000 dollars a year.
std::vector<std::string> budgetEntries();
// The budget in force, as the budget window shows it: "Budget now: $20,000.00 a
// year", or "Budget now: none yet" before the company has one.
std::string budgetNowText(const GameState& state);
// "OK" of the budget window: no selection counts as the first entry.
WindowAfter setMarketingBudget(GameState& state, Dialogs& dialogs, std::optional<int> selected);

}  // namespace quarnel
