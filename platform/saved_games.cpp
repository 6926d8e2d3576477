/*
 * Carries out saving, opening, new games, autosaves and the hall of fame through the session's
 * preferences, clock, dialogs, state and windows. A game counts as changed when the saveGameText
 * of its state differs from kept_, which markKept sets after each successful save and open.
 * Autosaves are copied on the window thread into a job and written by a one-thread pool, one job
 * at a time. The waiting job and the busy flag are shared under autosaveLock_, and results come
 * back through queued calls on autosaveReports_. waitForAutosave must run before anything reads
 * the autosave files or replaces the game.
 */
#include "platform/saved_games.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "platform/preferences.h"
#include "platform/save_files.h"
#include "platform/session.h"

namespace quarnel {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string shownPath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

// autosave.json, then autosave.1.json and on for the older ones.
QString autosaveName(int age) {
    // For example, age 3 gives "autosave.3.json".
    if (age == 0) return fromView(kAutosaveFileName);
    return QString("autosave.%1.json").arg(age);
}

// The new autosave is written whole under this name before the older ones move.
const QString kNextAutosave = "autosave.next.json";

std::string readWholeFile(const QString& path, bool* read) {
    QFile file(path);
    *read = file.open(QIODevice::ReadOnly);
    // An empty file that opens still counts as read, with "" as its text.
    return *read ? file.readAll().toStdString() : std::string();
}

}  // namespace

QString SavedGames::startFolder() const {
    const QString used = session_.preferences().fileFolder();
    // A remembered folder that has since gone falls back to the save folder.
    return !used.isEmpty() && QFileInfo(used).isDir() ? used : session_.saveFolder();
}

void SavedGames::rememberFolderOf(const QString& path) {
    session_.preferences().setFileFolder(QFileInfo(path).absolutePath());
}

QStringList SavedGames::recentGames() const {
    return session_.preferences().recentGames();
}

void SavedGames::rememberRecent(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentGames();
    // Removing the path before prepending keeps each path once. Reopening the third of 8 games
    // moves it to the front and the list stays at 8, while a ninth new path drops the last one.
    recent.removeAll(file);
    recent.prepend(file);
    while (recent.size() > kRecentGames) recent.removeLast();
    session_.preferences().setRecentGames(recent);
}

void SavedGames::forgetRecent(const QString& path) {
    QStringList recent = recentGames();
    // Only an exact match of the stored string is removed. rememberRecent stores absolute paths.
    recent.removeAll(path);
    session_.preferences().setRecentGames(recent);
}

bool SavedGames::save() {
    QString path;
    {
        // The braces end the clock hold as soon as the file dialog returns, before the file is
        // written.
        const ClockHeld choosing(session_.clock(), ClockHold::FileDialog);
        path = session_.chooseFile(FileChoice::Save, startFolder());
    }
    if (path.isEmpty()) return false;
    // Open Game... lists saved games by their ending.
    if (QFileInfo(path).suffix().isEmpty()) path += ".json";
    rememberFolderOf(path);
    return saveTo(path);
}

bool SavedGames::open() {
    // The question comes before the file dialog, so Cancel at the question shows no dialog at all.
    if (!settleUnsaved()) return false;
    QString path;
    {
        const ClockHeld choosing(session_.clock(), ClockHold::FileDialog);
        path = session_.chooseFile(FileChoice::Open, startFolder());
    }
    if (path.isEmpty()) return false;
    rememberFolderOf(path);
    return openFrom(path);
}

bool SavedGames::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        forgetRecent(path);
        session_.dialogs().message("The saved game \"" + shownPath(path) +
                                       "\" is no longer there. It is taken off the list of recent games.",
                                   MessageIcon::Warning);
        return false;
    }
    return settleUnsaved() && openFrom(path);
}

bool SavedGames::saveTo(const QString& path) {
    // The file also holds the speed, the music, whether the player's pause holds the clock, and
    // the generator state, so that opening it restores them.
    const SavedGame game{session_.state(), session_.clock().interval(), session_.musicOn(),
                         session_.clock().heldFor(ClockHold::PlayerPause), session_.random().saveState()};
    const QString fault = writeSavedGame(path, game);
    if (!fault.isEmpty()) {
        // kept_ is left unchanged, so the game still counts as unsaved.
        session_.dialogs().message(saveFailureMessage(shownPath(path), fault.toStdString()),
                                   MessageIcon::Critical);
        return false;
    }
    rememberRecent(path);
    markKept();
    return true;
}

bool SavedGames::openFrom(const QString& path) {
    waitForAutosave();  // the file may be the autosave, and the game on screen goes
    // encodeName gives the path in the local 8-bit file-name encoding that the reader takes.
    const SaveReadResult read = readSaveGameFile(QFile::encodeName(path).toStdString());
    // Nothing has changed yet, so a bad file leaves the game on screen as it was.
    if (!read.game) {
        session_.dialogs().message(openFailureMessage(shownPath(path), read.fault), MessageIcon::Critical);
        return false;
    }
    closeGameWindows();
    const SavedGame& game = *read.game;
    restoreState(session_.state(), game.state);
    // An older save has no generator state: the game goes on with fresh draws.
    if (game.randomState) session_.random().restoreState(*game.randomState);
    // The per-game flags reset, so autosaves resume and the opened game's end is recorded.
    autosaveFailureTold_ = false;
    over_ = false;
    lastResult_.reset();
    session_.setMusicOn(game.musicOn);
    session_.clock().setSpeed(game.dayInterval);
    // The hold is set before start, so a game saved while paused opens paused.
    if (game.paused) session_.clock().hold(ClockHold::PlayerPause);
    session_.clearNotices();
    emit session_.gameOpened();
    session_.clock().start();
    // continueLastGame comes here too, so the autosave path also goes onto the recent list.
    rememberRecent(path);
    markKept();
    return true;
}

std::string SavedGames::stateText() const {
    // Only the state goes into the text. Changing the speed or the music therefore never counts as
    // an unsaved change.
    return saveGameText({session_.state()});
}

void SavedGames::markKept() {
    kept_ = stateText();
}

bool SavedGames::hasUnsavedChanges() const {
    // Before the game has begun there is nothing to lose.
    return session_.clock().started() && stateText() != kept_;
}

bool SavedGames::settleUnsaved() {
    if (!hasUnsavedChanges()) return true;
    switch (session_.dialogs().askSaveFirst("Do you want to save the game first?", kGameTitle)) {
        // save runs its own file dialog. Cancelling that dialog returns false, so the caller
        // stops.
        case SaveFirst::Save: return save();
        case SaveFirst::Discard: return true;
        case SaveFirst::Cancel: return false;
    }
    // Reached only by a value outside the three choices.
    return false;
}

bool SavedGames::newGame() {
    if (!settleUnsaved()) return false;
    startOver();
    return true;
}

void SavedGames::startOver() {
    waitForAutosave();
    closeGameWindows();
    session_.clock().stop();
    // Releasing the player's pause keeps the new game from starting paused.
    session_.clock().release(ClockHold::PlayerPause);
    resetForNewGame(session_.state());
    autosaveFailureTold_ = false;
    over_ = false;
    lastResult_.reset();
    session_.clearNotices();
    emit session_.gameReset();
    // beginSetUp may be empty; the set-up then does not begin from here.
    if (session_.beginSetUp) session_.beginSetUp();
}

// The windows of the game being left go. The verdict window and the set-up
// windows are hidden and deleted later, as closing them ends the program.
void SavedGames::closeGameWindows() {
    for (const WindowEntry& w : kWindows) {
        if (w.id == WindowId::FrmMainGame) continue;
        const bool endsProgram =
            w.id == WindowId::FrmWinLoss || w.id == WindowId::FrmStartUp || w.id == WindowId::FrmStartUp2;
        // The windows that end the program are looked up even while hidden. Only the verdict
        // window is deleted, and the set-up windows stay, hidden.
        QWidget* open = session_.find(w.id, endsProgram ? FindHidden::Yes : FindHidden::No);
        if (!open) continue;
        if (endsProgram) {
            open->hide();
            if (w.id == WindowId::FrmWinLoss) open->deleteLater();
        } else {
            open->close();
        }
    }
}

QString SavedGames::autosavePath() const {
    return QDir(session_.saveFolder()).filePath(autosaveName(0));
}

void SavedGames::autosave() {
    // After gameOver no job is made at all.
    if (over_) return;
    // The game is copied once, straight into the job.
    auto job = std::make_unique<AutosaveJob>(
        session_.saveFolder(), session_.state(), session_.clock().interval(), session_.musicOn(),
        session_.clock().heldFor(ClockHold::PlayerPause), session_.random().saveState());
    // Declared before the lock_guard, it is destroyed after the lock is released, so a replaced
    // job is freed outside the lock.
    std::unique_ptr<AutosaveJob> overtaken;  // let go of outside the lock
    const std::lock_guard lock(autosaveLock_);
    // A job still waiting is overtaken and dropped, and only the newest is written.
    overtaken = std::exchange(waitingAutosave_, std::move(job));
    // The worker checks waitingAutosave_ under this same lock before it stops, so a job left here
    // is never missed.
    if (autosaveWriterBusy_) return;  // the worker takes it after the write in hand
    autosaveWriterBusy_ = true;
    autosaveWriter_.start([this] { writeWaitingAutosaves(); });
}

// On the worker: writes each autosave waiting, until none is left.
void SavedGames::writeWaitingAutosaves() {
    for (;;) {
        std::unique_ptr<AutosaveJob> job;
        {
            const std::lock_guard lock(autosaveLock_);
            // The check and the clearing of the busy flag share one lock. An autosave arriving
            // afterwards sees the flag false and starts a new run.
            if (!waitingAutosave_) {
                autosaveWriterBusy_ = false;
                return;
            }
            job = std::move(waitingAutosave_);
        }
        // The file is written outside the lock, so autosave never waits for the disk.
        const QString fault = writeAutosave(*job);
        // The report is queued to autosaveReports_, so autosaveWritten and its message run on the
        // window thread. The fault is captured by value.
        QMetaObject::invokeMethod(
            &autosaveReports_, [this, fault] { autosaveWritten(fault); }, Qt::QueuedConnection);
    }
}

// The new file is written whole first: a failure leaves every older file as it was.
QString SavedGames::writeAutosave(const AutosaveJob& job) {
    const QDir folder(job.folder);
    QString fault = writeSavedGame(folder.filePath(kNextAutosave), job.game);
    if (!fault.isEmpty()) return fault;
    // Rename does not overwrite, hence the removal and the descending order. With 4 older files:
    // remove autosave.4, rename 3 to 4, 2 to 3, 1 to 2 and 0 to 1, then next to 0. A rename of a
    // missing file simply fails.
    QFile::remove(folder.filePath(autosaveName(kOlderAutosaves)));
    for (int age = kOlderAutosaves - 1; age >= 0; --age)
        QFile::rename(folder.filePath(autosaveName(age)), folder.filePath(autosaveName(age + 1)));
    QFile::rename(folder.filePath(kNextAutosave), folder.filePath(autosaveName(0)));
    return {};
}

void SavedGames::autosaveWritten(const QString& fault) {
    if (fault.isEmpty()) {
        // A success clears the flag, so the next failure is told again.
        autosaveFailureTold_ = false;
        return;
    }
    if (autosaveFailureTold_) return;
    autosaveFailureTold_ = true;
    session_.dialogs().message(saveFailureMessage(shownPath(autosavePath()), fault.toStdString()) +
                                   " The game goes on; the next autosave tries again.",
                               MessageIcon::Warning);
}

void SavedGames::waitForAutosave() {
    autosaveWriter_.waitForDone();
    // waitForDone returns once the worker is done, but its reports may still be posted.
    // sendPostedEvents delivers them now, so any failure has been told before the caller goes on.
    QCoreApplication::sendPostedEvents(&autosaveReports_, QEvent::MetaCall);
}

void SavedGames::tidyUpInterruptedWrites() {
    waitForAutosave();
    const QDir folder(session_.saveFolder());
    // A write cut short leaves its temporary file ("autosave.json.AbC123").
    for (const QString& stray : folder.entryList({"*.json.??????"}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(stray));
    // A whole new autosave whose turn never came: it is the newest when the
    // rotation stopped before it, and stale otherwise.
    if (!QFileInfo::exists(folder.filePath(kNextAutosave))) return;
    // When autosave.json is missing, the rotation had moved it to autosave.1.json and stopped, so
    // the waiting file takes its place.
    if (QFileInfo::exists(autosavePath()))
        QFile::remove(folder.filePath(kNextAutosave));
    else
        QFile::rename(folder.filePath(kNextAutosave), autosavePath());
}

std::optional<SavedGame> SavedGames::lastAutosave() {
    waitForAutosave();
    // A missing path or a folder gives nullopt without a read. A damaged file also gives nullopt,
    // through the empty game.
    if (!QFileInfo(autosavePath()).isFile()) return std::nullopt;
    return readSaveGameFile(QFile::encodeName(autosavePath()).toStdString()).game;
}

bool SavedGames::continueLastGame() {
    // Goes straight to openFrom, with no question about unsaved changes.
    return openFrom(autosavePath());
}

QString SavedGames::hallOfFamePath() const {
    return QDir(session_.saveFolder()).filePath(fromView(kHallOfFameFileName));
}

std::vector<HallEntry> SavedGames::readHallOfFameFile() {
    const QString path = hallOfFamePath();
    // No file is an empty hall, not a damaged one.
    if (!QFileInfo::exists(path)) return {};
    bool read = false;
    const std::string text = readWholeFile(path, &read);
    // A file that exists but cannot be opened is treated as damaged, with that fault.
    HallOfFameRead hall = read ? readHallOfFame(text) : HallOfFameRead{{}, "it cannot be read"};
    if (!hall.fault) return std::move(hall.entries);
    // Set aside, never lost: the player may mend it by hand.
    const QString aside = path + ".bad";
    // Rename does not overwrite, so an older .bad file is removed first and only the latest
    // damaged copy is kept.
    QFile::remove(aside);
    // When the rename fails the damaged file stays, and every later read reports it again.
    const bool setAside = QFile::rename(path, aside);
    session_.dialogs().message(
        "The hall of fame \"" + shownPath(path) + "\" is damaged: " + *hall.fault + ". " +
            (setAside ? "It was set aside as \"" + shownPath(aside) + "\" and a new one is begun."
                      : std::string("It could not be set aside; it is left as it is.")),
        MessageIcon::Warning);
    return {};
}

void SavedGames::gameOver(HallEntry result) {
    // Once per game: openFrom and startOver clear over_.
    if (over_) return;
    over_ = true;
    // The date is set here, replacing any date the result carried, and lastResult_ gets the same
    // date for hallOfFame to match against.
    result.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    bool added = false;
    const std::vector<HallEntry> entries = recordResult(readHallOfFameFile(), result, &added);
    // The result is kept even when it did not enter the hall.
    lastResult_ = result;
    // When added stays false the file is not rewritten.
    if (!added) return;
    const QString fault = writeFileAtomically(hallOfFamePath(), hallOfFameText(entries));
    if (!fault.isEmpty())
        session_.dialogs().message("The result could not be written to the hall of fame \"" +
                                       shownPath(hallOfFamePath()) + "\": " + fault.toStdString() + ".",
                                   MessageIcon::Warning);
}

SavedGames::HallOfFame SavedGames::hallOfFame() {
    HallOfFame hall{bestResults(readHallOfFameFile()), std::nullopt};
    // The condition checks lastResult_ on every turn, so with no result the loop does not run.
    // When several entries match, the last index wins.
    for (std::size_t i = 0; lastResult_ && i < hall.best.size(); ++i)
        if (sameResult(hall.best[i], *lastResult_)) hall.justEnded = i;
    return hall;
}

}  // namespace quarnel
