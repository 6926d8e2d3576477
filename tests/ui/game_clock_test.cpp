// The day clock held for reasons: the player's pause, the statement and the
// file dialogs, in every order they can cross.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "core/history_windows.h"
#include "core/main_windows.h"
#include "state/save_game.h"
#include "support/history_charts.h"
#include "support/ui_session.h"

using namespace quarnel;

namespace {

// One thing the player does that may hold or release the day clock; RunningGame::run carries it
// out on the desk.
enum class Step {
    OpenStatement,
    CloseStatement,
    SaveCancelled,
    OpenCancelled,
    OpenSavedGame,
    PressP,
    ChooseFast,
};

// Gives SCOPED_TRACE a readable name, so a failure says which step of which order broke.
const char* stepName(Step step) {
    switch (step) {
        case Step::OpenStatement: return "open the statement";
        case Step::CloseStatement: return "close the statement";
        case Step::SaveCancelled: return "Save Game..., cancelled";
        case Step::OpenCancelled: return "Open Game..., cancelled";
        case Step::OpenSavedGame: return "Open Game... a saved game";
        case Step::PressP: return "P";
        case Step::ChooseFast: return "Fast";
    }
    // Reached only for a value outside the enum's cases; it keeps every path returning.
    return "";
}

// After a step: whether the day clock runs and the main window's caption.
struct After {
    Step step;
    // The expected state of both Timer1 and tmrSixty after the step.
    bool runs;
    const char* caption;
};

// The caption carries " - Paused" only while P holds the clock. The statement or a file dialog may
// stop the clock under the plain caption.
constexpr const char* kPlain = "Quarnel";
constexpr const char* kPaused = "Quarnel - Paused";

// A game under way on the desk; the file dialogs answer with `chosen` and
// note whether the clock stood still while they were open.
struct RunningGame {
    QTemporaryDir folder;  // goes last, after the session's last autosave
    test::TestSession t;
    FrmMainGame* w = nullptr;
    QString chosen;
    bool ranDuringDialog = false;

    RunningGame() {
        t->setSaveFolder(folder.path());
        // Answers every file dialog. It records whether Timer1 was active while the dialog was
        // being answered, and returns chosen. The cancelled steps clear chosen first.
        t->chooseFile = [this](FileChoice, const QString&) {
            ranDuringDialog = ranDuringDialog || w->Timer1->isActive();
            return chosen;
        };
        // The session adopts the desk, and the clock is started only after the desk is shown. As
        // NothingRunsBeforeTheGameStarts shows, timers stay stopped until start.
        w = new FrmMainGame(*t);
        t->adopt(w);
        w->show();
        t->clock().start();
        t->savedGames().markKept();
    }

    void run(Step step) {
        switch (step) {
            case Step::OpenStatement: t->show(WindowId::FrmStatement); break;
            case Step::CloseStatement:
                if (QWidget* statement = t->find(WindowId::FrmStatement)) statement->close();
                break;
            case Step::SaveCancelled:
                chosen.clear();
                menu("mnuSaveGame");
                break;
            case Step::OpenCancelled:
                chosen.clear();
                menu("mnuOpenGame");
                break;
            case Step::OpenSavedGame:
                // Saving first puts a file at this path, which the following open then loads, with
                // the same chosen answer for both dialogs.
                chosen = folder.filePath("saved.json");
                menu("mnuSaveGame");
                menu("mnuOpenGame");
                break;
            case Step::PressP: menu("mnuPause"); break;
            case Step::ChooseFast: menu("mnuFast"); break;
        }
    }

    void menu(const char* name) {
        // ASSERT inside a void helper only returns from this function. The failure is still
        // recorded, but the caller goes on.
        auto* action = w->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
};

}  // namespace

// Each order starts from a fresh running game. After every step, both timers must match runs and
// the caption must match. For example, in "statement, pause, unpause, then close" the clock stays
// stopped after unpausing because the statement still holds it, and runs again only when the
// statement closes. A speed choice ends P's pause but not the statement's hold.
TEST(GameClock, EveryCrossingOfPauseStatementAndFileDialogsEndsRunning) {
    const struct {
        const char* order;
        std::vector<After> steps;
    } orders[] = {
        {"statement, then a cancelled save, then close",
         {{Step::OpenStatement, false, kPlain},
          {Step::SaveCancelled, false, kPlain},
          {Step::CloseStatement, true, kPlain}}},
        {"statement, then a cancelled open, then close",
         {{Step::OpenStatement, false, kPlain},
          {Step::OpenCancelled, false, kPlain},
          {Step::CloseStatement, true, kPlain}}},
        {"pause, then the statement opens and closes",
         {{Step::PressP, false, kPaused},
          {Step::OpenStatement, false, kPaused},
          {Step::CloseStatement, false, kPaused},
          {Step::PressP, true, kPlain}}},
        {"statement, then pause, then close",
         {{Step::OpenStatement, false, kPlain},
          {Step::PressP, false, kPaused},
          {Step::CloseStatement, false, kPaused},
          {Step::PressP, true, kPlain}}},
        {"statement, pause, unpause, then close",
         {{Step::OpenStatement, false, kPlain},
          {Step::PressP, false, kPaused},
          {Step::PressP, false, kPlain},
          {Step::CloseStatement, true, kPlain}}},
        {"pause, then a cancelled save",
         {{Step::PressP, false, kPaused},
          {Step::SaveCancelled, false, kPaused},
          {Step::PressP, true, kPlain}}},
        {"open a game while the statement is open",
         {{Step::OpenStatement, false, kPlain}, {Step::OpenSavedGame, true, kPlain}}},
        {"open a game saved while paused",
         {{Step::PressP, false, kPaused},
          {Step::OpenSavedGame, false, kPaused},
          {Step::PressP, true, kPlain}}},
        {"a speed while the statement is open",
         {{Step::OpenStatement, false, kPlain},
          {Step::ChooseFast, false, kPlain},
          {Step::CloseStatement, true, kPlain}}},
        {"a speed ends the pause", {{Step::PressP, false, kPaused}, {Step::ChooseFast, true, kPlain}}},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.order);
        RunningGame game;
        for (const After& after : order.steps) {
            SCOPED_TRACE(stepName(after.step));
            game.run(after.step);
            EXPECT_EQ(game.w->Timer1->isActive(), after.runs);
            EXPECT_EQ(game.w->windowTitle().toStdString(), after.caption);
            EXPECT_EQ(game.w->tmrSixty->isActive(), after.runs);
        }
        // Checked once per order: at no point did a file dialog see Timer1 running, and no message
        // was shown.
        EXPECT_FALSE(game.ranDuringDialog);
        EXPECT_TRUE(game.t.dialogs->shown.empty());
    }
}

// Holds are kept per reason, not counted. Two Statement holds are undone by one release, and
// releasing FileDialog, which was never held, leaves the timer stopped.
TEST(GameClock, HoldingTwiceForOneReasonIsReleasedOnce) {
    test::TestSession t;
    QTimer timer;
    t->clock().attach(&timer);
    t->clock().start();
    t->clock().hold(ClockHold::Statement);
    t->clock().hold(ClockHold::Statement);
    // Releasing a reason that was not held is ignored rather than treated as an error.
    t->clock().release(ClockHold::FileDialog);  // not held for it: changes nothing
    EXPECT_FALSE(timer.isActive());
    t->clock().release(ClockHold::Statement);
    EXPECT_TRUE(timer.isActive());
    t->clock().detach(&timer);
}

// Before start, a hold and its release leave the timer stopped. setSpeed still sets the interval
// to 200 ms, and start then runs the timer at that interval.
TEST(GameClock, NothingRunsBeforeTheGameStarts) {
    test::TestSession t;
    QTimer timer;
    t->clock().attach(&timer);
    t->clock().hold(ClockHold::Statement);
    t->clock().release(ClockHold::Statement);
    t->clock().setSpeed(200);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(timer.interval(), 200);
    t->clock().start();
    EXPECT_TRUE(timer.isActive());
    // The local timer is detached before it goes out of scope at the end of the test.
    t->clock().detach(&timer);
}

// A history window opened before any desk exists still gains one cash point per day once a desk is
// created. Three timeouts give three points where there were none.
TEST(FrmHistory, OpenedBeforeTheDeskItStillFollowsTheDays) {
    test::TestSession t;
    t.state().cash.set(50000);
    auto* history = t->show<FrmHistory>(WindowId::FrmHistory);
    const test::HistoryCharts c = test::chartsOf(history);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(c.cash->count(), 0);

    auto* desk = new FrmMainGame(*t);
    t->adopt(desk);
    desk->show();
    for (int day = 0; day < 3; ++day)
        QMetaObject::invokeMethod(desk->Timer1, "timeout", Qt::DirectConnection);
    EXPECT_EQ(c.cash->count(), 3);
}
