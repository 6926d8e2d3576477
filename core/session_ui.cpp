/*
 * Implements the session's construction, its window bookkeeping and shutdown, and startGame, which
 * creates a session and the first three windows.
 */
#include "core/session_ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include "platform/qt_dialogs.h"

namespace quarnel {

Session::Session(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<Random> random, QString appPath,
                 QObject* parent)
    : QObject(parent),
      dialogs_(std::move(dialogs)),
      random_(std::move(random)),
      appPath_(std::move(appPath)) {
    // Missing seams fall back to the Qt message boxes, a system generator and the executable's
    // folder; the folder always gets a trailing slash so assetPath can append file names directly.
    if (!dialogs_) dialogs_ = std::make_unique<QtDialogs>();
    if (!random_) random_ = std::make_unique<SystemRandom>();
    if (appPath_.isEmpty()) appPath_ = QCoreApplication::applicationDirPath();
    if (!appPath_.endsWith('/')) appPath_ += '/';
}

Session::~Session() {
    // Windows already deleted, such as windows from show() closed with WA_DeleteOnClose, read as
    // null through QPointer and are skipped.
    for (auto& window : windows_)
        if (window) delete window.data();
}

void Session::openWindow(std::string_view name) {
    openWindowByName(*this, name);
}

void Session::bringToFront(QWidget* window) {
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void Session::endProgram() {
    // A second call returns at once, so onEnding and the exit step run at most once.
    if (ended_) return;
    ended_ = true;
    if (onEnding) onEnding();
    // Windows are only hidden here; deleting them is left to the destructor.
    for (auto& window : windows_)
        if (window) window->hide();
    if (endProgramHook)
        endProgramHook();
    else
        QCoreApplication::exit(0);
}

}  // namespace quarnel

#include <QIcon>

#include "core/main_windows.h"
#include "core/startup_windows.h"

namespace quarnel {

// The game starts with the first set-up window over the main window, which it
// shows disabled; the second set-up window waits, hidden, for its turn.
Session* startGame(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<Random> random, QString appPath) {
    // Parenting the session to qApp ties its lifetime to the application object.
    auto* session = new Session(std::move(dialogs), std::move(random), std::move(appPath), qApp);
    QApplication::setWindowIcon(QIcon(session->assetPath("icon.png")));
    auto* main = new FrmMainGame(*session);
    session->adopt(main);
    // All three windows are adopted so find() can reach them, but only the registration window is
    // shown here.
    auto* options = new FrmStartUp2(*session);
    session->adopt(options);
    auto* registration = new FrmStartUp(*session);
    session->adopt(registration);
    registration->show();
    return session;
}

}  // namespace quarnel
