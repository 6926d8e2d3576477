/*
 * Finds the first known system-information tool in the absolute folders of a PATH value and starts
 * it detached with no arguments; the order of knownTools() is the order of preference.
 */
#include "platform/system_info.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "platform/program_path.h"

namespace quarnel {

const QStringList& SystemInfoLauncher::knownTools() {
    static const QStringList tools{
        "msinfo32",   // Windows
        "hardinfo2",  // GTK desktops
        "hardinfo",
        "kinfocenter",  // KDE
        "cpu-x",       "gnome-system-monitor", "mate-system-monitor",
    };
    return tools;
}

QString SystemInfoLauncher::locate(const QString& path) {
    const QStringList folders = absoluteFolders(path);
    // With no folders Qt would search the PATH itself, so stop here.
    if (folders.isEmpty()) return {};
    // Every folder is searched for one tool before the next tool is tried, so an earlier tool
    // found anywhere wins over a later one.
    for (const QString& tool : knownTools()) {
        QString found = QStandardPaths::findExecutable(tool, folders);
        if (!found.isEmpty()) return found;
    }
    return {};
}

QString SystemInfoLauncher::locate() {
    return locate(QString::fromLocal8Bit(qgetenv("PATH")));
}

bool SystemInfoLauncher::launch() {
    const QString tool = locate();
    return !tool.isEmpty() && QProcess::startDetached(tool, {});
}

}  // namespace quarnel
