#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

#include "app/command_line.h"
#include "app/first_paint.h"
#include "app/game_files.h"
#include "app/start_game.h"
#include "platform/font_warm_up.h"

int main(int argc, char* argv[]) {
    // The command line is read before there is a window system to talk to, so
    // --help, --version and a mistake need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const quarnel::CommandLine line = quarnel::readCommandLine(arguments);
    if (!line.play) {
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        std::fputs(line.error.toLocal8Bit().constData(), stderr);
        return line.exitCode;
    }

    quarnel::startReadingFonts();  // meanwhile, Qt connects to the window system
    QApplication app(argc, argv);
    QApplication::setApplicationName("quarnelgame");  // names the folder of the autosave
    QApplication::setApplicationVersion(quarnel::versionText().section(' ', 1));
    const QString programFolder = QApplication::applicationDirPath();
    const QString files = quarnel::gameFilesFolder(programFolder);
    if (files.isEmpty())
        std::fprintf(stderr,
                     "quarnelgame: the game's pictures, tune and help page are neither in %s nor in %s\n",
                     qPrintable(QDir::toNativeSeparators(programFolder)),
                     qPrintable(QDir::toNativeSeparators(
                         QDir::cleanPath(programFolder + '/' + quarnel::kSharedFilesFolder))));
    else if (line.quitAtFirstPaint)
        std::printf("quarnelgame: the game's files are in %s\n", qPrintable(QDir::toNativeSeparators(files)));
    std::unique_ptr<quarnel::QuitAtFirstPaint> quit;
    if (line.quitAtFirstPaint)
        quit = std::make_unique<quarnel::QuitAtFirstPaint>("FrmMainGame", files.isEmpty() ? 1 : 0);

    // The game and its windows go before the application does.
    const auto game = quarnel::startGame(nullptr, nullptr, files.isEmpty() ? programFolder : files);
    // A saved game given to the program opens at once; one that is not a sound
    // save leaves the set-up window up with a message saying what is wrong.
    if (!line.saveFile.isEmpty()) quarnel::openGameAtStart(*game, line.saveFile);
    return app.exec();
}
