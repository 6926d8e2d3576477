// The program's command line and where it finds the game's files.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/game_files.h"

using namespace quarnel;

namespace {

// readCommandLine takes the whole argument list with the program path first, as a process receives
// it, so tests pass only the later arguments and this helper adds the path.
CommandLine read(QStringList arguments) {
    arguments.prepend("/somewhere/quarnelgame");
    return readCommandLine(arguments);
}

// Makes any missing parent folders, then writes one byte so the file exists and can be opened; a
// failing ASSERT here returns from this helper only, not from the calling test.
void touch(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

}  // namespace

TEST(CommandLine, NothingGivenStartsANewGame) {
    const CommandLine line = read({});
    EXPECT_TRUE(line.play);
    EXPECT_TRUE(line.saveFile.isEmpty());
    EXPECT_FALSE(line.quitAtFirstPaint);
}

TEST(CommandLine, AReadableFileIsTheSavedGameAndQtOptionsAreLeftToQt) {
    QTemporaryDir dir;
    const QString save = dir.filePath("my game.json");
    touch(save);
    // The path holds a space and sits among Qt's options: "-style" takes "fusion" as its value,
    // "-platform=offscreen" carries its own, and "-reverse" takes none, so the path is the one
    // argument left over.
    const CommandLine line = read({"-style", "fusion", "-platform=offscreen", save, "-reverse"});
    EXPECT_TRUE(line.play) << line.error.toStdString();
    EXPECT_EQ(line.saveFile, save);
    // The value of a Qt option is not taken for a saved game.
    const CommandLine styled = read({"--style", "fusion"});
    EXPECT_TRUE(styled.play);
    EXPECT_TRUE(styled.saveFile.isEmpty());
}

TEST(CommandLine, AnUnknownOptionEndsWithStatusTwoAndSaysWhich) {
    const CommandLine line = read({"--bogus"});
    EXPECT_FALSE(line.play);
    EXPECT_EQ(line.exitCode, 2);
    EXPECT_TRUE(line.output.isEmpty());
    EXPECT_TRUE(line.error.startsWith("quarnelgame: ")) << line.error.toStdString();
    EXPECT_TRUE(line.error.contains("'bogus'")) << line.error.toStdString();
    EXPECT_TRUE(line.error.contains("quarnelgame --help")) << line.error.toStdString();
}

TEST(CommandLine, AFileThatCannotBeOpenedEndsWithStatusTwo) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.json");
    // A missing file, a folder and a named pipe are each refused with status 2, each with its own
    // reason in the error text.
    const CommandLine line = read({missing});
    EXPECT_FALSE(line.play);
    EXPECT_EQ(line.exitCode, 2);
    EXPECT_TRUE(line.error.contains("cannot open the saved game '" + missing + "'"))
        << line.error.toStdString();

    const CommandLine folder = read({dir.path()});
    EXPECT_FALSE(folder.play);
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_TRUE(folder.error.contains("it is a folder")) << folder.error.toStdString();

    // A named pipe is refused at once rather than waited on.
    const QString pipe = dir.filePath("pipe.json");
    // mkfifo is POSIX, so this part needs a POSIX system; opening a pipe for reading would block
    // until a writer came, so it has to be refused by its file type.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const CommandLine piped = read({pipe});
    EXPECT_FALSE(piped.play);
    EXPECT_EQ(piped.exitCode, 2);
    EXPECT_TRUE(piped.error.contains("not a plain file")) << piped.error.toStdString();
}

TEST(CommandLine, TwoSavedGamesAreTooMany) {
    QTemporaryDir dir;
    touch(dir.filePath("a.json"));
    touch(dir.filePath("b.json"));
    // Both files exist and can be read, so the refusal comes from their count alone.
    const CommandLine line = read({dir.filePath("a.json"), dir.filePath("b.json")});
    EXPECT_FALSE(line.play);
    EXPECT_EQ(line.exitCode, 2);
    EXPECT_TRUE(line.error.contains("one saved game at a time")) << line.error.toStdString();
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    // The short and long forms must act alike: status 0, text only on standard output, and an
    // empty error text.
    for (const char* option : {"--help", "-h"}) {
        const CommandLine help = read({option});
        EXPECT_FALSE(help.play);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.error.isEmpty());
        EXPECT_TRUE(help.output.startsWith("Usage: quarnelgame [options] [file]\n"))
            << help.output.toStdString();
        EXPECT_TRUE(help.output.contains("--version"));
        EXPECT_TRUE(help.output.contains("saved game"));
        // Qt's options and the scripts' option are not the player's business.
        EXPECT_FALSE(help.output.contains("-platform "));
        EXPECT_FALSE(help.output.contains("first-paint"));
    }
    for (const char* option : {"--version", "-v"}) {
        const CommandLine version = read({option});
        EXPECT_FALSE(version.play);
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.output, "quarnelgame 1.0.0\n");
        EXPECT_TRUE(version.error.isEmpty());
    }
}

TEST(CommandLine, ScriptsCanAskForTheFirstPaintOnly) {
    // The option is read even though the help text checked above leaves it out.
    EXPECT_TRUE(read({"--quit-at-first-paint"}).quitAtFirstPaint);
}

TEST(GameFiles, BesideTheProgramFirst) {
    QTemporaryDir dir;
    touch(dir.filePath("build/Help.htm"));
    touch(dir.filePath("share/games/quarnelgame/Help.htm"));
    // A Help.htm beside the program wins even when the shared folder also holds one, and the
    // folder comes back with exactly one trailing slash whether or not the argument had one.
    EXPECT_EQ(gameFilesFolder(dir.filePath("build")), dir.filePath("build") + '/');
    EXPECT_EQ(gameFilesFolder(dir.filePath("build") + '/'), dir.filePath("build") + '/');
}

TEST(GameFiles, AnInstalledProgramFindsThemInTheSharedGamesFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("usr/games")));
    touch(dir.filePath("usr/share/games/quarnelgame/Help.htm"));
    // From a program in usr/games the search reaches the sibling share/games/quarnelgame folder,
    // found because it holds Help.htm.
    EXPECT_EQ(gameFilesFolder(dir.filePath("usr/games")), dir.filePath("usr/share/games/quarnelgame/"));
}

TEST(GameFiles, NoneFoundIsEmpty) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("usr/games")));
    // Another game's shared folder, or a folder without the help page, is not the game's.
    touch(dir.filePath("usr/share/games/othergame/Help.htm"));
    touch(dir.filePath("usr/share/games/quarnelgame/banner.bmp"));
    // Help.htm marks the folder, so a folder holding only other files does not count; with none
    // found the result is an empty QString.
    EXPECT_EQ(gameFilesFolder(dir.filePath("usr/games")), QString());
}
