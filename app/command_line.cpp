/*
 * Turns the program's argument list into a CommandLine that either lets the game play or ends it
 * with text and an exit status. readCommandLine fills a QCommandLineParser with the game's own
 * options and hidden copies of Qt's options, so Qt's options pass without error. A parse failure,
 * --help, --version, more than one file or an unreadable saved game each return through endWith,
 * which sets play to false. Otherwise the returned line keeps play true and carries the saved
 * game's path and the first-paint flag.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "core/about.h"

namespace quarnel {

namespace {

constexpr char kProgram[] = "quarnelgame";

// Options that QApplication reads and takes out of the arguments itself; they
// are accepted here, hidden from --help, and left alone.
const char* const kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "geometry",
    "title",           "icon",
    "display",         "name",
    "session",         "style",
    "stylesheet",      "qmljsdebugger",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"};

// Every early ending goes through here: play set to false tells main to print output and error and
// return status without starting Qt.
CommandLine endWith(int status, QString output, QString error) {
    CommandLine line;
    line.play = false;
    line.exitCode = status;
    line.output = std::move(output);
    line.error = std::move(error);
    return line;
}

// The message goes to standard error, prefixed with the program's name and followed by a pointer
// to --help; output stays empty and the status is kUsageExitStatus, 2.
CommandLine usageError(const QString& message) {
    return endWith(kUsageExitStatus, {},
                   QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(kProgram, message));
}

// Why a saved game cannot be read at all; "" when it can. Only a plain file
// is opened: reading a named pipe would wait for a writer for ever.
QString unreadable(const QString& path) {
    const QFileInfo info(path);
    // The folder test comes first so a folder gets its own message rather than an open error.
    if (info.isDir()) return QStringLiteral("it is a folder");
    if (info.exists() && !info.isFile()) return QStringLiteral("it is not a plain file");
    QFile file(path);
    // A missing path also ends here, with the open error's own text as the reason.
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    return {};
}

}  // namespace

QString versionText() {
    const GameVersion v = kGameVersion;
    // With version parts 1, 0 and 0 this gives "quarnelgame 1.0.0"; main takes the part after the
    // space as the application's version.
    return QStringLiteral("%1 %2.%3.%4").arg(kProgram).arg(v.major).arg(v.minor).arg(v.revision);
}

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform offscreen, -style=fusion).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Quarnel: found a software company in Zevuvuva Veva, hire staff, make, test and sell\n"
        "software, and outgrow two rival companies by the end day.\n"
        "Qt's own options, such as -style or -platform, are accepted too.");
    const QCommandLineOption help({"h", "help", "?"}, "Shows this help.");
    const QCommandLineOption version({"v", "version"}, "Shows the game's version.");
    QCommandLineOption firstPaint("quit-at-first-paint", "Ends after the main window's first paint.");
    firstPaint.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(firstPaint);
    QList<QCommandLineOption> qtOptions;
    // Giving these a value name makes "-style fusion" take "fusion" as the option's value instead
    // of leaving it as a saved-game file.
    for (const char* name : kQtOptionsWithValue) qtOptions.append(QCommandLineOption(name, name, "value"));
    for (const char* name : kQtFlags) qtOptions.append(QCommandLineOption(name, name));
    for (QCommandLineOption& option : qtOptions) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument("file", "A saved game to open at once (File > Save Game... writes one).",
                                 "[file]");

    // parse() returns false instead of exiting, so an unknown option becomes this usage error with
    // status 2.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(help)) {
        // The usage line names the program, whatever it was started as.
        QString text = parser.helpText();
        // Qt's first help line names the program as it was started; everything up to the first
        // newline is dropped and replaced below. With no newline, indexOf gives -1 and the whole
        // text is kept.
        text = text.mid(text.indexOf('\n') + 1);
        return endWith(0, QStringLiteral("Usage: %1 [options] [file]\n").arg(kProgram) + text, {});
    }
    if (parser.isSet(version)) return endWith(0, versionText() + '\n', {});

    const QStringList files = parser.positionalArguments();
    // For "a.sav b.sav" the error reads "one saved game at a time, not 2: a.sav b.sav".
    if (files.size() > 1)
        return usageError(QStringLiteral("one saved game at a time, not %1: %2")
                              .arg(files.size())
                              .arg(files.join(QStringLiteral(" "))));
    CommandLine line;
    line.quitAtFirstPaint = parser.isSet(firstPaint);
    if (!files.isEmpty()) {
        line.saveFile = files.first();
        // Checked here so a bad file is reported on the terminal before any window system is
        // reached.
        const QString fault = unreadable(line.saveFile);
        if (!fault.isEmpty())
            return usageError(
                QStringLiteral("cannot open the saved game '%1': %2").arg(line.saveFile, fault));
    }
    return line;
}

}  // namespace quarnel
