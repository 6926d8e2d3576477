/*
 * Looks a program up on PATH using only its absolute folders, so a relative entry never supplies
 * the program.
 */
#include "platform/program_path.h"

#include <QDir>
#include <QStandardPaths>

namespace quarnel {

QStringList absoluteFolders(const QString& pathValue) {
    QStringList folders;
    // QDir::listSeparator is ':' on Unix and ';' on Windows. SkipEmptyParts drops the empty entry
    // in a value such as "/bin::/usr/bin".
    for (const QString& folder : pathValue.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder)) folders << folder;
    }
    return folders;
}

QString findOnPath(const QString& program) {
    const QStringList folders = absoluteFolders(QString::fromLocal8Bit(qgetenv("PATH")));
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(program, folders);
}

}  // namespace quarnel
