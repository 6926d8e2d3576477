/*
 * Tests the results list. recordResult puts a game's result into a returned list ordered by cash,
 * skips a result that matches a kept one in all but its date, and caps the list at
 * kHallOfFameKept. bestResults gives the first ten. hallOfFameText and readHallOfFame round-trip
 * the list, and a read gives either every entry or one fault with no entries. The same file checks
 * that a SystemRandom state restores its draws exactly, and that saves carry the pause flag and
 * that state while older saves without both still load.
 */
#include "state/hall_of_fame.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "state/random.h"
#include "state/save_game.h"

using namespace quarnel;

namespace {

// The argument order puts won before day, but the braces follow HallEntry's field order, day
// before won; the two figures and the date are fixed so only company, cash, win and day vary
// between tests.
HallEntry result(const std::string& company, double cash, bool won = false, double day = 1095) {
    return {company, cash, day, won, 200000, 180000, "2026-12-13"};
}

// Reduces a list to its company names so an ordering check compares a single vector.
std::vector<std::string> companies(const std::vector<HallEntry>& entries) {
    std::vector<std::string> names;
    for (const HallEntry& e : entries) names.push_back(e.company);
    return names;
}

}  // namespace

// High (900000) ranks first and negative cash last; the two equal 50000 results keep their arrival
// order, so a new entry goes after any with the same cash.
TEST(HallOfFame, BestCashFirstEqualResultsInTheOrderTheyCame) {
    std::vector<HallEntry> hall;
    for (const HallEntry& e : {result("Low", 1000), result("High", 900000, true), result("Broke", -5000),
                               result("TieFirst", 50000), result("TieSecond", 50000)})
        hall = recordResult(hall, e);
    EXPECT_EQ(companies(hall), (std::vector<std::string>{"High", "TieFirst", "TieSecond", "Low", "Broke"}));
}

TEST(HallOfFame, AGameIsRecordedOnceAndTheFileKeepsTheBestHundred) {
    bool added = false;
    // The optional out-flag tells whether the result was actually added to the list.
    std::vector<HallEntry> hall = recordResult({}, result("Zeta", 12345.5), &added);
    EXPECT_TRUE(added);
    // The same game reopened after its verdict, on another date.
    HallEntry again = result("Zeta", 12345.5);
    again.date = "2027-01-02";
    // Only the date differs from the kept entry, so this counts as the same game and the list
    // stays at one.
    hall = recordResult(hall, again, &added);
    EXPECT_FALSE(added);
    EXPECT_EQ(hall.size(), 1u);
    // Another game of the same company with other figures is another result.
    hall = recordResult(hall, result("Zeta", 12345.5, false, 400), &added);
    EXPECT_TRUE(added);

    std::vector<HallEntry> many;
    // Cash rises 0, 10, ..., 1490, so each new result is the best; once capped, only Co50 through
    // Co149 remain, best first.
    for (int i = 0; i < 150; ++i) many = recordResult(many, result("Co" + std::to_string(i), i * 10.0));
    ASSERT_EQ(many.size(), kHallOfFameKept);
    EXPECT_EQ(many.front().company, "Co149");
    EXPECT_EQ(many.back().company, "Co50");
    // bestResults keeps the top ten of the sorted list, Co149 down to Co140.
    const std::vector<HallEntry> shown = bestResults(many);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[9].company, "Co140");
}

TEST(HallOfFame, TheFileReadsBackWhatWasWritten) {
    std::vector<HallEntry> hall;
    // Quotes and a non-ASCII letter in the name, with fractional and negative cash, check that
    // text escaping and number reading survive the round trip.
    hall = recordResult(hall, result("Zeta \"Soft\" \u00e9", 1234567.25, true));
    hall = recordResult(hall, result("Broke Co", -250.5, false, 300));
    const HallOfFameRead back = readHallOfFame(hallOfFameText(hall));
    // fault is an optional message; streaming it shows the reason if the read failed.
    ASSERT_FALSE(back.fault) << *back.fault;
    EXPECT_EQ(back.entries, hall);

    // A file with nothing in it holds no results and is no fault.
    for (const char* empty : {"", "\n  \n"}) {
        const HallOfFameRead none = readHallOfFame(empty);
        EXPECT_FALSE(none.fault);
        EXPECT_TRUE(none.entries.empty());
    }
    // An empty list still writes a complete file, unlike the blank texts above, and it reads back
    // as zero results.
    const HallOfFameRead noResults = readHallOfFame(hallOfFameText({}));
    EXPECT_FALSE(noResults.fault);
    EXPECT_TRUE(noResults.entries.empty());
}

TEST(HallOfFame, ADamagedFileIsToldNotHalfRead) {
    const std::string sound = hallOfFameText({result("Zeta", 100)});
    // Replacing one cash with a string keeps the rest of the file valid, so the fault must come
    // from the per-result check, which numbers results from 1.
    nlohmann::json badCashJson = nlohmann::json::parse(sound);
    badCashJson["results"][0]["cash"] = "lots";
    const std::string badCash = badCashJson.dump();
    const struct {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"cut short", sound.substr(0, sound.size() / 2), "it is not complete JSON text"},
        {"another file", R"({"format": "quarnelgame-save", "version": 1})",
         "it is not a Quarnel hall of fame"},
        {"a newer version", R"({"format": "quarnelgame-hall-of-fame", "version": 9, "results": []})",
         "its version is missing or unknown"},
        {"no list", R"({"format": "quarnelgame-hall-of-fame", "version": 1})",
         "its list of results is missing or too long"},
        {"a damaged result", badCash, "result 1 is damaged"},
    };
    // Each case must give its exact fault and no entries at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HallOfFameRead read = readHallOfFame(c.text);
        ASSERT_TRUE(read.fault);
        EXPECT_EQ(*read.fault, c.fault);
        EXPECT_TRUE(read.entries.empty());
    }
}

TEST(SavedDraws, AGeneratorRestoredFromItsStateDrawsWhatTheOriginalWould) {
    // 1000 draws move the generator well past its seed, so the saved state must hold its position,
    // not just the seed.
    SystemRandom original(20261213);
    for (int i = 0; i < 1000; ++i) original.next();
    const std::optional<std::string> state = original.saveState();
    ASSERT_TRUE(state);

    // A different seed means only the restored state can make its draws equal the original's.
    SystemRandom restored(1);
    ASSERT_TRUE(restored.restoreState(*state));
    for (int i = 0; i < 50; ++i) ASSERT_EQ(restored.next(), original.next()) << "draw " << i;

    // Text that is not a state changes nothing.
    SystemRandom kept(7);
    SystemRandom twin(7);
    // Empty text, too few numbers and plain words are refused, and so is a valid state with an
    // extra number appended.
    for (const char* bad : {"", "12 34", "not a state at all"}) EXPECT_FALSE(kept.restoreState(bad)) << bad;
    EXPECT_FALSE(kept.restoreState(*state + " 5"));
    // kept and twin share a seed, so equal next draws show the refused restores left kept
    // unchanged.
    EXPECT_EQ(kept.next(), twin.next());
}

TEST(SavedDraws, ASaveKeepsThePauseAndTheGeneratorAndOlderSavesHaveNeither) {
    SystemRandom random(99);
    random.next();
    SavedGame game;
    game.state.currentDay = 12;
    game.paused = true;
    game.randomState = random.saveState();
    const SaveReadResult back = readSaveGameText(saveGameText(game));
    ASSERT_TRUE(back.game) << back.fault;
    EXPECT_TRUE(back.game->paused);
    EXPECT_EQ(back.game->randomState, game.randomState);

    // A save from before: no "paused", no "random".
    nlohmann::json older = nlohmann::json::parse(saveGameText(SavedGame{}));
    older.erase("paused");
    // A default SavedGame has no generator state, so its text already lacks "random" and only
    // "paused" needs erasing.
    ASSERT_FALSE(older.contains("random"));
    const SaveReadResult old = readSaveGameText(older.dump());
    ASSERT_TRUE(old.game) << old.fault;
    EXPECT_FALSE(old.game->paused);
    // Missing keys read as not paused and with no generator state.
    EXPECT_FALSE(old.game->randomState);

    nlohmann::json wrongPause = nlohmann::json::parse(saveGameText(SavedGame{}));
    // A pause flag that is not a boolean refuses the whole save, and the fault names the key.
    wrongPause["paused"] = "no";
    const SaveReadResult refused = readSaveGameText(wrongPause.dump());
    EXPECT_FALSE(refused.game);
    EXPECT_EQ(refused.fault, "\"paused\" must be true or false");
}
