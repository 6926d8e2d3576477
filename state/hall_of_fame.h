#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// The file of the player's results, beside the saved games.
inline constexpr std::string_view kHallOfFameFileName = "halloffame.json";
// How many results the window shows, and how many the file keeps.
inline constexpr std::size_t kHallOfFameShown = 10;
inline constexpr std::size_t kHallOfFameKept = 100;

// One game's result as its verdict found it.
struct HallEntry {
    std::string company;
    double cash = 0;
    double day = 0;
    bool won = false;
    double softtDisc = 0;
    double freiner = 0;
    std::string date;  // the day it ended on the player's calendar, YYYY-MM-DD

    bool operator==(const HallEntry&) const = default;
};

// Whether two entries are the result of one game: a game reopened after its
// verdict is not recorded twice.
bool sameResult(const HallEntry& a, const HallEntry& b);

// Adds the result unless the game is there already; the best by cash first
// (the earlier of equal results first), at most kHallOfFameKept.
// The entries are returned; `added` says whether it was new.
std::vector<HallEntry> recordResult(std::vector<HallEntry> entries, const HallEntry& result,
                                    bool* added = nullptr);

// The best results by cash, best first, at most `count`.
std::vector<HallEntry> bestResults(std::vector<HallEntry> entries, std::size_t count = kHallOfFameShown);

// The file's text, and the entries read back or what is wrong with the text.
std::string hallOfFameText(const std::vector<HallEntry>& entries);
struct HallOfFameRead {
    std::vector<HallEntry> entries;
    std::optional<std::string> fault;
};
HallOfFameRead readHallOfFame(std::string_view text);

}  // namespace quarnel
