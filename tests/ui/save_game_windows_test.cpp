// Saving and opening games from the desk and the first set-up window, the
// autosave at each settlement, the pause and the history chart.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "app/start_game.h"
#include "core/history_windows.h"
#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "platform/save_files.h"
#include "state/save_game.h"
#include "support/history_charts.h"
#include "support/text_files.h"
#include "support/ui_session.h"

using namespace quarnel;

using quarnel::test::fileText;
using quarnel::test::writeText;

namespace {

// A desk with its game under way, saving into a folder of its own; the file
// dialogs answer with `chosen`.
struct Desk {
    QTemporaryDir folder;  // goes last, after the session's last autosave
    test::TestSession t;
    FrmMainGame* w = nullptr;
    QString chosen;

    Desk() {
        t->setSaveFolder(folder.path());
        // Every file choice, open or save, answers with chosen, so a test sets chosen before
        // triggering an action. An empty chosen behaves as a cancelled dialog.
        t->chooseFile = [this](FileChoice, const QString&) { return chosen; };
        w = new FrmMainGame(*t);
        t->adopt(w);
        w->show();
    }
    QString path(const char* name) const { return folder.filePath(name); }
    // days ticks n days and then waits for the autosave worker, so any file written at a
    // settlement is complete before the test reads it.
    void days(int n) {
        for (int i = 0; i < n; ++i) w->dayTick();
        t->savedGames().waitForAutosave();
    }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }
    // stateText serializes the whole state with a 1500 interval so tests can compare the game
    // before and after an action as one string.
    std::string stateText() { return saveGameText({t.state(), 1500, true}); }
};

// Day 40 of a game with two products and a shareware listing.
void playToDay40(Desk& d) {
    GameState& s = d.t.state();
    s.cash.set(100000);
    s.options.companyName = "Zeta Soft";
    // Slot 0 is done on day 20 and slot 1 on day 90, so at day 40 one product is made and one is
    // still in progress. Ledgerly also has a shareware listing from day 21.
    s.projDoneDay[0] = 20;
    s.projName[0] = "Ledgerly";
    s.projKind[0] = "Office";
    s.projDoneDay[1] = 90;
    s.projName[1] = "Tallyho";
    s.swName[0] = "Ledgerly";
    s.swPrice[0] = 15;
    s.swStartDay[0] = 21;
    d.days(40);
}

}  // namespace

TEST(SaveGameWindows, SaveOnDay40PlayOnAndOpenIt) {
    Desk d;
    playToDay40(d);
    // This copy of the state at day 40 is the reference the reopened game must match.
    const GameState at40 = d.t.state();
    d.chosen = d.path("day40.json");
    d.action("mnuSaveGame")->trigger();
    ASSERT_TRUE(QFile::exists(d.chosen));

    d.days(25);
    d.action("mnuFast")->trigger();
    // Playing 25 more days and changing speed ensures opening the file has something to restore.
    ASSERT_NE(d.t.state().currentDay, 40);

    // chosen still names day40.json, so Open reads back the file just saved.
    d.action("mnuOpenGame")->trigger();
    const GameState& s = d.t.state();
    EXPECT_EQ(s.currentDay, 40);
    EXPECT_EQ(s.cash.value(), at40.cash.value());
    EXPECT_EQ(s.projName[1], "Tallyho");
    EXPECT_EQ(s.swName[0], "Ledgerly");
    EXPECT_EQ(s.statementText, at40.statementText);
    EXPECT_EQ(s.history, at40.history);
    EXPECT_EQ(s.history.size(), 40u);
    EXPECT_EQ(d.w->Label35->text(), "Day 40");
    EXPECT_EQ(d.w->lblcompanyname->text(), "Zeta Soft®");
    // The saved 1500 ms interval is restored, and the clock is running again.
    EXPECT_EQ(d.w->Timer1->interval(), 1500);
    EXPECT_TRUE(d.w->Timer1->isActive());
    EXPECT_TRUE(d.t.dialogs->shown.empty());

    d.days(1);  // the game goes on from there
    EXPECT_EQ(d.t.state().currentDay, 41);
}

TEST(SaveGameWindows, BrokenFilesAreToldAndTheGameIsUnchanged) {
    Desk d;
    playToDay40(d);
    const std::string good = saveGameText({d.t.state(), 1500, true});
    std::string negative = good;
    // This replaces the 15 characters of "programmers":0 (13 for the quoted key, 1 for the colon,
    // 1 for the digit) with -3, leaving an otherwise valid save with one out-of-range value.
    negative.replace(negative.find("\"programmers\":0"), 15, "\"programmers\":-3");
    const struct {
        const char* file;
        std::string text;
        std::string fault;
    } cases[] = {
        {"half.json", good.substr(0, good.size() / 2), "it is not complete JSON text"},
        {"other.json", R"({"name": "a spreadsheet", "cells": [1, 2]})", "it is not a saved Quarnel game"},
        {"negative.json", negative, "\"programmers\" is -3, outside 0 to"},
    };
    const std::string before = d.stateText();
    for (const auto& c : cases) {
        d.chosen = d.path(c.file);
        writeText(d.chosen, c.text);
        d.t.dialogs->clear();
        d.action("mnuOpenGame")->trigger();
        ASSERT_EQ(d.t.dialogs->shown.size(), 1u) << c.file;
        const std::string& text = d.t.dialogs->shown[0].text;
        // The message must quote the path with native separators.
        EXPECT_NE(text.find(QDir::toNativeSeparators(d.chosen).toStdString()), std::string::npos) << text;
        EXPECT_NE(text.find(c.fault), std::string::npos) << text;
        // Neither the state nor the day label may change after a refused file.
        EXPECT_EQ(d.stateText(), before) << c.file;
        EXPECT_EQ(d.w->Label35->text(), "Day 40");
    }
}

TEST(SaveGameWindows, CancelledDialogsDoNothing) {
    Desk d;
    playToDay40(d);
    const std::string before = d.stateText();
    // With chosen empty, both Save and Open are treated as cancelled: no state change and no
    // message.
    d.chosen.clear();
    d.action("mnuSaveGame")->trigger();
    d.action("mnuOpenGame")->trigger();
    EXPECT_EQ(d.stateText(), before);
    EXPECT_TRUE(d.t.dialogs->shown.empty());
    // Only the autosave of day 30 is there.
    EXPECT_EQ(QDir(d.folder.path()).entryList(QDir::Files), QStringList{"autosave.json"});
}

TEST(SaveGameWindows, AFailedSaveIsToldAndNothingIsLost) {
    Desk d;
    // A plain file named "file" makes "file/inside.json" impossible to create, so the save fails.
    writeText(d.path("file"), "not a folder");
    d.chosen = d.path("file/inside.json");  // its folder is a file
    d.action("mnuSaveGame")->trigger();
    ASSERT_EQ(d.t.dialogs->shown.size(), 1u);
    // rfind with position 0 is a starts-with test on the message.
    EXPECT_EQ(d.t.dialogs->shown[0].text.rfind("The game could not be saved to \"", 0), 0u);
    // The file blocking the path must keep its content.
    EXPECT_EQ(fileText(d.path("file")), "not a folder");
}

TEST(SaveGameWindows, TheSetUpWindowOpensASavedGameStraightAway) {
    QTemporaryDir folder;
    auto dialogs = std::make_unique<test::ScriptedDialogs>();
    std::unique_ptr<Session> session(
        startGame(std::move(dialogs), std::make_unique<test::ScriptedRandom>(), QUARNEL_ASSETS_DIR));
    session->endProgramHook = [] {};
    session->setSaveFolder(folder.path());
    QString askedIn;
    const QString file = folder.filePath("mine.json");
    session->chooseFile = [&](FileChoice choice, const QString& start) {
        EXPECT_EQ(choice, FileChoice::Open);
        askedIn = start;
        return file;
    };
    SavedGame saved;
    saved.state.currentDay = 77;
    saved.state.nextMonthDay = 90;
    saved.state.cash.set(4321.5);
    saved.state.options.companyName = "Kept";
    saved.dayInterval = 200;
    writeText(file, saveGameText(saved));

    // FindHidden::Yes also finds windows that were built but not shown.
    auto* registration = session->find<FrmStartUp>(WindowId::FrmStartUp, FindHidden::Yes);
    auto* main = session->find<FrmMainGame>(WindowId::FrmMainGame, FindHidden::Yes);
    ASSERT_TRUE(registration && main);
    auto* button = registration->findChild<QPushButton*>("cmdOpenGame");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Open Saved Game...");
    button->click();

    EXPECT_EQ(askedIn, folder.path());
    // After the open, the set-up window is hidden, FrmStartUp2 never opens, and the main window is
    // enabled with the saved day, cash, interval and company name.
    EXPECT_FALSE(registration->isVisible());
    EXPECT_FALSE(session->find(WindowId::FrmStartUp2));
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(session->state().currentDay, 77);
    EXPECT_EQ(session->state().cash.value(), 4321.5);
    EXPECT_EQ(main->Timer1->interval(), 200);
    EXPECT_TRUE(main->Timer1->isActive());
    EXPECT_EQ(main->lblcompanyname->text(), "Kept®");
}

TEST(SaveGameWindows, TheProgramsFirstArgumentOpensAGame) {
    QTemporaryDir folder;
    auto dialogs = std::make_unique<test::ScriptedDialogs>();
    test::ScriptedDialogs* boxes = dialogs.get();
    std::unique_ptr<Session> session(
        startGame(std::move(dialogs), std::make_unique<test::ScriptedRandom>(), QUARNEL_ASSETS_DIR));
    session->endProgramHook = [] {};
    SavedGame saved;
    saved.state.currentDay = 12;
    writeText(folder.filePath("a.json"), saveGameText(saved));

    // A missing file returns false with one message naming it, and the set-up window stays open.
    EXPECT_FALSE(openGameAtStart(*session, folder.filePath("missing.json")));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_NE(boxes->shown[0].text.find("missing.json"), std::string::npos);
    EXPECT_TRUE(session->find(WindowId::FrmStartUp));  // the set-up goes on

    // A readable file returns true and closes the set-up window.
    EXPECT_TRUE(openGameAtStart(*session, folder.filePath("a.json")));
    EXPECT_EQ(session->state().currentDay, 12);
    EXPECT_FALSE(session->find(WindowId::FrmStartUp));
}

TEST(SaveGameWindows, AutosaveAtEverySettlement) {
    Desk d;
    d.t.state().cash.set(100000);
    // Day 29 has no settlement yet, so no autosave exists. The first settlement is on day 30,
    // which writes autosave.json into the save folder.
    d.days(29);
    EXPECT_FALSE(QFile::exists(d.t->savedGames().autosavePath()));
    d.days(1);
    ASSERT_TRUE(QFile::exists(d.t->savedGames().autosavePath()));
    EXPECT_EQ(d.t->savedGames().autosavePath(), d.path("autosave.json"));
    const SaveReadResult back =
        readSaveGameFile(QFile::encodeName(d.t->savedGames().autosavePath()).toStdString());
    ASSERT_TRUE(back.game) << back.fault;
    EXPECT_EQ(back.game->state.currentDay, 30);
    EXPECT_EQ(back.game->state.statementText, d.t.state().statementText);
    // After 30 more days the next settlement, on day 60, replaces the autosave.
    d.days(30);
    EXPECT_EQ(readSaveGameFile(QFile::encodeName(d.t->savedGames().autosavePath()).toStdString())
                  .game->state.currentDay,
              60);
    EXPECT_TRUE(d.t.dialogs->shown.empty());
}

// The autosave is written by a worker while the game goes on. Settlements that
// come faster than a large game is written leave only whole, sound files, the
// newest game in autosave.json and older ones behind it.
TEST(SaveGameWindows, AutosavesFromTheWorkerAreWholeAndNeverInterleave) {
    Desk d;
    d.t.state().cash.set(100000);
    // A statement of 4,000,000 bytes makes each autosave slow to write, so settlements overlap the
    // worker.
    d.t.state().statementText = std::string(4'000'000, 'x') + "\n";  // some time to write
    // 90 ticks with no wait settle on days 30, 60 and 90 while earlier writes may still be
    // running.
    for (int i = 0; i < 90; ++i) d.w->dayTick();  // days 30, 60 and 90 settle, without waiting
    d.t->savedGames().waitForAutosave();

    const QStringList files = QDir(d.folder.path()).entryList(QDir::Files);
    // No autosave.next.json may be left behind once the worker is done.
    EXPECT_FALSE(files.contains("autosave.next.json"));
    // newer starts at 91, above any day played, so each kept file must hold an older day than the
    // one before it: autosave.json, then autosave.1.json, then autosave.2.json. Missing rotations
    // are skipped.
    double newer = 91;
    for (const char* name : {"autosave.json", "autosave.1.json", "autosave.2.json"}) {
        if (!files.contains(name)) continue;
        const SaveReadResult back = readSaveGameFile(QFile::encodeName(d.path(name)).toStdString());
        ASSERT_TRUE(back.game) << name << ": " << back.fault;
        EXPECT_LT(back.game->state.currentDay, newer) << name;
        // A statement longer than 4,000,000 bytes shows each file was written whole.
        EXPECT_GT(back.game->state.statementText.size(), 4'000'000u) << name;
        newer = back.game->state.currentDay;
    }
    ASSERT_TRUE(files.contains("autosave.json"));
    EXPECT_EQ(
        readSaveGameFile(QFile::encodeName(d.path("autosave.json")).toStdString()).game->state.currentDay,
        90);
    EXPECT_TRUE(d.t.dialogs->shown.empty());
}

TEST(SaveGameWindows, AFailingAutosaveIsToldOnceAndTheGameGoesOn) {
    Desk d;
    d.t.state().cash.set(100000);
    writeText(d.path("blocked"), "a file where the folder should be");
    // The save folder is a plain file, so every autosave fails.
    d.t->setSaveFolder(d.path("blocked"));
    // 95 days cross the settlements on days 30, 60 and 90, yet only one message may appear, and
    // the game reaches day 95.
    d.days(95);
    EXPECT_EQ(d.t.state().currentDay, 95);
    ASSERT_EQ(d.t.dialogs->shown.size(), 1u);
    EXPECT_NE(d.t.dialogs->shown[0].text.find("autosave.json"), std::string::npos);
    EXPECT_NE(d.t.dialogs->shown[0].text.find("The game goes on"), std::string::npos);
}

// The writer is killed while it writes a large game: the file in place is
// then either the old game or the new one, never a part of one.
TEST(SaveGameWindows, AKilledWriteLeavesTheOldFileWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath("autosave.json");
    const std::string old = "old game\n";
    writeText(path, old);
    // 200 MiB gives the writer time to be caught mid-write.
    const std::string big(200u * 1024 * 1024, 'x');
    // For each delay of 0, 5 and 50 ms, a forked child writes the big file atomically and exits 0
    // when writeFileAtomically returns an empty error. The parent then kills it with SIGKILL and
    // reaps it.
    for (int waitMs : {0, 5, 50}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(writeFileAtomically(path, big).isEmpty() ? 0 : 1);
        QTest::qWait(waitMs);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Whatever moment the kill lands, the file must equal either the old text or the complete
        // new one. It is reset to the old text for the next round.
        const std::string now = fileText(path);
        EXPECT_TRUE(now == old || now == big)
            << "a file of " << now.size() << " bytes after " << waitMs << " ms";
        writeText(path, old);
    }
}

TEST(SaveGameWindows, AnAbandonedWriteLeavesTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("game.json");
    writeText(path, "the old game");
    {
        // A QSaveFile destroyed without commit() discards what it wrote, leaving the target
        // untouched.
        QSaveFile half(path);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        half.write("the new ga");
    }  // never committed, as when the program stops midway
    EXPECT_EQ(fileText(path), "the old game");
    // writeFileAtomically returns an empty string on success.
    EXPECT_EQ(writeFileAtomically(path, "the new game"), "");
    EXPECT_EQ(fileText(path), "the new game");
}

// P pauses: the timer stops, the title gains " - Paused" and mnuPause is checked.
TEST(Pause, ThePKeyStopsAndRestartsTheClock) {
    Desk d;
    QApplication::setActiveWindow(d.w);
    d.t->clock().start();
    ASSERT_TRUE(d.w->Timer1->isActive());
    QTest::keyClick(d.w, Qt::Key_P);
    EXPECT_TRUE(d.w->paused());
    EXPECT_FALSE(d.w->Timer1->isActive());
    EXPECT_EQ(d.w->windowTitle(), "Quarnel - Paused");
    EXPECT_TRUE(d.action("mnuPause")->isChecked());

    // A window that holds and releases the clock leaves the player's pause alone.
    d.t->clock().hold(ClockHold::Statement);
    d.t->clock().release(ClockHold::Statement);
    EXPECT_FALSE(d.w->Timer1->isActive());

    // A second P resumes the timer and restores the title.
    QTest::keyClick(d.w, Qt::Key_P);
    EXPECT_FALSE(d.w->paused());
    EXPECT_TRUE(d.w->Timer1->isActive());
    EXPECT_EQ(d.w->windowTitle(), "Quarnel");
}

TEST(Pause, ChoosingASpeedResumes) {
    Desk d;
    d.t->clock().start();
    d.action("mnuPause")->trigger();
    EXPECT_FALSE(d.w->Timer1->isActive());
    // Picking Slow ends the pause and runs the timer at 4000 ms.
    d.action("mnuSlow")->trigger();
    EXPECT_FALSE(d.w->paused());
    EXPECT_TRUE(d.w->Timer1->isActive());
    EXPECT_EQ(d.w->Timer1->interval(), 4000);
    EXPECT_EQ(d.w->windowTitle(), "Quarnel");
}

TEST(FrmHistory, DrawsTheDaysAndFollowsTheClock) {
    Desk d;
    d.t.state().cash.set(100000);
    d.t.state().softtDiscValue = 110000;
    // Ten days give ten points in each series, and the cash point for day 10 sits at x = 10.
    d.days(10);
    d.action("mnuCompanyHistory")->trigger();
    auto* h = d.t->find<FrmHistory>(WindowId::FrmHistory);
    const test::HistoryCharts c = test::chartsOf(h);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), "Company History");
    EXPECT_EQ(c.cash->count(), 10);
    EXPECT_EQ(c.softtDisc->count(), 10);
    EXPECT_EQ(c.freiner->count(), 10);
    EXPECT_EQ(c.cash->at(9), QPointF(10, d.t.state().cash.value()));
    EXPECT_EQ(c.softtDisc->at(0).y(), d.t.state().history[0].softtDisc);
    // The price series stays hidden until the company has a stock symbol.
    EXPECT_TRUE(c.price->isHidden());

    d.t.state().stockSymbol = "ZET";
    d.t.state().stockPrice = 10;
    // One day on the clock: the desk moves the game on, then the chart follows.
    QMetaObject::invokeMethod(d.w->Timer1, "timeout", Qt::DirectConnection);
    EXPECT_EQ(c.cash->count(), 11);
    EXPECT_EQ(c.sharePrice->count(), 1);
    EXPECT_FALSE(c.price->isHidden());
}

// A statement log larger than a saved game can be: the file would never open
// again, so neither Save Game... nor the autosave writes it.
TEST(SaveGameWindows, AGameTooLargeToOpenAgainIsNotSaved) {
    QTemporaryDir folder;
    test::TestSession t;
    t->setSaveFolder(folder.path());
    const QString path = folder.filePath("big.json");
    writeText(path, "the old game");
    t.state().currentDay = 10;
    // A statement of exactly kMaxSaveFileBytes makes the whole save larger than the limit.
    t.state().statementText = std::string(kMaxSaveFileBytes, 's');

    // saveTo refuses with one message, and the old file keeps its content.
    EXPECT_FALSE(t->savedGames().saveTo(path));
    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_EQ(t.dialogs->shown[0].text.rfind("The game could not be saved to \"" +
                                                 QDir::toNativeSeparators(path).toStdString() +
                                                 "\": it has grown larger than a saved game can be (",
                                             0),
              0u)
        << t.dialogs->shown[0].text;
    EXPECT_EQ(fileText(path), "the old game");

    t.dialogs->clear();
    // The autosave refuses the same way and writes no autosave file.
    t->savedGames().autosave();
    t->savedGames().waitForAutosave();
    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_NE(t.dialogs->shown[0].text.find("it has grown larger than a saved game can be"),
              std::string::npos);
    EXPECT_FALSE(QFile::exists(t->savedGames().autosavePath()));
}
