/*
 * Tests the staff order handlers: training, VP jobs, the receptionist's attitude, advisor tips
 * read from a text file, the marketing budget list, and the text for a job window that is absent.
 * Each handler takes the GameState and, where it can show a box, a ScriptedDialogs. It returns
 * whether its window closes; orderVP also names the window to open next. Training is also checked
 * end to end through makeProduct, where trainingLevel changes a product's quality and done day.
 */
#include "staff/orders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "products/creation.h"
#include "support/scripted.h"

using namespace quarnel;
using quarnel::test::ScriptedDialogs;
using quarnel::test::ScriptedRandom;

// Training charges 100000 only when cash covers it in full, raises trainingLevel by one and writes
// no statement line. Either way, one box is shown and the window closes.
TEST(Training, CostsExactly100000AndAlwaysCloses) {
    const struct {
        double cash;
        double cashAfter;
        double levelAfter;
        const char* box;
        MessageIcon icon;
    } cases[] = {
        {100000, 0, 1, "Your employees have been trained... It cost you $100,000.", MessageIcon::None},
        {250000, 150000, 1, "Your employees have been trained... It cost you $100,000.", MessageIcon::None},
        {99999.99, 99999.99, 0, "You do not have enugh money to train your employees!", MessageIcon::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        GameState s;
        s.cash.set(c.cash);
        ScriptedDialogs dialogs;
        EXPECT_EQ(train(s, dialogs), WindowAfter::Close);
        EXPECT_EQ(s.cash.value(), c.cashAfter);
        EXPECT_EQ(s.trainingLevel.num(), c.levelAfter);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, c.box);
        EXPECT_EQ(dialogs.shown[0].icon, c.icon);
        EXPECT_TRUE(s.statementText.empty());
    }
}

// makeProduct runs with no tool quality or time and every random draw fixed at 0.0, so
// trainingLevel is the only difference between the two runs. Three trainings give +6 quality and a
// done day 15 days sooner.
TEST(Training, ThreeTrainingsMakeASoloProductSixPointsBetterAnd15DaysSooner) {
    const auto made = [](int trainings) {
        GameState s;
        s.cash.set(400000);
        s.currentDay = 10;
        s.pgmToolName = "Coder";
        s.pgmToolQuality = 0;
        s.pgmToolTime = 0;
        ScriptedDialogs quiet;
        for (int i = 0; i < trainings; ++i) train(s, quiet);
        CreationOrder order;
        order.window = CreationWindow::CreateSoftware;
        order.category = 0;  // "Office/Work", "Professional Database Programs"
        order.type = 0;
        order.complexity = 0;
        order.name = "Ledger";
        ScriptedDialogs dialogs;
        // Scripts a yes for the question makeProduct asks.
        dialogs.answer(true);
        ScriptedRandom random;
        random.fallback(0.0);
        const MakeResult result = makeProduct(s, dialogs, random, order);
        EXPECT_EQ(result.outcome, MakeOutcome::Made);
        EXPECT_EQ(s.trainingLevel.num(), trainings);
        // Slot 0 is the first free slot in a fresh state, so the product lands there.
        return std::pair{s.projQuality[0].num(), s.projDoneDay[0].num()};
    };
    const auto [quality0, day0] = made(0);
    const auto [quality3, day3] = made(3);
    EXPECT_EQ(quality3, quality0 + 6);
    EXPECT_EQ(day3, day0 - 15);
}

// Without a VP, every call closes with the same box, whether or not a job was chosen. With a VP,
// no choice keeps the window open, and each job index maps to its own window.
TEST(VPOrders, JobsNeedAVPAndAChoice) {
    ASSERT_EQ(vpJobs().size(), 3u);
    EXPECT_EQ(vpJobs()[0].text, "Make Web Page");
    EXPECT_EQ(vpJobs()[1].text, "Market Product");
    EXPECT_EQ(vpJobs()[2].text, "Test Program");

    const struct {
        bool vp;
        std::optional<int> job;
        std::optional<WindowId> open;
        WindowAfter after;
        std::vector<std::string> boxes;
    } cases[] = {
        {false, 0, std::nullopt, WindowAfter::Close, {"You don't have a VP!"}},
        {false, std::nullopt, std::nullopt, WindowAfter::Close, {"You don't have a VP!"}},
        {true, std::nullopt, std::nullopt, WindowAfter::Stay, {}},
        {true, 0, WindowId::FrmMakeWebPage, WindowAfter::Close, {}},
        {true, 1, WindowId::FrmMarketProduct, WindowAfter::Close, {}},
        {true, 2, WindowId::FrmTestApp, WindowAfter::Close, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job.value_or(-1));
        GameState s;
        s.hasVP = c.vp;
        ScriptedDialogs dialogs;
        const JobOrder result = orderVP(s, dialogs, c.job);
        EXPECT_EQ(result.open, c.open);
        EXPECT_EQ(result.after, c.after);
        EXPECT_EQ(dialogs.texts(), c.boxes);
    }
}

// The attitude is read from receptionistBlunt. An empty choice leaves it as it was, yet the window
// still closes.
TEST(Attitude, OptionsSetBluntOrPassiveAndNoChoiceKeepsIt) {
    const struct {
        bool before;
        std::optional<Attitude> chosen;
        bool after;
    } cases[] = {
        {false, Attitude::Blunt, true},
        {true, Attitude::Passive, false},
        {true, std::nullopt, true},
        {false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        GameState s;
        s.receptionistBlunt = c.before;
        EXPECT_EQ(attitude(s), c.before ? Attitude::Blunt : Attitude::Passive);
        EXPECT_EQ(setAttitude(s, c.chosen), WindowAfter::Close);
        EXPECT_EQ(s.receptionistBlunt, c.after);
    }
}

// Tips appear only with an advisor: without one, the result is empty even when text exists. A file
// that could not be read (nullopt) gives kTipsMissing.
TEST(AdvisorTips, OnlyWithAnAdvisorAndAClearLineWhenTheFileIsMissing) {
    GameState s;
    EXPECT_EQ(advisorTips(s, std::string("Tip one.")), "");
    s.hasAdvisor = true;
    EXPECT_EQ(advisorTips(s, std::string("Tip one.")), "Tip one.");
    EXPECT_EQ(advisorTips(s, std::nullopt), kTipsMissing);
}

// readTextFile returns the bytes unchanged, CRLFs included, and nullopt both for a missing path
// and for a directory.
TEST(AdvisorTips, ReadsAWholeFileAndNothingThatIsNotOne) {
    const auto dir = std::filesystem::temp_directory_path() / "quarnel_tips_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "1.dat";
    std::ofstream(file, std::ios::binary) << "First tip.\r\nSecond tip.\r\n";
    EXPECT_EQ(readTextFile(file.string()), std::string("First tip.\r\nSecond tip.\r\n"));
    EXPECT_EQ(readTextFile((dir / "missing.dat").string()), std::nullopt);
    EXPECT_EQ(readTextFile(dir.string()), std::nullopt);
    std::filesystem::remove_all(dir);
}

// Counts "Tip " only at the start of the text or just after a newline; stepping on by four skips
// the match just found.
TEST(AdvisorTips, TheShippedFileHoldsAtLeast25Tips) {
    const auto text = readTextFile(QUARNEL_TEST_DATA_DIR "/../../assets/1.dat");
    ASSERT_TRUE(text.has_value());
    int tips = 0;
    std::size_t at = 0;
    while ((at = text->find("Tip ", at)) != std::string::npos) {
        if (at == 0 || (*text)[at - 1] == '\n') ++tips;
        at += 4;
    }
    EXPECT_GE(tips, 25);
}

TEST(MarketingBudget, TwentyEntriesAndNoSelectionMeansTheFirst) {
    const auto entries = budgetEntries();
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front(), "1000");
    EXPECT_EQ(entries[4], "5000");
    EXPECT_EQ(entries.back(), "20000");

    const struct {
        std::optional<int> selected;
        double budget;
        const char* box;
    } cases[] = {
        {std::nullopt, 1000, "The budget has been changed to $1000 per year!"},
        {4, 5000, "The budget has been changed to $5000 per year!"},
        {19, 20000, "The budget has been changed to $20000 per year!"},
    };
    // With no selection, the budget falls to the first entry, 1000, even though it started at
    // 20000. The box is always a warning.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        GameState s;
        s.marketingBudget = 20000;
        ScriptedDialogs dialogs;
        EXPECT_EQ(setMarketingBudget(s, dialogs, c.selected), WindowAfter::Close);
        EXPECT_EQ(s.marketingBudget.num(), c.budget);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, c.box);
        EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
    }
}

// An absent job window is named in the message.
TEST(JobWindows, AMissingWindowIsNamed) {
    EXPECT_EQ(jobWindowMissing(WindowId::FrmMarketProduct),
              "The marketing campaign window is not available yet.");
    EXPECT_EQ(jobWindowMissing(WindowId::FrmMakeWebPage), "The web page window is not available yet.");
}
