#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "state/day_speeds.h"
#include "state/game_state.h"

namespace quarnel {

inline constexpr std::string_view kSaveFormat = "quarnelgame-save";
inline constexpr int kSaveVersion = 1;
// Far more than a long game's statement log; a larger file is not read.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{64} * 1024 * 1024;
// A saved game's history holds one line for each day played, at most this
// many, and its day is at most the last of them.
inline constexpr std::size_t kMaxHistoryDays = 1'000'000;
inline constexpr double kLastDay = static_cast<double>(kMaxHistoryDays);
// A name (of the company, a product, a listing, a tool, the logo's file) is at
// most as long as a text box takes: 32,767 characters.
inline constexpr std::size_t kMaxNameLength = 32'767;

// The default place of the game saved at every monthly settlement.
inline constexpr std::string_view kAutosaveFileName = "autosave.json";

// Everything needed to carry on a game: the state (with its history) and the
// desk's settings.
struct SavedGame {
    GameState state;
    int dayInterval = kNormalDayInterval;  // ms per game day, one of kDaySpeeds
    bool musicOn = true;
    bool paused = false;                       // the player's pause held when saved
    std::optional<std::string> randomState{};  // the generator's state; older saves have none
};

// How many values a saved game holds for the state: one for each field, the
// options counted one by one.
std::size_t savedValueCount();

// The game as JSON text.
std::string saveGameText(const SavedGame& game);

// The text of a game to be saved, or why it cannot be saved: every value is
// first checked as the reader checks it, and the text must not be larger than
// kMaxSaveFileBytes, so a game is never written as a file that cannot be opened.
struct SaveWriteResult {
    std::string text;
    std::string fault;
};
SaveWriteResult saveGameChecked(const SavedGame& game);

// A game read back, or what is wrong with the text (it names the value at fault).
struct SaveReadResult {
    std::optional<SavedGame> game;
    std::string fault;
};

// Checks every value before building the game; a text with any fault gives no
// game. The text must be UTF-8 and give each name once; the day must be whole,
// from 0 to kLastDay, with the next settlement after it and at most 30 days
// later; staff and offices number at most kMostOfOneKind each.
SaveReadResult readSaveGameText(std::string_view text);
// The same from a file, which is not read when larger than kMaxSaveFileBytes,
// nor opened when it is not a regular file (a folder, a named pipe, a device).
SaveReadResult readSaveGameFile(const std::string& path);

// The message for a file that could not be opened.
std::string openFailureMessage(const std::string& fileName, const std::string& fault);
// The message for a game that could not be saved.
std::string saveFailureMessage(const std::string& fileName, const std::string& fault);

// Puts the saved state in place of the current one; whoever shows the cash
// keeps listening and sees the saved cash.
void restoreState(GameState& state, const GameState& saved);

}  // namespace quarnel
