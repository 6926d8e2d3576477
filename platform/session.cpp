/*
 * Holds one running game's services and tracks its windows. Missing seams and the folder get
 * defaults at construction. The main and set-up windows enter the window list through adopt(), and
 * all others through show(), which reuses an open window of the id or builds one with its factory
 * and lets Qt delete it on close. endProgram() runs once: it calls the stop hooks, hides the
 * windows, then exits the event loop or calls the test hook.
 */
#include "platform/session.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>

#include "platform/placement.h"
#include "platform/qt_dialogs.h"
#include "state/numbers.h"

namespace quarnel {

Session::Session(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<Random> random, QString appPath,
                 QObject* parent)
    : QObject(parent),
      dialogs_(std::move(dialogs)),
      random_(std::move(random)),
      preferences_(std::make_unique<Preferences>()),
      appPath_(std::move(appPath)) {
    if (!dialogs_) dialogs_ = std::make_unique<QtDialogs>();
    if (!random_) random_ = std::make_unique<SystemRandom>();
    if (appPath_.isEmpty()) appPath_ = QCoreApplication::applicationDirPath();
    // The trailing slash lets assetPath() join the folder and a file name by plain concatenation.
    if (!appPath_.endsWith('/')) appPath_ += '/';
    musicOn_ = preferences_->musicOn();
    chooseFile = [](FileChoice choice, const QString& folder) {
        const QString filter = "Saved Games (*.json);;All Files (*)";
        if (choice == FileChoice::Save)
            return QFileDialog::getSaveFileName(nullptr, "Save Game", folder, filter);
        return QFileDialog::getOpenFileName(nullptr, "Open Game", folder, filter);
    };
}

void Session::setPreferences(std::unique_ptr<Preferences> preferences) {
    preferences_ = std::move(preferences);
    musicOn_ = preferences_->musicOn();
}

void Session::addNotices(double day, const std::vector<std::string>& notices) {
    if (notices.empty()) return;
    // All notices of one call share the day's prefix. Because each is pushed to the front in turn,
    // the last one ends up first: notices A then B leave B above A.
    const QString prefix = QString::fromStdString("Day " + plainNumber(day) + ": ");
    for (const std::string& notice : notices) notices_.push_front(prefix + QString::fromStdString(notice));
    while (notices_.size() > kNoticesKept) notices_.pop_back();
    emit noticesChanged();
}

void Session::clearNotices() {
    notices_.clear();
    emit noticesChanged();
}

void Session::setMusicOn(bool on) {
    preferences_->setMusicOn(on);
    // The preference is written even when the setting is unchanged; only a real change emits
    // musicChanged.
    if (musicOn_ == on) return;
    musicOn_ = on;
    emit musicChanged(on);
}

QString Session::saveFolder() const {
    if (!saveFolder_.isEmpty()) return saveFolder_;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Deletes every listed window still alive, adopted ones included; windows Qt already deleted have
// null pointers and are skipped.
Session::~Session() {
    for (auto& open : windows_)
        if (open.window) delete open.window.data();
}

void Session::adopt(QWidget* window) {
    windows_.push_back({window, true});
}

QWidget* Session::find(WindowId id, FindHidden hidden) const {
    const std::string_view name = windowName(id);
    const QString objectName = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    // A window that was closed keeps its name until it is deleted; it is gone for the player.
    for (const auto& open : windows_) {
        if (!open.window || open.window->objectName() != objectName) continue;
        // A hidden window counts only when it was adopted and the caller asked for hidden ones; a
        // hidden window opened by show() is never returned.
        if (open.window->isVisible() || (open.adopted && hidden == FindHidden::Yes))
            return open.window.data();
    }
    return nullptr;
}

QWidget* Session::show(WindowId id) {
    if (QWidget* open = find(id)) {
        bringToFront(open);
        return open;
    }
    // The id indexes the factory table; with no table set, or an empty entry, nothing opens.
    const WindowFactory build = factories_ ? (*factories_)[static_cast<std::size_t>(id)] : nullptr;
    if (!build) return nullptr;
    QWidget* window = build(*this);
    openNew(window);
    return window;
}

void Session::openNew(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Windows deleted on close leave null pointers; they are pruned here so the list does not grow
    // with every window opened.
    std::erase_if(windows_, [](const OpenWindow& open) { return open.window.isNull(); });
    windows_.push_back({window, false});
    // Centred over the main window unless it asked for its own place, and
    // never exactly on top of a window that shows.
    placeWindow(window, find(WindowId::FrmMainGame));
    window->show();
}

void Session::bringToFront(QWidget* window) {
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void Session::endProgram() {
    if (ended_) return;
    // The flag is set before the hooks run, so a call made from inside them returns at once.
    ended_ = true;
    if (onEnding) onEnding();
    for (auto& open : windows_)
        if (open.window) open.window->hide();
    if (endProgramHook)
        endProgramHook();
    else
        QCoreApplication::exit(0);
}

bool openWindowByName(Session& session, std::string_view name) {
    const std::optional<WindowId> id = windowIdNamed(name);
    // Returns false both for an unknown name and for an id whose window cannot be built.
    return id && session.show(*id);
}

}  // namespace quarnel
