#include "platform/saved_games.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include "state/save_game.h"
#include "platform/save_files.h"
#include "platform/session.h"

namespace quarnel {

namespace {

std::string shownPath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

SavedGame gameOf(Session& session) {
    return {session.state(), session.clock().interval(), session.musicOn()};
}

}  // namespace

bool SavedGames::save() {
    QString path;
    {
        const ClockHeld choosing(session_.clock(), ClockHold::FileDialog);
        path = session_.chooseFile(FileChoice::Save, session_.saveFolder());
    }
    return !path.isEmpty() && saveTo(path);
}

bool SavedGames::open() {
    QString path;
    {
        const ClockHeld choosing(session_.clock(), ClockHold::FileDialog);
        path = session_.chooseFile(FileChoice::Open, session_.saveFolder());
    }
    return !path.isEmpty() && openFrom(path);
}

bool SavedGames::saveTo(const QString& path) {
    const QString fault = writeFileAtomically(path, saveGameText(gameOf(session_)));
    if (fault.isEmpty()) return true;
    session_.dialogs().message(saveFailureMessage(shownPath(path), fault.toStdString()),
                               MessageIcon::Critical);
    return false;
}

bool SavedGames::openFrom(const QString& path) {
    const SaveReadResult read = readSaveGameFile(QFile::encodeName(path).toStdString());
    if (!read.game) {
        session_.dialogs().message(openFailureMessage(shownPath(path), read.fault), MessageIcon::Critical);
        return false;
    }
    closeGameWindows();
    const SavedGame& game = *read.game;
    restoreState(session_.state(), game.state);
    autosaveFailureTold_ = false;
    session_.setMusicOn(game.musicOn);
    session_.clock().setSpeed(game.dayInterval);
    emit session_.gameOpened();
    session_.clock().start();
    return true;
}

// The windows of the game being left go, the set-up windows too. The verdict
// window and the set-up windows are hidden, as closing them ends the program.
void SavedGames::closeGameWindows() {
    for (const WindowEntry& w : kWindows) {
        if (w.id == WindowId::FrmMainGame) continue;
        QWidget* open = session_.find(w.id);
        if (!open) continue;
        if (w.id == WindowId::FrmWinLoss || w.id == WindowId::FrmStartUp || w.id == WindowId::FrmStartUp2)
            open->hide();
        else
            open->close();
    }
}

QString SavedGames::autosavePath() const {
    return QDir(session_.saveFolder()).filePath(QString::fromUtf8(kAutosaveFileName.data(),
                                                                  static_cast<qsizetype>(kAutosaveFileName.size())));
}

void SavedGames::autosave() {
    const QString fault = writeFileAtomically(autosavePath(), saveGameText(gameOf(session_)));
    if (fault.isEmpty()) {
        autosaveFailureTold_ = false;
        return;
    }
    if (autosaveFailureTold_) return;
    autosaveFailureTold_ = true;
    session_.dialogs().message(saveFailureMessage(shownPath(autosavePath()), fault.toStdString()) +
                                   " The game goes on; the next autosave tries again.",
                               MessageIcon::Warning);
}

}  // namespace quarnel
