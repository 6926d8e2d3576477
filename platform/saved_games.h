#pragma once

#include <QString>

namespace quarnel {

class Session;

// Saved games on disk: Save Game..., Open Game..., the set-up window's
// "Open Saved Game...", a save named on the command line and the autosave
// at every monthly settlement all go through here.
class SavedGames {
public:
    explicit SavedGames(Session& session) : session_(session) {}

    // Ask the player for a file (the clock stands still meanwhile), then save
    // or open it. Each returns whether it went ahead.
    bool save();
    bool open();

    // Writes the game to the file, or tells what went wrong.
    bool saveTo(const QString& path);
    // Puts the saved game in place of the one played (its windows and the
    // set-up windows go away) and runs it, or tells what is wrong with the
    // file and changes nothing.
    bool openFrom(const QString& path);

    // Saves to autosave.json in the save folder. A failure is told once,
    // until an autosave works again.
    void autosave();
    QString autosavePath() const;

private:
    void closeGameWindows();

    Session& session_;
    bool autosaveFailureTold_ = false;
};

}  // namespace quarnel
