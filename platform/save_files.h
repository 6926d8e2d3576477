#pragma once

#include <QString>
#include <string>

class QFileDevice;

namespace quarnel {

struct SavedGame;

// Writes the text in place of the file at once: into a new file beside it,
// flushed, then renamed over it, so a crash midway leaves the old file whole.
// The folder is made when missing. The fault in words, "" when written. A write
// that fails (a full disk) leaves the old file as it was and gives the
// system's reason ("No space left on device").
QString writeFileAtomically(const QString& path, const std::string& text);

// Writes the game as a saved game in place of the file, or tells why not:
// also when the game could not be opened again from the file (see saveGameChecked).
QString writeSavedGame(const QString& path, const SavedGame& game);

// Writes all of the text to an open file and makes sure it reached the
// system, or gives the system's reason why not.
QString writeWholly(QFileDevice& file, const std::string& text);

}  // namespace quarnel
