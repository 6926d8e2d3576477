#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "state/hall_of_fame.h"
#include "state/save_game.h"

namespace quarnel {

class Session;

// The games a player keeps: Save Game..., Open Game..., Recent Games, the
// set-up window's "Open Saved Game..." and "Continue Last Game", a save named
// on the command line, the autosaves at every monthly settlement, New Game
// and the hall of fame. Nothing of the game on screen is lost without asking.
class SavedGames {
public:
    static constexpr int kRecentGames = 8;
    static constexpr int kOlderAutosaves = 4;  // autosave.1.json ... autosave.4.json

    explicit SavedGames(Session& session) : session_(session) { autosaveWriter_.setMaxThreadCount(1); }

    // Ask the player for a file (the clock stands still meanwhile), then save
    // or open it. Each returns whether it went ahead. Opening asks first
    // whether to save the game on screen.
    bool save();
    bool open();
    // A game of the Recent Games list; one that is gone leaves the list.
    bool openRecent(const QString& path);
    QStringList recentGames() const;

    // Writes the game to the file, or tells what went wrong.
    bool saveTo(const QString& path);
    // Puts the saved game in place of the one played (its windows and the
    // set-up windows go away) and runs it, or tells what is wrong with the
    // file and changes nothing.
    bool openFrom(const QString& path);

    // Before the game on screen is left: when it changed since it was last
    // saved, opened or begun, "Do you want to save the game first?". True
    // when the caller may go on.
    bool hasUnsavedChanges() const;
    bool settleUnsaved();
    // The game on screen counts as kept as it is now.
    void markKept();

    // A new game in place of the one on screen, after the question: the
    // game's windows close and the first set-up window shows.
    bool newGame();

    // Saves to autosave.json in the save folder, the four before it kept as
    // autosave.1.json to autosave.4.json. A failure is told once, until an
    // autosave works again, and leaves the older files as they were. Nothing
    // is written once the game is over.
    //
    // The day only copies the game: the file is made and written by a worker
    // thread, one autosave at a time. An autosave still waiting for its turn
    // when the next comes is replaced by the newer one.
    void autosave();
    // Waits until every autosave asked for is on disk and its failure, if
    // any, has been told. Everything that reads the autosaves or puts another
    // game in place waits first; so does the end of the program.
    void waitForAutosave();
    QString autosavePath() const;
    // Removes what an interrupted write left behind; run at the start.
    void tidyUpInterruptedWrites();
    // The last autosave when it reads as a sound game.
    std::optional<SavedGame> lastAutosave();
    bool continueLastGame();

    // The verdict window opened: the result goes into the hall of fame, once
    // a game, and the autosaves stop.
    void gameOver(HallEntry result);
    bool over() const { return over_; }

    // The best results, best first, and which of them is the game just ended.
    // A damaged file is set aside with a message and a new one begun.
    struct HallOfFame {
        std::vector<HallEntry> best;
        std::optional<std::size_t> justEnded;
    };
    HallOfFame hallOfFame();
    QString hallOfFamePath() const;

private:
    QString startFolder() const;
    void rememberFolderOf(const QString& path);
    void rememberRecent(const QString& path);
    void forgetRecent(const QString& path);
    std::vector<HallEntry> readHallOfFameFile();
    std::string stateText() const;
    void closeGameWindows();
    void startOver();

    struct AutosaveJob {
        AutosaveJob(QString saveFolder, const GameState& state, int dayInterval, bool musicOn, bool paused,
                    std::optional<std::string> randomState)
            : folder(std::move(saveFolder)),
              game{state, dayInterval, musicOn, paused, std::move(randomState)} {
            // The copy is written on the worker: nothing of it may reach the window.
            game.state.cash.shown = nullptr;
        }
        QString folder;
        SavedGame game;
    };
    static QString writeAutosave(const AutosaveJob& job);
    void writeWaitingAutosaves();
    void autosaveWritten(const QString& fault);

    Session& session_;
    bool autosaveFailureTold_ = false;
    bool over_ = false;
    std::string kept_;  // the state as last saved, opened or begun
    std::optional<HallEntry> lastResult_;

    // The autosave waiting for the worker, and whether the worker is busy;
    // both shared with the worker thread, under the lock.
    std::mutex autosaveLock_;
    std::unique_ptr<AutosaveJob> waitingAutosave_;
    bool autosaveWriterBusy_ = false;
    QObject autosaveReports_;     // receives the worker's results on the window thread
    QThreadPool autosaveWriter_;  // last, so it is stopped first: it waits for its write
};

}  // namespace quarnel
