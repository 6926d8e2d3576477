#pragma once

#include <QString>

namespace quarnel {

// The game's pictures, tune, tips and help page sit beside the program in a
// build folder; an installed game keeps them where Debian keeps games' files,
// share/games/quarnelgame beside the program's games/ folder.
inline constexpr char kSharedFilesFolder[] = "../share/games/quarnelgame";

// The folder holding the game's files for a program in programFolder, ending
// in "/": the program's own folder when the help page is there, else the
// shared folder above. "" when neither holds them.
QString gameFilesFolder(const QString& programFolder);

}  // namespace quarnel
