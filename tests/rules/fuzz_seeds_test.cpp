// The fuzz targets start from seeds that reach the game. The saved-game seeds
// are made by the writer from the games below, and this test checks that the
// committed files still hold those games: when the saved-game form changes,
// write them again with
//   QUARNEL_STORE_SEEDS=1 quarnel_rules_tests --gtest_filter='FuzzSeeds*'
// Every seed of every target is either read (the number seeds as the table
// says) or, when meant to be refused, refused for its fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/history.h"
#include "state/numbers.h"
#include "state/save_game.h"

using namespace quarnel;

namespace {

std::string corpus(const char* target) {
    return std::string(QUARNEL_FUZZ_CORPUS_DIR) + "/" + target;
}

std::optional<std::string> fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A new game as the set-up windows leave it.
SavedGame newGame() {
    SavedGame g;
    g.state.cash.set(100000);
    return g;
}

// A company three months in: staff in offices, its own tools, products made
// and under way, shareware listings, a web site, shares on the market, the
// competitors' plans, a course under way, and a statement and history of
// every day.
SavedGame busyCompany() {
    SavedGame g;
    GameState& s = g.state;
    s.options = {2, 1, 3, 4, "Quillon Works"};
    s.logoPath = "/home/player/logo.png";
    s.endDay = 1095;
    s.cash.set(100000);
    s.totalSalaries = 412500;
    s.marketingBudget = 20000;
    s.monthlyCosts = 49.95;
    s.siteAdRevenue = 120;
    s.budgetUntilDay = 125;
    s.officesGreat = 1;
    s.officesWorst = 3;
    s.programmers = 2;
    s.artists = 1;
    s.marketers = 1;
    s.testers = 1;
    s.receptionists = 1;
    s.hasVP = true;
    s.receptionistBlunt = true;
    s.trainingLevel = 2;
    s.pgmToolName = "Code Master";
    s.pgmToolQuality = 3;
    s.pgmToolTime = 10;
    s.artToolName = "Pixel Pro";
    s.artToolQuality = 2;
    s.securityToolName = "Lockbox";
    s.securityLevel = 1;
    s.projDoneDay[0] = 40;
    s.projName[0] = "Ledgerly";
    s.projKind[0] = "Office";
    s.projQuality[0] = 6;
    s.projDemand[0] = 450;
    s.projDemo[0] = 1;
    s.projDoneDay[1] = 130;
    s.projName[1] = "Zörk Quest";
    s.projKind[1] = "Game";
    s.projRecorders[1] = 1;
    s.learnedProduct[2] = true;
    s.courseProduct = 3;
    s.courseDoneDay = 110;
    s.swName[0] = "Ledgerly";
    s.swSite[0] = 2;
    s.swSold[0] = 14;
    s.swRating[0] = 6;
    s.swPrice[0] = 15;
    s.swStartDay[0] = 41;
    s.swDemandAtListing[0] = 400;
    s.hasWebSpace = true;
    s.hasWebAccount = true;
    s.webSpaceMB = 20;
    s.webHasCGI = true;
    s.siteVisitors = 311;
    s.webPageFlag[1] = true;
    s.salesMood = "almost";
    s.stockSymbol = "QLW";
    s.stockPrice = 12.75;
    s.sharesTraded = 420;
    s.stockPriceShown = 12.75;
    s.softtDiscReleases[1] = 57;
    s.softtDiscReleases[2] = 180;
    s.softtDiscStockPrice = 8.5;
    s.softtDiscValue = 110000;
    s.freinerReleases[1] = 66;
    s.freinerStockPrice = 3.25;
    s.freinerValue = 99999.125;
    for (int day = 1; day <= 95; ++day) {
        s.currentDay = day;
        s.cash.add(day % 3 == 0 ? -500 : 215.5);
        appendStatement(s, day % 30 == 0 ? " Taxes: ($500)" : " Shareware Profit: 215.5");
        recordDay(s);
    }
    s.nextMonthDay = 120;
    g.dayInterval = 200;
    g.musicOn = false;
    return g;
}

// The busy company's text with one piece replaced: a seed the reader refuses.
std::string busyWith(const std::string& from, const std::string& to) {
    std::string text = saveGameText(busyCompany());
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct SaveSeed {
    const char* file;
    std::optional<SavedGame> game;  // the game a seed the reader takes holds
    std::string text;               // what the file holds
    const char* fault;              // why the reader refuses it; "" when it takes it
};

std::vector<SaveSeed> saveSeeds() {
    return {
        {"small_game.json", newGame(), saveGameText(newGame()), ""},
        {"busy_game.json", busyCompany(), saveGameText(busyCompany()), ""},
        {"broken_game.json", std::nullopt, busyWith("\"programmers\":2", "\"programmers\":-3"),
         "\"programmers\" is -3, outside 0 to 1000000"},
        {"half_day.json", std::nullopt, busyWith("\"currentDay\":95.0", "\"currentDay\":94.5"),
         "\"currentDay\" is 94.5, not a whole day"},
        {"name_twice.json", std::nullopt, busyWith("\"cash\":", "\"cash\":1,\"cash\":"),
         "it gives \"cash\" twice"},
        {"not_utf8.json", std::nullopt, busyWith("Zörk", "Z\xF6rk"), "it is not UTF-8 text"},
    };
}

}  // namespace

TEST(FuzzSeeds, SavedGamesAreTheWritersGamesOrRefusedForTheirFault) {
    const bool store = std::getenv("QUARNEL_STORE_SEEDS") != nullptr;
    std::set<std::string> known;
    for (const SaveSeed& seed : saveSeeds()) {
        SCOPED_TRACE(seed.file);
        known.insert(seed.file);
        const std::string path = corpus("savefile") + "/" + seed.file;
        if (store) std::ofstream(path, std::ios::binary) << seed.text;
        const std::optional<std::string> text = fileText(path);
        ASSERT_TRUE(text) << "missing: " << path;
        const SaveReadResult read = readSaveGameText(*text);
        if (seed.game) {
            // The file holds the game the writer writes today, whatever values
            // a newer form adds with their defaults.
            ASSERT_EQ(read.fault, "") << "write the seeds again (see the top of this file)";
            EXPECT_EQ(saveGameText(*read.game), saveGameText(*seed.game))
                << "write the seeds again (see the top of this file)";
        } else {
            EXPECT_FALSE(read.game.has_value());
            EXPECT_EQ(read.fault.rfind(seed.fault, 0), 0u) << read.fault;
        }
    }
    EXPECT_EQ(filesIn(corpus("savefile")), known) << "a seed with no entry above, or an entry with no seed";
}

TEST(FuzzSeeds, NumberSeedsReadAsTheyShould) {
    const struct {
        const char* file;
        std::optional<double> value;
    } seeds[] = {
        {"seed1", 250000},  {"seed2", 120000},       {"seed3", -50},
        {"seed4", 12345.5}, {"seed5", std::nullopt},                           // "4,99": not a group of three
        {"seed6", -0.05},   {"seed7", 0.5},          {"seed8", std::nullopt},  // "1e5": no exponents
        {"seed9", 1e20},    {"seed10", 7},           {"seed11", 1000000.25},
    };
    std::set<std::string> known;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.file);
        known.insert(seed.file);
        const std::optional<std::string> text = fileText(corpus("numbers") + "/" + seed.file);
        ASSERT_TRUE(text);
        EXPECT_EQ(parseNumber(*text), seed.value) << *text;
    }
    EXPECT_EQ(filesIn(corpus("numbers")), known) << "a seed with no entry above, or an entry with no seed";
}
