#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_clock.h"
#include "platform/preferences.h"
#include "platform/saved_games.h"
#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/window_id.h"

namespace quarnel {

class Session;

// Whether find() also answers with a hidden main or set-up window.
enum class FindHidden { No, Yes };

// What the player is asked a saved game's file for.
enum class FileChoice { Save, Open };

// Builds the window of one id for a session.
using WindowFactory = QWidget* (*)(Session&);
using WindowFactories = std::array<WindowFactory, kWindowCount>;

// One running game: the state, the two seams, the day clock, the program's
// folder and the open windows. Every window gets the session it belongs to.
class Session : public QObject {
    Q_OBJECT
public:
    Session(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<Random> random, QString appPath,
            QObject* parent = nullptr);
    ~Session() override;

    GameState& state() { return state_; }
    Dialogs& dialogs() { return *dialogs_; }
    Random& random() { return *random_; }
    GameClock& clock() { return clock_; }
    // Saving, opening and autosaving the game.
    SavedGames& savedGames() { return savedGames_; }

    // What the game remembers between runs.
    Preferences& preferences() { return *preferences_; }
    // Tests keep theirs apart from the player's.
    void setPreferences(std::unique_ptr<Preferences> preferences);

    // The music setting of the File menu, which a saved game keeps and the
    // next run starts with.
    bool musicOn() const { return musicOn_; }
    void setMusicOn(bool on);

    // Tells every window that follows the days that one has passed; the main
    // window calls it once it has shown the day.
    void announceDay() { emit dayPassed(); }

    // What the days brought ("Day 129: Empire Builder is finished."), the
    // latest first, the last twenty kept. A new or opened game starts afresh.
    static constexpr std::size_t kNoticesKept = 20;
    void addNotices(double day, const std::vector<std::string>& notices);
    const std::deque<QString>& notices() const { return notices_; }
    void clearNotices();

    // The program's folder, ending in "/"; pictures and music are loaded from it.
    const QString& appPath() const { return appPath_; }
    QString assetPath(const QString& fileName) const { return appPath_ + fileName; }

    // How each window is built; ids without a factory open nothing.
    void setWindowFactories(const WindowFactories& factories) { factories_ = &factories; }

    // Shows the one window of the id: an open window of that name comes to the
    // front, otherwise a new one opens, modeless, and is deleted when it
    // closes (a closed window is not found again, even before it is deleted).
    // Nothing when the game has no such window yet.
    QWidget* show(WindowId id);
    // The open window of the id. The main window and the set-up windows live
    // as long as the game and are found while hidden too when asked.
    QWidget* find(WindowId id, FindHidden hidden = FindHidden::No) const;

    // The same for a window of a known class.
    template <class W>
    W* show(WindowId id) {
        return qobject_cast<W*>(show(id));
    }
    template <class W>
    W* find(WindowId id, FindHidden hidden = FindHidden::No) const {
        return qobject_cast<W*>(find(id, hidden));
    }

    // Keeps a window that the session did not create through show() (the set-up
    // windows and the main window) so find() sees it.
    void adopt(QWidget* window);

    // The folder of the autosave, where the file dialogs of saved games start;
    // the user's data folder unless set.
    QString saveFolder() const;
    void setSaveFolder(const QString& folder) { saveFolder_ = folder; }

    // Asks the player for a saved game's file, starting in the folder; "" when
    // the player cancels. Tests answer it themselves.
    std::function<QString(FileChoice, const QString& folder)> chooseFile;

    // Ends the program: runs the stop hooks (the music), closes every window and
    // leaves the event loop. Tests replace the last step through endProgramHook.
    void endProgram();
    std::function<void()> onEnding;
    // Shows the set-up windows of a new game (the start of a game builds them).
    std::function<void()> beginSetUp;
    std::function<void()> endProgramHook;
    bool ended() const { return ended_; }

signals:
    void dayPassed();
    // A saved game took the place of the one played.
    void gameOpened();
    // A new game is being set up in place of the one played.
    void gameReset();
    void musicChanged(bool on);
    // The notices changed; the latest is first.
    void noticesChanged();

private:
    static void bringToFront(QWidget* window);
    void openNew(QWidget* window);

    GameState state_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<Random> random_;
    GameClock clock_;
    std::unique_ptr<Preferences> preferences_;
    SavedGames savedGames_{*this};
    bool musicOn_ = true;
    std::deque<QString> notices_;
    QString appPath_;
    QString saveFolder_;
    const WindowFactories* factories_ = nullptr;
    struct OpenWindow {
        QPointer<QWidget> window;
        bool adopted = false;
    };
    std::vector<OpenWindow> windows_;
    bool ended_ = false;
};

// Opens the window of the given name ("FrmBuySoftware"); false when the game
// has no window of that name, or not yet.
bool openWindowByName(Session& session, std::string_view name);

}  // namespace quarnel
