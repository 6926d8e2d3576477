/*
 * Finds the folder holding the game's files by looking for the help page first in the program's
 * own folder, then in the shared folder relative to it, and returns the first match ending in "/".
 */
#include "app/game_files.h"

#include <QDir>
#include <QFileInfo>

#include "core/about.h"

namespace quarnel {

QString gameFilesFolder(const QString& programFolder) {
    const QDir program(programFolder);
    const QString helpPage = QString::fromStdString(kHelpFileName);
    for (const QString& candidate : {program.path(), QDir::cleanPath(program.filePath(kSharedFilesFolder))}) {
        if (QFileInfo(QDir(candidate).filePath(helpPage)).isFile())
            return candidate.endsWith('/') ? candidate : candidate + '/';
    }
    return {};
}

}  // namespace quarnel
