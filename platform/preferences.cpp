/*
 * Keeps the game's remembered settings in one QSettings store: the platform's per-user store under
 * the game's organisation and application names, or an INI file named by the caller. Nothing is
 * cached, so every getter reads the store afresh and supplies its own default for a missing key:
 * music on, the Normal day interval, and empty strings or lists. The day interval is checked with
 * isDaySpeed both when it is read and when it is written.
 */
#include "platform/preferences.h"

#include <QSettings>

#include "state/day_speeds.h"

namespace quarnel {

namespace {
constexpr auto kMusic = "music";
constexpr auto kSpeed = "dayInterval";
constexpr auto kFolder = "fileFolder";
constexpr auto kRecent = "recentGames";
constexpr auto kName = "highScore/name";
constexpr auto kEmail = "highScore/email";
}  // namespace

Preferences::Preferences() : settings_(std::make_unique<QSettings>("quarnelgame", "quarnelgame")) {}

Preferences::Preferences(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

Preferences::~Preferences() = default;

bool Preferences::musicOn() const {
    return settings_->value(kMusic, true).toBool();
}

void Preferences::setMusicOn(bool on) {
    settings_->setValue(kMusic, on);
}

int Preferences::dayInterval() const {
    bool read = false;
    // toInt clears read when the stored value is not a number, so a hand-edited "fast" reads as
    // kNormalDayInterval, as does a number that is no speed.
    const int ms = settings_->value(kSpeed, kNormalDayInterval).toInt(&read);
    return read && isDaySpeed(ms) ? ms : kNormalDayInterval;
}

void Preferences::setDayInterval(int ms) {
    // An interval that is not one of the speeds is dropped silently and the stored one stays.
    if (isDaySpeed(ms)) settings_->setValue(kSpeed, ms);
}

QString Preferences::fileFolder() const {
    return settings_->value(kFolder).toString();
}

void Preferences::setFileFolder(const QString& folder) {
    settings_->setValue(kFolder, folder);
}

QStringList Preferences::recentGames() const {
    return settings_->value(kRecent).toStringList();
}

void Preferences::setRecentGames(const QStringList& files) {
    settings_->setValue(kRecent, files);
}

QString Preferences::highScoreName() const {
    return settings_->value(kName).toString();
}

QString Preferences::highScoreEmail() const {
    return settings_->value(kEmail).toString();
}

// Both keys sit in the "highScore" group and are always written together.
void Preferences::setHighScoreSender(const QString& name, const QString& email) {
    settings_->setValue(kName, name);
    settings_->setValue(kEmail, email);
}

}  // namespace quarnel
