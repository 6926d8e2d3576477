#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace quarnel {

// What the game remembers between runs: the music, the speed, the folder of
// the saved games' dialogs and the name and e-mail of the last high score.
// With nothing stored the game starts with the music on at Normal speed.
class Preferences {
public:
    // The player's own settings; tests give a file of their own.
    Preferences();
    explicit Preferences(const QString& iniFile);
    ~Preferences();

    bool musicOn() const;
    void setMusicOn(bool on);
    int dayInterval() const;  // one of the four speeds
    void setDayInterval(int ms);
    QString fileFolder() const;  // "" when none was used yet
    void setFileFolder(const QString& folder);
    // The saved games last saved or opened, newest first.
    QStringList recentGames() const;
    void setRecentGames(const QStringList& files);
    QString highScoreName() const;
    QString highScoreEmail() const;
    void setHighScoreSender(const QString& name, const QString& email);

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace quarnel
