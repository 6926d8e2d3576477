#pragma once

#include <QString>
#include <QStringList>

namespace quarnel {

// What the program was asked for on its command line.
struct CommandLine {
    // false: the program ends at once with exitCode, once `output` is written
    // on standard output and `error` on standard error.
    bool play = true;
    int exitCode = 0;
    QString output;
    QString error;
    // The saved game to open at once; "" for a new game.
    QString saveFile;
    // For scripts that check a start (hidden from --help): the program ends
    // after the main window's first paint, with status 0 when it found the
    // game's files.
    bool quitAtFirstPaint = false;
};

// The exit status for an unknown option or a saved game that cannot be opened.
inline constexpr int kUsageExitStatus = 2;

// "quarnelgame 1.0.0"
QString versionText();

// Reads the program's arguments, its own name first. It needs no application
// object, so --help, --version and the mistakes are answered without a
// display. Qt's own options (-platform, -style, ...) are let through for Qt.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace quarnel
