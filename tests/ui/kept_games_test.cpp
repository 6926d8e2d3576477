// The games a player keeps: the question before the game on screen is left,
// New Game, Continue, Play Again, the autosaves, the hall of fame and what
// the game remembers between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <map>

#include "app/start_game.h"
#include "core/end_of_game_windows.h"
#include "core/hall_of_fame_windows.h"
#include "core/high_score_windows.h"
#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "platform/save_files.h"
#include "state/save_game.h"
#include "support/text_files.h"
#include "support/ui_session.h"

using namespace quarnel;

using quarnel::test::writeText;

namespace {

// Reads the file through the game's own save reader and gives the day stored in it, or -1 when the
// read yields no game, so a missing or damaged file fails a day comparison instead of needing its
// own check.
double savedDay(const QString& path) {
    const SaveReadResult read = readSaveGameFile(QFile::encodeName(path).toStdString());
    return read.game ? read.game->state.currentDay : -1;
}

// A game under way on the desk, saving into a folder of its own and
// remembering into a settings file of its own. The file dialogs answer from
// a queue ("" cancels); set-ups of a new game are counted.
struct KeptGame {
    // Members are built in declaration order and destroyed in reverse, so the folder exists before
    // the constructor points the session at it.
    QTemporaryDir folder;  // goes last, after the session has written its settings there
    test::TestSession t;
    FrmMainGame* w = nullptr;
    // The file dialogs' answers, taken from the front one per dialog; asked records every
    // FileChoice the session opened a dialog for, even when the queue was already empty.
    std::deque<QString> chosen;
    std::vector<FileChoice> asked;
    // Counts calls of beginSetUp; leave() takes a count of exactly 1 as proof that New Game went
    // through.
    int setUps = 0;

    // The save folder, preferences and dialog hooks are set before the main window is built, so
    // the window and the saves use this game's temporary files from the start.
    KeptGame() {
        t->setSaveFolder(folder.path());
        t->setPreferences(std::make_unique<Preferences>(folder.filePath("settings.ini")));
        // An empty queue returns an empty string, which the session treats as a cancelled dialog.
        t->chooseFile = [this](FileChoice choice, const QString&) {
            asked.push_back(choice);
            if (chosen.empty()) return QString();
            const QString path = chosen.front();
            chosen.pop_front();
            return path;
        };
        t->beginSetUp = [this] { ++setUps; };
        // The window is created here and handed to the session with adopt; w stays a plain pointer
        // for the tests to reach it.
        w = new FrmMainGame(*t);
        t->adopt(w);
        w->show();
        // Cash starts positive, so the first dayTick does not end the game; a day that begins in
        // debt ends it.
        t.state().cash.set(100000);
        t->clock().start();
        // Marked as kept last, after the set-up changes above, so each test's own days are what
        // the question before leaving reacts to.
        t->savedGames().markKept();
    }
    QString path(const char* name) const { return folder.filePath(name); }
    // Calls dayTick directly rather than waiting on Timer1, then waits for any autosave to finish
    // so the files on disk match the last day before a test reads them; six calls of days(30)
    // leave day 180.
    void days(int n) {
        for (int i = 0; i < n; ++i) w->dayTick();
        t->savedGames().waitForAutosave();
    }
    // findChild looks the action up by its object name and gives nullptr when no action has that
    // name.
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }
    // A saved game of another company on day 77, for the ways that open one.
    QString otherGame() {
        // Day 77 differs from any day the tests reach on screen, so after Open Game or a recent
        // game, currentDay == 77 shows that this file was loaded.
        SavedGame other;
        other.state.currentDay = 77;
        other.state.nextMonthDay = 90;
        other.state.options.companyName = "Other";
        const QString file = path("other.json");
        writeText(file, saveGameText(other));
        return file;
    }
};

// The five ways a player can leave the game on screen, each run against every answer to the
// question.
enum class Way { NewGame, OpenGame, RecentGame, Exit, CloseWindow };

// Used only for SCOPED_TRACE text; the return after the switch covers a value outside the enum.
const char* wayName(Way way) {
    switch (way) {
        case Way::NewGame: return "New Game";
        case Way::OpenGame: return "Open Game...";
        case Way::RecentGame: return "a recent game";
        case Way::Exit: return "Exit";
        case Way::CloseWindow: return "closing the main window";
    }
    return "";
}

// Takes the way; true when the game on screen was left.
bool leave(KeptGame& g, Way way, const QString& other) {
    // Each way is judged by its own sign of leaving: a set-up begun, day 77 loaded, programEnded
    // set, or QWidget::close returning true, which it does only when the close was not refused.
    switch (way) {
        case Way::NewGame: g.action("mnuNewGame")->trigger(); return g.setUps == 1;
        case Way::OpenGame:
            // Queued after any answer the test queued for the save dialog, so under Save the first
            // dialog takes kept.json and the open dialog takes this path.
            g.chosen.push_back(other);
            g.action("mnuOpenGame")->trigger();
            return g.t.state().currentDay == 77;
        case Way::RecentGame: g.t->savedGames().openRecent(other); return g.t.state().currentDay == 77;
        case Way::Exit: g.action("mnuExit")->trigger(); return g.t.programEnded;
        case Way::CloseWindow: return g.w->close();
    }
    return false;
}

}  // namespace

// Twenty runs, five ways by four answers, each with a fresh KeptGame, so no run sees the files or
// dialogs of another.
TEST(KeptGames, TheQuestionBeforeLeavingAndItsThreeAnswersOnEveryWayOut) {
    const Way ways[] = {Way::NewGame, Way::OpenGame, Way::RecentGame, Way::Exit, Way::CloseWindow};
    // leaves and saved are the expectations; cancelling the save dialog after answering Save both
    // keeps the player in the game and writes nothing.
    const struct {
        const char* what;
        SaveFirst answer;
        bool saveDialogCancelled;
        bool leaves;
        bool saved;
    } answers[] = {
        {"Save", SaveFirst::Save, false, true, true},
        {"Save, then the save dialog cancelled", SaveFirst::Save, true, false, false},
        {"Discard", SaveFirst::Discard, false, true, false},
        {"Cancel", SaveFirst::Cancel, false, false, false},
    };
    for (const Way way : ways) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(wayName(way)) + ", " + a.what);
            KeptGame g;
            const QString other = g.otherGame();
            // Three days make the game differ from what was kept, so the question is asked; the
            // checks further down compare against this day 3.
            g.days(3);
            g.t.dialogs->answerSaveFirst(a.answer);
            // Discard and Cancel queue nothing here; a path queued by leave() for Open Game stays
            // unused when the answer is Cancel.
            if (a.answer == SaveFirst::Save && !a.saveDialogCancelled)
                g.chosen.push_back(g.path("kept.json"));
            if (a.saveDialogCancelled) g.chosen.push_back(QString());

            const bool left = leave(g, way, other);

            // Only the question goes through dialogs; file dialogs go through chooseFile, so
            // exactly one shown entry is expected even when Save opens a save dialog.
            ASSERT_EQ(g.t.dialogs->shown.size(), 1u);
            EXPECT_EQ(g.t.dialogs->shown[0].text, "Do you want to save the game first?");
            EXPECT_EQ(g.t.dialogs->shown[0].title, "Quarnel");
            EXPECT_EQ(left, a.leaves);
            EXPECT_EQ(QFile::exists(g.path("kept.json")), a.saved);
            if (a.saved) {
                EXPECT_EQ(savedDay(g.path("kept.json")), 3);
            }
            if (!a.leaves) {
                EXPECT_EQ(g.t.state().currentDay, 3);  // the game on screen goes on
                EXPECT_FALSE(g.t.programEnded);
                EXPECT_TRUE(g.w->isVisible());
            }
        }
    }
}

TEST(KeptGames, NothingIsAskedWhenNothingChangedSinceTheLastSave) {
    KeptGame g;
    g.days(2);
    // Given without an extension, to check that ".json" is added to the name.
    g.chosen.push_back(g.path("now"));
    g.action("mnuSaveGame")->trigger();
    // A name typed without its ending gets ".json", so Open Game... lists it.
    EXPECT_TRUE(QFile::exists(g.path("now.json")));
    EXPECT_EQ(g.t->savedGames().recentGames(), QStringList{g.path("now.json")});
    g.action("mnuExit")->trigger();
    EXPECT_TRUE(g.t.programEnded);
    // No dialog at all: a save just made leaves nothing unsaved to ask about.
    EXPECT_TRUE(g.t.dialogs->shown.empty());
}

TEST(KeptGames, TheFileMenuInItsOrderWithItsShortcuts) {
    KeptGame g;
    auto* file = g.w->findChild<QMenu*>("mnuFile");
    ASSERT_NE(file, nullptr);
    QStringList names;
    // Separators are written as "-" so their place in the menu is checked along with the actions.
    for (QAction* a : file->actions()) names << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(names,
              (QStringList{"mnuNewGame", "mnuTimeSpeed", "mnuEndGameAt", "mnuMusic", "mnuSendHighScore",
                           "mnuSaveGame", "mnuOpenGame", "mnuRecentGames", "mnuHallOfFame", "-", "mnuExit"}));
    EXPECT_EQ(g.action("mnuNewGame")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(g.action("mnuSaveGame")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(g.action("mnuOpenGame")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(g.action("mnuExit")->shortcut(), QKeySequence("Ctrl+Q"));
}

TEST(KeptGames, RecentGamesNewestFirstAndOneThatIsGoneLeavesTheList) {
    KeptGame g;
    // Ten saves, but the list keeps the eight newest, game10 down to game3.
    for (int i = 1; i <= 10; ++i) {
        g.chosen.push_back(g.path(qPrintable(QString("game%1.json").arg(i))));
        g.action("mnuSaveGame")->trigger();
    }
    const QStringList recent = g.t->savedGames().recentGames();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.front(), g.path("game10.json"));
    EXPECT_EQ(recent.back(), g.path("game3.json"));
    auto* menu = g.w->findChild<QMenu*>("mnuRecentGames");
    ASSERT_NE(menu, nullptr);
    // The menu is filled when it is about to show, so the signal is emitted by hand before its
    // actions are counted.
    emit menu->aboutToShow();
    EXPECT_EQ(menu->actions().size(), 8);

    QFile::remove(g.path("game10.json"));
    // A recent game whose file is gone fails to open, shows one message and is dropped, leaving
    // seven with game9 first.
    EXPECT_FALSE(g.t->savedGames().openRecent(g.path("game10.json")));
    ASSERT_EQ(g.t.dialogs->shown.size(), 1u);
    EXPECT_NE(g.t.dialogs->shown[0].text.find("is no longer there"), std::string::npos);
    EXPECT_EQ(g.t->savedGames().recentGames().size(), 7);
    EXPECT_EQ(g.t->savedGames().recentGames().front(), g.path("game9.json"));
}

// Lightning Fast is chosen, then the game is paused before saving; after the save it is unpaused
// and a day passes so the game differs from the file.
TEST(KeptGames, AGameSavedPausedOpensPaused) {
    KeptGame g;
    g.action("mnuLightningFast")->trigger();
    g.action("mnuPause")->trigger();
    g.chosen.push_back(g.path("paused.json"));
    g.action("mnuSaveGame")->trigger();
    g.action("mnuPause")->trigger();
    g.days(1);

    g.t.dialogs->answerSaveFirst(SaveFirst::Discard);
    g.chosen.push_back(g.path("paused.json"));
    g.action("mnuOpenGame")->trigger();
    // The save was made before any day passed, so opening it restores day 0 along with the paused
    // state: the timer is stopped but keeps its interval of 200.
    EXPECT_EQ(g.t.state().currentDay, 0);
    EXPECT_TRUE(g.w->paused());
    EXPECT_FALSE(g.w->Timer1->isActive());
    EXPECT_EQ(g.w->Timer1->interval(), 200);
    EXPECT_EQ(g.w->windowTitle(), "Quarnel - Paused");
}

// A game with a name, five days and two open windows, so that New Game has windows to close and
// state to reset.
TEST(KeptGames, NewGameClosesTheGamesWindowsAndStartsAFreshSetUp) {
    KeptGame g;
    g.t.state().options.companyName = "Zeta";
    g.days(5);
    g.t->show(WindowId::FrmStatement);
    g.t->show(WindowId::FrmGetStats);
    g.t.dialogs->answerSaveFirst(SaveFirst::Discard);
    g.action("mnuNewGame")->trigger();
    EXPECT_EQ(g.setUps, 1);
    EXPECT_EQ(g.t->find(WindowId::FrmStatement), nullptr);
    EXPECT_EQ(g.t->find(WindowId::FrmGetStats), nullptr);
    EXPECT_EQ(g.t.state().currentDay, 0);
    EXPECT_EQ(g.t.state().options.companyName, "Tarnwick");
    EXPECT_FALSE(g.t->clock().started());
    EXPECT_FALSE(g.w->Timer1->isActive());
    EXPECT_EQ(g.w->Label35->text(), "Day 0");
    EXPECT_TRUE(g.w->lblcompanyname->text().isEmpty());
    // Nothing to lose before the new game begins.
    EXPECT_FALSE(g.t->savedGames().hasUnsavedChanges());
}

// With 30-day months, the autosaves after day 180 hold 180, 150, 120, 90 and 60; the one for day
// 30 is not kept.
TEST(KeptGames, AutosavesKeepTheFourBeforeAndAFailedWriteLosesNone) {
    KeptGame g;
    for (int month = 1; month <= 6; ++month) g.days(30);
    const QDir folder(g.folder.path());
    EXPECT_EQ(savedDay(g.path("autosave.json")), 180);
    EXPECT_EQ(savedDay(g.path("autosave.1.json")), 150);
    EXPECT_EQ(savedDay(g.path("autosave.4.json")), 60);
    EXPECT_FALSE(QFile::exists(g.path("autosave.5.json")));

    // The new file cannot be written: a folder stands in its place.
    ASSERT_TRUE(folder.mkpath("autosave.next.json/blocked"));
    g.days(30);
    ASSERT_EQ(g.t.dialogs->shown.size(), 1u);
    EXPECT_NE(g.t.dialogs->shown[0].text.find("The game goes on"), std::string::npos);
    // The failed write leaves every older autosave as it was.
    EXPECT_EQ(savedDay(g.path("autosave.json")), 180);
    EXPECT_EQ(savedDay(g.path("autosave.4.json")), 60);
}

// Files with a random suffix are half-written temporary files and are deleted; a whole
// autosave.next.json is moved into autosave.json rather than deleted, which is why day 42 is read
// from there.
TEST(KeptGames, InterruptedWritesAreTidiedAtTheStart) {
    KeptGame g;
    SavedGame whole;
    whole.state.currentDay = 42;
    whole.state.nextMonthDay = 60;
    writeText(g.path("autosave.json.Ab12Cd"), "half a sa");
    writeText(g.path("halloffame.json.Zz99Yy"), "{");
    writeText(g.path("autosave.next.json"),
              saveGameText(whole));  // the rotation stopped before its last step
    g.t->savedGames().tidyUpInterruptedWrites();
    EXPECT_FALSE(QFile::exists(g.path("autosave.json.Ab12Cd")));
    EXPECT_FALSE(QFile::exists(g.path("halloffame.json.Zz99Yy")));
    EXPECT_FALSE(QFile::exists(g.path("autosave.next.json")));
    EXPECT_EQ(savedDay(g.path("autosave.json")), 42);
}

// Negative cash at the start of a day ends the game and opens the verdict window.
TEST(KeptGames, TheVerdictRecordsTheResultOnceStopsTheAutosavesAndOffersMore) {
    KeptGame g;
    g.t.state().options.companyName = "Zeta";
    g.t.state().cash.set(-10);
    g.t.state().softtDiscValue = 1000;
    g.days(1);  // a day that begins in debt ends the game
    auto* verdict = g.t->find<FrmWinLoss>(WindowId::FrmWinLoss);
    ASSERT_NE(verdict, nullptr);
    // Forty more days after the verdict; the autosave file is still absent, so no autosave is
    // written once the game has ended.
    g.days(40);
    EXPECT_FALSE(QFile::exists(g.t->savedGames().autosavePath()));

    // An unreadable hall-of-fame file gives an empty string, which readHallOfFame is expected to
    // handle without a fault.
    const std::string hall = [&] {
        QFile f(g.t->savedGames().hallOfFamePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }();
    const HallOfFameRead read = readHallOfFame(hall);
    ASSERT_FALSE(read.fault);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].company, "Zeta");
    EXPECT_EQ(read.entries[0].cash, -10);
    EXPECT_FALSE(read.entries[0].won);

    verdict->cmdHallOfFame->click();
    auto* fame = g.t->find<FrmHallOfFame>(WindowId::FrmHallOfFame);
    ASSERT_NE(fame, nullptr);
    EXPECT_EQ(fame->windowTitle(), "Hall of Fame");
    // Column 1 holds the company, 2 the cash in money format, 4 the result.
    ASSERT_EQ(fame->grdResults->rowCount(), 1);
    EXPECT_EQ(fame->grdResults->item(0, 1)->text(), "Zeta");
    EXPECT_EQ(fame->grdResults->item(0, 2)->text(), "-$10.00");
    EXPECT_EQ(fame->grdResults->item(0, 4)->text(), "Loss");
    EXPECT_TRUE(fame->grdResults->item(0, 1)->font().bold());

    verdict->cmdSendScore->click();
    EXPECT_NE(g.t->find(WindowId::FrmEmailHighScore), nullptr);

    // Play Again: the question, then a new game; the program goes on.
    g.t.dialogs->answerSaveFirst(SaveFirst::Discard);
    // Play Again asks the same question as New Game, which is answered Discard here so the new
    // set-up begins.
    verdict->cmdNewGame->click();
    EXPECT_EQ(g.setUps, 1);
    EXPECT_FALSE(g.t.programEnded);
    EXPECT_EQ(g.t->find(WindowId::FrmWinLoss), nullptr);
    EXPECT_EQ(g.t.state().currentDay, 0);
}

TEST(KeptGames, ADamagedHallOfFameIsSetAsideAndANewOneBegun) {
    KeptGame g;
    // A hall of fame cut off mid-file, to be reported as damaged when the window opens.
    writeText(g.t->savedGames().hallOfFamePath(), "{\"format\": \"quarnelgame-hall-of-fame\", \"versi");
    g.t->show(WindowId::FrmHallOfFame);
    ASSERT_EQ(g.t.dialogs->shown.size(), 1u);
    EXPECT_NE(g.t.dialogs->shown[0].text.find("is damaged"), std::string::npos);
    // The damaged file is kept under the ".bad" suffix, and the window opens with no rows.
    EXPECT_TRUE(QFile::exists(g.t->savedGames().hallOfFamePath() + ".bad"));
    auto* fame = g.t->find<FrmHallOfFame>(WindowId::FrmHallOfFame);
    ASSERT_NE(fame, nullptr);
    EXPECT_EQ(fame->grdResults->rowCount(), 0);
}

// Runs the real start-up, with scripted dialogs and random numbers, against an empty save folder.
TEST(KeptGames, ContinueOffersASoundLastAutosaveOnly) {
    QTemporaryDir folder;
    auto dialogs = std::make_unique<test::ScriptedDialogs>();
    std::unique_ptr<Session> session(
        startGame(std::move(dialogs), std::make_unique<test::ScriptedRandom>(), QUARNEL_ASSETS_DIR));
    // Ending the program runs an empty hook in this test.
    session->endProgramHook = [] {};
    session->setSaveFolder(folder.path());
    auto* registration = session->find<FrmStartUp>(WindowId::FrmStartUp, FindHidden::Yes);
    ASSERT_NE(registration, nullptr);
    const QString autosave = session->savedGames().autosavePath();

    // Checked three times: with no autosave, with a cut-off one, and with a sound one; only the
    // last enables Continue.
    registration->offerLastGame();
    EXPECT_FALSE(registration->cmdContinue->isEnabled());  // none yet
    writeText(autosave, "{\"format\": \"quarnelgame-save\"");
    registration->offerLastGame();
    EXPECT_FALSE(registration->cmdContinue->isEnabled());  // damaged

    SavedGame last;
    last.state.currentDay = 77;
    last.state.nextMonthDay = 90;
    last.state.options.companyName = "Kept";
    writeText(autosave, saveGameText(last));
    registration->offerLastGame();
    EXPECT_EQ(registration->cmdContinue->text(), "Continue Last Game");
    ASSERT_TRUE(registration->cmdContinue->isEnabled());
    // The tooltip shows the saved company and its day, taken from the autosave.
    EXPECT_EQ(registration->cmdContinue->toolTip(), "Kept, day 77");
    registration->cmdContinue->click();
    EXPECT_EQ(session->state().currentDay, 77);
    EXPECT_FALSE(registration->isVisible());
    auto* main = session->find<FrmMainGame>(WindowId::FrmMainGame);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Timer1->isActive());
}

TEST(KeptGames, ANewGameSetsUpWithNewSetUpWindows) {
    auto dialogs = std::make_unique<test::ScriptedDialogs>();
    std::unique_ptr<Session> session(
        startGame(std::move(dialogs), std::make_unique<test::ScriptedRandom>(), QUARNEL_ASSETS_DIR));
    session->endProgramHook = [] {};
    QPointer<QWidget> firstRegistration = session->find(WindowId::FrmStartUp, FindHidden::Yes);
    ASSERT_TRUE(firstRegistration);
    // Nothing begun yet, so nothing is asked.
    ASSERT_TRUE(session->savedGames().newGame());
    // The first registration window is removed by deferred deletion, so posted deletes are run
    // before the QPointer is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstRegistration.isNull());
    auto* registration = session->find<FrmStartUp>(WindowId::FrmStartUp);
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->isVisible());
    auto* main = session->find<FrmMainGame>(WindowId::FrmMainGame);
    // The main window stays disabled while the new set-up windows are open.
    EXPECT_FALSE(main->isEnabled());
}

TEST(KeptGames, MusicSpeedFolderAndTheSenderAreRememberedBetweenRuns) {
    QTemporaryDir folder;
    const QString settings = folder.filePath("settings.ini");
    {
        test::TestSession t;
        t->setPreferences(std::make_unique<Preferences>(settings));
        auto* w = new FrmMainGame(*t);
        t->adopt(w);
        EXPECT_TRUE(w->mnuMusic->isChecked());  // nothing stored: music on, Normal speed
        // With nothing stored, Normal speed gives an interval of 1500; choosing Fast gives the
        // 1000 checked in the next run.
        EXPECT_EQ(w->Timer1->interval(), 1500);
        w->mnuMusic->trigger();
        w->findChild<QAction*>("mnuFast")->trigger();
        t->chooseFile = [&](FileChoice, const QString&) { return folder.filePath("sub/saved.json"); };
        QDir(folder.path()).mkpath("sub");
        t->savedGames().save();
        t->preferences().setHighScoreSender("Ada", "ada@example.org");  // as a score sent would
    }
    test::TestSession next;
    next->setPreferences(std::make_unique<Preferences>(settings));
    auto* w = new FrmMainGame(*next);
    next->adopt(w);
    EXPECT_FALSE(w->mnuMusic->isChecked());
    EXPECT_EQ(w->Timer1->interval(), 1000);
    QString startedIn;
    next->chooseFile = [&](FileChoice, const QString& start) {
        startedIn = start;
        return QString();
    };
    next->savedGames().save();
    // The save dialog opens in the folder of the last save, not in the folder's top level.
    EXPECT_EQ(startedIn, folder.filePath("sub"));
    // The sender's name and address stored in the first run fill the score window's fields.
    auto* score = next->show<FrmEmailHighScore>(WindowId::FrmEmailHighScore);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Text1->text(), "Ada");
    EXPECT_EQ(score->Text2->text(), "ada@example.org");
}
