/*
 * Tests the saved-game text format. saveGameText writes a game as one line of JSON, and
 * readSaveGameText parses and checks a text into a SaveReadResult that holds either a game or a
 * fault. saveGameChecked writes only what the reader would accept, and readSaveGameFile also
 * checks the path and the size of the file. restoreState copies a read game into a live state
 * without replacing its cash listener. Broken, mutated and boundary texts fix the exact wording of
 * each fault, and the day history and the count of saved fields are checked as well.
 */
#include "state/save_game.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "core/clock.h"
#include "core/history.h"
#include "support/field_count.h"
#include "support/scripted.h"

using namespace quarnel;

namespace {

// A game with values of every kind, some set to 0 and some left empty.
SavedGame richGame() {
    // The values are chosen so a round trip can tell 0 from empty, keep non-ASCII text, CR LF line
    // ends and negative and fractional numbers, and reach a high product slot (200) as well as
    // slot 0.
    SavedGame g;
    GameState& s = g.state;
    s.currentDay = 40;
    s.nextMonthDay = 60;
    s.endDay = 12.5;
    s.logoPath = "/home/player/logo.png";
    s.options = {2, 0, 5, 0, "Zörk & Sons"};
    s.cash.set(123456.78);
    // The CR LF pairs show that line ends in the statement log survive saving.
    s.statementText = " Taxes: ($500)\r\n Shareware Profit: 42\r\n";
    s.totalSalaries = 0;  // set to 0, unlike the empty marketing budget
    s.monthlyCosts = 150.25;
    s.budgetUntilDay = 75;
    s.officesGood = 3;
    s.programmers = 2;
    s.testers = 1;
    s.hasVP = true;
    s.receptionistBlunt = true;
    s.pgmToolName = "Code Master";
    s.pgmToolQuality = 3;
    s.artToolQuality = 1.5;
    s.projDoneDay[0] = 30;
    s.projName[0] = "Ledgerly";
    s.projKind[0] = "Office";
    s.projQuality[0] = 0;
    s.projDemand[0] = 321.5;
    s.projDemo[200] = 1;
    s.learnedProduct[3] = true;
    s.courseProduct = 4;
    s.courseDoneDay = 52;
    s.swName[0] = "Ledgerly";
    s.swSite[0] = 2;
    s.swSold[0] = 0;
    s.swPrice[0] = 15;
    // A negative start day checks that signed values are read back as they were written.
    s.swStartDay[0] = -4;
    s.hasWebSpace = true;
    s.webSpaceMB = 20;
    s.webPageFlag[6] = true;
    s.salesMood = "almost";
    s.stockSymbol = "TRN";
    s.stockPrice = 12.75;
    s.sharesTraded = 0;
    s.softtDiscReleases[1] = 57;
    // A negative price here, beside freinerStockPrice left empty, tests a Maybe holding a negative
    // value against an empty one.
    s.softtDiscStockPrice = -0.5;
    s.softtDiscValue = 110000;
    s.freinerValue = 99999.125;
    // One history row has an empty share price and the other holds 10, so both forms of the last
    // column are written and read.
    s.history = {{1, 100000, 112500, 112500, Maybe()}, {2, 99500.5, 113000, 111000, Maybe(10)}};
    // 200 is one of the accepted day intervals; the broken-files test shows that 7 is refused.
    g.dayInterval = 200;
    g.musicOn = false;
    return g;
}

// Writes the game and reads it back, expecting no fault. If the read fails, a default game is
// returned, so the comparisons that follow fail instead of dereferencing an empty optional.
SavedGame roundTrip(const SavedGame& g) {
    const SaveReadResult r = readSaveGameText(saveGameText(g));
    EXPECT_EQ(r.fault, "");
    return r.game.value_or(SavedGame{});
}

}  // namespace

TEST(SaveGame, RoundTripKeepsEveryValueAndEveryEmptyValue) {
    const SavedGame original = richGame();
    const SavedGame back = roundTrip(original);
    const GameState& s = back.state;
    // Exact equality on a double: the writer must keep every digit.
    EXPECT_EQ(s.cash.value(), 123456.78);
    // Each value set to 0 is checked next to an empty neighbour, so 0 is not read back as empty,
    // nor the other way round.
    EXPECT_EQ(s.totalSalaries, Maybe(0));
    EXPECT_TRUE(s.marketingBudget.empty());
    EXPECT_EQ(s.projQuality[0], Maybe(0));
    EXPECT_TRUE(s.projQuality[1].empty());
    EXPECT_EQ(s.swSold[0], Maybe(0));
    EXPECT_TRUE(s.swSold[1].empty());
    EXPECT_EQ(s.softtDiscStockPrice, Maybe(-0.5));
    EXPECT_TRUE(s.freinerStockPrice.empty());
    EXPECT_EQ(s.options.companyName, "Zörk & Sons");
    EXPECT_EQ(s.options.difficulty, 2);
    EXPECT_EQ(s.swStartDay[0], -4);
    EXPECT_EQ(s.endDay, 12.5);
    EXPECT_EQ(s.courseProduct, 4);
    EXPECT_EQ(s.courseDoneDay, 52);
    EXPECT_EQ(s.statementText, original.state.statementText);
    EXPECT_EQ(s.history, original.state.history);
    EXPECT_EQ(back.dayInterval, 200);
    EXPECT_FALSE(back.musicOn);
    // Nothing else is lost either: the text written again is the same.
    EXPECT_EQ(saveGameText(back), saveGameText(original));
}

// A default game must survive too. Its softtDiscReleases[0] reads 5, so a fresh game starts with
// defaults that are not empty and must be saved.
TEST(SaveGame, NewGameRoundTrips) {
    SavedGame fresh;
    const SavedGame back = roundTrip(fresh);
    EXPECT_EQ(saveGameText(back), saveGameText(fresh));
    EXPECT_EQ(back.state.softtDiscReleases[0], Maybe(5));
    EXPECT_TRUE(back.state.projDoneDay[0].empty());
}

TEST(SaveGame, CashKeepsEveryDigit) {
    // 0.1 + 0.2 has no short decimal form, -1e-300 is a tiny negative, 1e15 + 0.5 needs 17
    // significant digits, and 99999.99 is a money amount with no exact binary form; any rounding
    // in the written text would change one of them.
    for (double cash : {0.1 + 0.2, -1e-300, 1e15 + 0.5, 99999.99}) {
        SavedGame g;
        g.state.cash.set(cash);
        EXPECT_EQ(roundTrip(g).state.cash.value(), cash);
    }
}

namespace {

// Builds long names from a character that takes several bytes, to probe the length limits.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// A game as earlier versions wrote it, indented a tab a level; today's are
// compact, on one line.
std::string indentedText(const SavedGame& game) {
    // Parses the compact text and dumps it with one tab per level, giving the same values in the
    // indented layout. The trailing newline matches the one the compact writer ends with.
    return nlohmann::json::parse(saveGameText(game)).dump(1, '\t') + "\n";
}

// The indented text of the rich game with one piece replaced.
std::string richWith(const std::string& from, const std::string& to) {
    // The edits work on the indented form because the search strings rely on its "key": value
    // spacing, which the compact form lacks.
    std::string text = indentedText(richGame());
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // When the piece is not found, the test has already failed, and the text is returned
    // unchanged.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

// Saved games are written on one line; the indented files of earlier versions
// read as the same games.
TEST(SaveGame, CompactAndIndentedTextsReadAlike) {
    const SavedGame game = richGame();
    const std::string compact = saveGameText(game);
    EXPECT_EQ(compact.find('\n'), compact.size() - 1);
    // No "\": " anywhere means the writer puts no space after any key.
    EXPECT_EQ(compact.find("\": "), std::string::npos);
    for (const std::string& text : {compact, indentedText(game)}) {
        const SaveReadResult back = readSaveGameText(text);
        ASSERT_TRUE(back.game) << back.fault;
        // Both layouts must write back to exactly the compact text, so the layout of a file has no
        // effect on the game read from it.
        EXPECT_EQ(saveGameText(*back.game), compact);
    }
    EXPECT_LT(compact.size(), indentedText(game).size());
}

TEST(SaveGame, BrokenFilesNameTheirFault) {
    // Half the good text stops inside the JSON, so the reader reports the byte where the text
    // breaks off.
    const std::string whole = saveGameText(richGame());
    // The cases cover text that is not JSON, JSON that is not a Quarnel game, unknown versions,
    // the type, range and shape of single fields, days the clock could not settle, counts too
    // large, names too long, keys given twice, and bytes that are not valid UTF-8.
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {whole.substr(0, whole.size() / 2), "it is not complete JSON text (fault at byte"},
        {"", "it is not complete JSON text"},
        {"<html><body>hello</body></html>", "it is not complete JSON text"},
        {R"({"name": "my spreadsheet", "rows": []})", "it is not a saved Quarnel game"},
        {"[1, 2, 3]", "it is not a saved Quarnel game"},
        {std::string(100, '[') + std::string(100, ']'), "it is not a saved Quarnel game"},
        {richWith("\"version\": 1", "\"version\": 2"),
         "it was saved by a newer version of Quarnel (file version 2, this game reads version 1)"},
        {richWith("\"version\": 1", "\"version\": \"1\""), "its version is missing or unknown"},
        {richWith("\"programmers\": 2", "\"programmers\": -3"), "\"programmers\" is -3, outside 0 to"},
        {richWith("\"programmers\": 2", "\"programmers\": 2.5"), "\"programmers\" must be a whole number"},
        {richWith("\"programmers\": 2", "\"programmer\": 2"), "\"programmers\" is missing"},
        {richWith("\"difficulty\": 2", "\"difficulty\": 3"), "\"difficulty\" is 3, outside 0 to 2"},
        {richWith("\"courseProduct\": 4", "\"courseProduct\": 7"), "\"courseProduct\" is 7, outside 0 to 6"},
        {richWith("\"cash\": 123456.78", "\"cash\": 1e999"), "it holds a number too large"},
        {richWith("\"cash\": 123456.78", "\"cash\": null"), "\"cash\" must be a number"},
        {richWith("\"hasVP\": true", "\"hasVP\": 1"), "\"hasVP\" must be true or false"},
        {richWith("\"salesMood\": \"almost\"", "\"salesMood\": 7"), "\"salesMood\" must be a text"},
        {richWith("\"monthlyCosts\": 150.25", "\"monthlyCosts\": \"150\""),
         "\"monthlyCosts\" must be a number or null"},
        {richWith("\"learnedProduct\": [", "\"learnedProduct\": [false,"),
         "\"learnedProduct\" must be a list of 7 entries"},
        {richWith("\"swPrice\": [\n\t\t\t15", "\"swPrice\": [\n\t\t\t-15"),
         "\"swPrice\" entry 0 is -15, outside 0 to"},
        {richWith("\"dayInterval\": 200", "\"dayInterval\": 7"), "\"dayInterval\" is 7, not one of"},
        {richWith("\"music\": false", "\"music\": \"off\""), "\"music\" must be true or false"},
        {richWith("\"history\": [", "\"history\": [[1, 2],"),
         "\"history\" entry 0 must be a list of 5 values"},
        // A game the clock could never settle again, or that no play reaches.
        {richWith("\"currentDay\": 40.0", "\"currentDay\": 29.5"),
         "\"currentDay\" is 29.5, not a whole day from 0 to 1000000"},
        {richWith("\"currentDay\": 40.0", "\"currentDay\": 1e16"),
         "\"currentDay\" is 10000000000000000, not a whole day from 0 to 1000000"},
        {richWith("\"currentDay\": 40.0", "\"currentDay\": -1"), "\"currentDay\" is -1, not a whole day"},
        {richWith("\"nextMonthDay\": 60.0", "\"nextMonthDay\": 20"),
         "\"nextMonthDay\" is 20, not a whole day after \"currentDay\" (40) and at most 30 days later"},
        {richWith("\"nextMonthDay\": 60.0", "\"nextMonthDay\": 40"),
         "\"nextMonthDay\" is 40, not a whole day"},
        {richWith("\"nextMonthDay\": 60.0", "\"nextMonthDay\": 71"),
         "\"nextMonthDay\" is 71, not a whole day"},
        {richWith("\"nextMonthDay\": 60.0", "\"nextMonthDay\": 60.5"),
         "\"nextMonthDay\" is 60.5, not a whole day"},
        // Counts no hiring or office order reaches.
        {richWith("\"programmers\": 2", "\"programmers\": 2147483647"),
         "\"programmers\" is 2147483647, outside 0 to 1000000"},
        {richWith("\"testers\": 1", "\"testers\": 3000000"), "\"testers\" is 3000000, outside 0 to 1000000"},
        {richWith("\"marketers\": 0", "\"marketers\": 20000000"),
         "\"marketers\" is 20000000, outside 0 to 1000000"},
        {richWith("\"officesGood\": 3", "\"officesGood\": 1000001"),
         "\"officesGood\" is 1000001, outside 0 to 1000000"},
        {richWith("\"companyName\": \"Zörk & Sons\"", "\"companyName\": \"" + std::string(32768, 'x') + "\""),
         "\"companyName\" is 32768 characters long, longer than the 32767 a name can have"},
        // Four bytes in UTF-8, two characters in a text box.
        {richWith("\"projName\": [\n\t\t\t\"Ledgerly\"",
                  "\"projName\": [\n\t\t\t\"" + repeated("\U0001F600", 16384) + "\""),
         "\"projName\" entry 0 is 32768 characters long"},
        {richWith("\"version\": 1", "\"version\": 0"), "its version is missing or unknown"},
        {richWith("\"version\": 1", "\"version\": -1"), "its version is missing or unknown"},
        {richWith("\"cash\": 123456.78", "\"cash\": 5, \"cash\": 123456.78"), "it gives \"cash\" twice"},
        {richWith("\"music\": false", "\"music\": true, \"music\": false"), "it gives \"music\" twice"},
        {richWith("Zörk", "Z\xF6rk"), "it is not UTF-8 text (byte "},
        {richWith("Zörk", "Z\xC3"), "it is not UTF-8 text (byte "},
        {richWith("Zörk", "Z\xC0\xAFrk"), "it is not UTF-8 text (byte "},          // an overlong "/"
        {richWith("Zörk", "Z\xED\xA0\x80rk"), "it is not UTF-8 text (byte "},      // a lone surrogate
        {richWith("Zörk", "Z\xF4\x90\x80\x80rk"), "it is not UTF-8 text (byte "},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        const SaveReadResult r = readSaveGameText(c.text);
        // A faulty text must give no game at all, not a partly read one.
        EXPECT_FALSE(r.game.has_value()) << c.fault;
        // rfind(prefix, 0) == 0 is a starts-with test, so trailing details such as byte positions
        // and upper bounds are left free.
        EXPECT_EQ(r.fault.rfind(c.fault, 0), 0u) << "got: " << r.fault;
    }
}

// The edges of every bound are games the reader takes and the writer writes again.
TEST(SaveGame, TheBoundsThemselvesAreAccepted) {
    // Each case moves one field of richGame exactly onto a limit. saveGameChecked must then accept
    // it and give the same text as saveGameText, and the reader must take that text back and write
    // it again unchanged.
    const struct {
        const char* what;
        void (*change)(SavedGame&);
    } cases[] = {
        {"the last day, its month settling 30 days on",
         [](SavedGame& g) {
             // The day sits on kLastDay and the month settles the full 30 days later, so both
             // values are at their upper edges at once.
             g.state.currentDay = kLastDay;
             g.state.nextMonthDay = kLastDay + 30;
         }},
        {"the month settling tomorrow", [](SavedGame& g) { g.state.nextMonthDay = g.state.currentDay + 1; }},
        {"a new game's first day", [](SavedGame& g) { g.state = GameState{}; }},
        {"as many of each as a company can have",
         [](SavedGame& g) {
             // Every count sits at kMostOfOneKind, the top of its allowed range.
             g.state.programmers = g.state.testers = g.state.marketers = kMostOfOneKind;
             g.state.officesWorst = kMostOfOneKind;
         }},
        {"the longest name", [](SavedGame& g) { g.state.options.companyName = std::string(32767, 'n'); }},
        {"the longest name, with characters beyond U+FFFF",
         [](SavedGame& g) { g.state.projName[0] = repeated("\U0001F600", 16383) + "x"; }},
        {"a statement log longer than any name",
         [](SavedGame& g) { g.state.statementText = std::string(100000, 's'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame game = richGame();
        c.change(game);
        const SaveWriteResult written = saveGameChecked(game);
        EXPECT_EQ(written.fault, "");
        EXPECT_EQ(written.text, saveGameText(game));
        const SaveReadResult back = readSaveGameText(written.text);
        EXPECT_EQ(back.fault, "");
        // value_or keeps the comparison meaningful if the read fails, since a default game writes
        // a different text.
        EXPECT_EQ(saveGameText(back.game.value_or(SavedGame{})), written.text);
    }
}

// A game the reader would refuse is never written: saving it is refused with
// the reason, so no file is made that the game cannot open again.
TEST(SaveGame, TheWriterRefusesWhatTheReaderWouldRefuse) {
    // Each case pushes one value just past a limit. The plain writer still produces text, but the
    // reader refuses it, while saveGameChecked returns a fault that starts as shown and gives no
    // text.
    const struct {
        const char* what;
        void (*change)(SavedGame&);
        std::string fault;
    } cases[] = {
        {"a day past the last a saved game holds",
         [](SavedGame& g) {
             // The month settles on the following day, so only the day itself is out of range.
             g.state.currentDay = kLastDay + 1;
             g.state.nextMonthDay = kLastDay + 2;
         },
         "a saved game cannot hold it (\"currentDay\" is 1000001, not a whole day from 0 to 1000000)"},
        {"more days of history than a saved game holds",
         [](SavedGame& g) {
             // Appends kMaxHistoryDays + 1 empty records, one more than a saved game holds.
             for (std::size_t day = 0; day <= kMaxHistoryDays; ++day) g.state.history.push_back(DayRecord{});
         },
         "a saved game cannot hold it (\"history\" must be a list of at most 1000000 days)"},
        {"a statement log that makes the file larger than any saved game",
         [](SavedGame& g) { g.state.statementText = std::string(kMaxSaveFileBytes, 's'); },
         "it has grown larger than a saved game can be ("},
        {"a value that is not a number", [](SavedGame& g) { g.state.projDemand[3] = std::nan(""); },
         "a saved game cannot hold it (\"projDemand\" entry 3 must be a finite number)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame game = richGame();
        c.change(game);
        // What the plain writer makes of it, the reader refuses.
        EXPECT_FALSE(readSaveGameText(saveGameText(game)).game.has_value());
        const SaveWriteResult written = saveGameChecked(game);
        EXPECT_EQ(written.fault.rfind(c.fault, 0), 0u) << written.fault;
        // A refusal carries no text, so nothing is left to write to a file.
        EXPECT_EQ(written.text, "");
    }
}

TEST(SaveGame, MessagesNameTheFileAndTheFault) {
    // Both messages put the path in quotes and then the fault; a failed open adds that the current
    // game carries on unchanged.
    EXPECT_EQ(openFailureMessage("/tmp/a game.json", "\"programmers\" is -3, outside 0 to 9"),
              "The saved game \"/tmp/a game.json\" could not be opened: \"programmers\" is -3, outside 0 "
              "to 9. The game goes on as it was.");
    EXPECT_EQ(saveFailureMessage("x.json", "the disk is full"),
              "The game could not be saved to \"x.json\": the disk is full.");
}

TEST(SaveGame, FilesAreReadWithinABound) {
    const std::string path = testing::TempDir() + "quarnel_save_test.json";
    // A path that does not exist gives a fault starting "it cannot be read (", followed by the
    // reason.
    EXPECT_EQ(readSaveGameFile(path + ".none").fault.rfind("it cannot be read (", 0), 0u);

    std::ofstream(path, std::ios::binary) << saveGameText(richGame());
    EXPECT_EQ(readSaveGameFile(path).game->state.cash.value(), 123456.78);

    {
        std::ofstream big(path, std::ios::binary);
        // Opening the stream truncates the good file. Seeking to kMaxSaveFileBytes and writing one
        // space makes it kMaxSaveFileBytes + 1 bytes long, with the gap filled by zero bytes,
        // without building that content in memory.
        big.seekp(kMaxSaveFileBytes);
        big.put(' ');
    }
    // The file is refused for its size, not for the zero bytes, which are not JSON.
    EXPECT_EQ(readSaveGameFile(path).fault.rfind("it is larger than any saved game can be", 0), 0u);
    std::remove(path.c_str());
}

// A folder, a named pipe or a device is refused for what it is, and never
// opened: reading a named pipe would wait for a writer for ever.
TEST(SaveGame, OnlyRegularFilesAreRead) {
    const std::string folder = testing::TempDir() + "quarnel_not_files";
    std::filesystem::remove_all(folder);
    // The folder's name ends in .json, so a name that looks like a save file does not get it read.
    std::filesystem::create_directories(folder + "/a folder.json");
    const std::string pipe = folder + "/pipe.json";
    // Mode 0600 limits the FIFO to its owner. Opening it to read would block until some writer
    // opens it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string fault;
    } cases[] = {
        {folder + "/a folder.json", "it is a folder, not a file"},
        {pipe, "it is a named pipe, not a file"},
        {"/dev/null", "it is a device, not a file"},
        {"/dev/zero", "it is a device, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The read runs on its own thread, so an open that blocks on the pipe shows up as a
        // timeout instead of hanging the whole test run.
        auto reading = std::async(std::launch::async, [&] { return readSaveGameFile(c.path); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "still reading after 5 seconds";
            // A writer that comes and goes lets a waiting reader of the pipe go on.
            const int end = open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            if (end >= 0) close(end);
        }
        // get waits for the read to return, and its result is still checked after a timeout.
        const SaveReadResult r = reading.get();
        EXPECT_FALSE(r.game.has_value());
        // These faults are compared whole, since each one names the kind of path it found.
        EXPECT_EQ(r.fault, c.fault);
    }
    std::filesystem::remove_all(folder);
}

TEST(SaveGame, RestoringKeepsTheCashListener) {
    GameState state;
    double shown = -1;
    // The listener stands for whatever shows the cash; restoreState must leave it in place.
    state.cash.shown = [&](double v) { shown = v; };
    restoreState(state, richGame().state);
    // Restoring calls the listener with the loaded cash.
    EXPECT_EQ(shown, 123456.78);
    EXPECT_EQ(state.currentDay, 40);
    // A later change still reaches the same listener, so restoring did not replace it.
    state.cash.set(5);
    EXPECT_EQ(shown, 5);
}

// Thousands of damaged copies of a good file: each is read in full or refused
// with a fault, and a refused one leaves the game as it was.
TEST(SaveGame, MutatedFilesNeverCrashAndNeverHalfApply) {
    // Each damaged copy is made by one to three random edits: a cut, an overwritten byte, a
    // deletion of up to 40 bytes, or an inserted piece of JSON-like text.
    const std::string good = saveGameText(richGame());
    GameState current;
    current.cash.set(777);
    current.currentDay = 9;
    // The text of the live game before any attempt; a refused copy must leave it exactly as it is.
    const std::string before = saveGameText({current, 1500, true});
    // The fixed seed 13 makes the same 3000 copies on every run.
    std::mt19937 rng(13);
    const std::string pieces[] = {"-3", "1e999", "null", "\"x\"", "[]", "{}", "true", "0.5", "\"", ",", "]"};
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        // 1 + rng() % 3 gives 1, 2 or 3 edits.
        const int edits = 1 + static_cast<int>(rng() % 3);
        // The loop stops early once cuts empty the text, since rng() % text.size() would then
        // divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = rng() % text.size();
            switch (rng() % 4) {
                case 0: text.resize(at); break;
                case 1: text[at] = static_cast<char>(rng() % 256); break;
                // Erasing past the end is allowed: std::string::erase clamps the count to what
                // remains after the position.
                case 2: text.erase(at, 1 + rng() % 40); break;
                default: text.insert(at, pieces[rng() % std::size(pieces)]); break;
            }
        }
        const SaveReadResult r = readSaveGameText(text);
        // Exactly one of a game or a fault must be present, never both and never neither.
        ASSERT_NE(r.game.has_value(), !r.fault.empty());
        if (r.game) {
            // An accepted copy is restored to show it gives a usable state. The live game is then
            // reset to its starting values for the next copy, so the check on refused copies stays
            // valid.
            restoreState(current, r.game->state);
            ASSERT_TRUE(std::isfinite(current.cash.value()));
            current = GameState{};
            current.cash.set(777);
            current.currentDay = 9;
        } else {
            ++refused;
            // A refused copy must change nothing in the live game, which is checked through its
            // written text.
            ASSERT_EQ(saveGameText({current, 1500, true}), before);
        }
    }
    // Most random damage must be caught: more than 2000 of the 3000 copies must be refused.
    EXPECT_GT(refused, 2000);
}

TEST(History, EveryDayIsRecordedWithTheVerdictsTotals) {
    GameState s;
    s.cash.set(1000);
    s.softtDiscValue = 100;
    s.softtDiscStockPrice = 2;
    s.freinerValue = 50;
    // Starts at day 0. With no stock symbol set, the share price in the record stays empty.
    recordDay(s);
    ASSERT_EQ(s.history.size(), 1u);
    EXPECT_EQ(s.history[0], (DayRecord{0, 1000, 1100, 50, Maybe()}));

    s.stockSymbol = "TRN";
    s.stockPrice = 7.5;
    s.currentDay = 1;
    recordDay(s);
    // Once a symbol and a price are set, the record carries the price.
    EXPECT_EQ(s.history[1].sharePrice, Maybe(7.5));
    EXPECT_EQ(s.history[1].day, 1);
}

TEST(History, TheDayClockRecordsOneLineADay) {
    GameState s;
    s.cash.set(100000);
    test::ScriptedRandom random;
    int settlements = 0;
    // monthSettled is added as a bool, so each settlement counts 1.
    for (int i = 0; i < 65; ++i) settlements += tick(s, random).monthSettled;
    EXPECT_EQ(settlements, 2);  // days 30 and 60
    ASSERT_EQ(s.history.size(), 65u);
    // Sixty-five ticks give 65 records, the last for day 65, so each record is taken after its
    // tick's day has advanced, with the cash as it stands after that tick.
    EXPECT_EQ(s.history.back().day, 65);
    EXPECT_EQ(s.history.back().cash, s.cash.value());
}

// A field added to the game state must be written to saved games too, or an
// opened game loses it: add it to visitState in state/save_game.cpp (and to
// richGame above).
TEST(SaveGame, EveryFieldOfTheStateIsSaved) {
    // The expected count is the number of GameState members less one, plus the number of
    // GameOptions members, compared with the number of values the save code reports it writes.
    const std::size_t fields = test::fieldCount<GameState>() - 1 + test::fieldCount<GameOptions>();
    EXPECT_EQ(savedValueCount(), fields) << "a field of GameState is not saved, or saved twice";
}
