#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "state/dialogs.h"
#include "state/game_state.h"
#include "state/random.h"

namespace quarnel {

// One running game: the state, the two seams, the program's folder and the
// open windows. Every window gets the session it belongs to.
class Session : public QObject {
    Q_OBJECT
public:
    Session(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<Random> random, QString appPath,
            QObject* parent = nullptr);
    ~Session() override;

    GameState& state() { return state_; }
    Dialogs& dialogs() { return *dialogs_; }
    Random& random() { return *random_; }

    // The program's folder, ending in "/"; pictures and music are loaded from it.
    const QString& appPath() const { return appPath_; }
    QString assetPath(const QString& fileName) const { return appPath_ + fileName; }

    // Shows the one window of type W: an open one comes to the front, otherwise
    // a new one opens, modeless, and is deleted when it closes.
    template <class W>
    W* show() {
        if (W* open = find<W>()) {
            bringToFront(open);
            return open;
        }
        W* window = new W(*this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        windows_.emplace_back(window);
        window->show();
        return window;
    }

    template <class W>
    W* find() const {
        for (const auto& window : windows_)
            if (W* w = qobject_cast<W*>(window.data())) return w;
        return nullptr;
    }

    // Opens a window by its name ("FrmBuySoftware"); a name with no window yet does nothing.
    void openWindow(std::string_view name);

    // Keeps a window that the session did not create through show() (the set-up
    // windows and the main window) so find() sees it.
    void adopt(QWidget* window) { windows_.emplace_back(window); }

    // Ends the program: runs the stop hooks (the music), closes every window and
    // leaves the event loop. Tests replace the last step through endProgramHook.
    void endProgram();
    std::function<void()> onEnding;
    std::function<void()> endProgramHook;
    bool ended() const { return ended_; }

private:
    static void bringToFront(QWidget* window);

    GameState state_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<Random> random_;
    QString appPath_;
    std::vector<QPointer<QWidget>> windows_;
    bool ended_ = false;
};

// Starts a game as the program does: the first set-up window, with the main
// window disabled behind it. Without seams the real message boxes and a
// clock-seeded generator are used.
Session* startGame(std::unique_ptr<Dialogs> dialogs = nullptr, std::unique_ptr<Random> random = nullptr,
                   QString appPath = QString());

// Opens the window of the given name for the session; false when the game has no such window yet.
bool openWindowByName(Session& session, std::string_view name);

}  // namespace quarnel
