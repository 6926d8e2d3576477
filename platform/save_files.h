#pragma once

#include <QString>
#include <string>

namespace quarnel {

struct SavedGame;

// Writes the text in place of the file at once: into a new file beside it,
// flushed, then renamed over it, so a crash midway leaves the old file whole.
// The folder is made when missing. The fault in words, "" when written.
QString writeFileAtomically(const QString& path, const std::string& text);

// Writes the game as a saved game in place of the file, or tells why not:
// also when the game could not be opened again from the file (see saveGameChecked).
QString writeSavedGame(const QString& path, const SavedGame& game);

}  // namespace quarnel
