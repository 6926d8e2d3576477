#pragma once

#include <QString>
#include <QStringList>

namespace quarnel {

// Starts the computer's system-information tool: the first of a short list of
// common desktop tools found on the PATH. The tool is started on its own
// (detached) and directly, never through a shell.
class SystemInfoLauncher {
public:
    // The tools looked for, in order.
    static const QStringList& knownTools();

    // The full path of the first known tool in the folders of `path` (a PATH
    // value). Only absolute folders count, so an empty PATH, or entries such as
    // "." that name the current folder, find nothing.
    static QString locate(const QString& path);
    // The same for the program's own PATH.
    static QString locate();

    // True when a tool was found and started.
    static bool launch();
};

}  // namespace quarnel
