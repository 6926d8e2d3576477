#pragma once

#include <QString>
#include <QStringList>

namespace quarnel {

// The folders of a PATH value that a program may be taken from: only absolute
// ones, so "." and empty entries, which name whatever folder the game was
// started in, never are.
QStringList absoluteFolders(const QString& pathValue);

// The program's full path in the absolute folders of the program's own PATH,
// or empty. With no such folder nothing is found (Qt would search the PATH
// itself when given no folders).
QString findOnPath(const QString& program);

}  // namespace quarnel
