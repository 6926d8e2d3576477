/*
 * Checks how the launcher finds a system-information tool on a search-path string and starts it.
 * ToolFolder builds temporary folders of small shell scripts that leave a marker file when run.
 * This lets a test tell which file was picked and whether it really started. The path is either
 * passed to locate directly or set through PathGuard for the forms that take no argument.
 */
#include "platform/system_info.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "support/fake_sendmail.h"

using namespace quarnel;
using quarnel::test::PathGuard;

namespace {

// A folder of stand-in tools. Each tool, when started, writes the file
// "started-<name>" beside itself.
class ToolFolder {
public:
    // With no content given, the file is a script that creates started-<name> in the folder. It is
    // made executable for the owner only.
    void add(const QString& name, const QByteArray& content = {}) {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.isEmpty()
                       ? QString("#!/bin/sh\n: > '%1/started-%2'\n").arg(dir_.path(), name).toUtf8()
                       : content);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Polls for the marker file every 20 ms until waitMs passes, since the tool runs in its own
    // process and may not have started yet.
    bool started(const QString& name, int waitMs = 5000) const {
        QDeadlineTimer deadline(waitMs);
        while (!deadline.hasExpired()) {
            if (QFile::exists(dir_.filePath("started-" + name))) return true;
            QThread::msleep(20);
        }
        return false;
    }

private:
    QTemporaryDir dir_;
};

}  // namespace

TEST(SystemInfoLauncher, FindsTheFirstKnownToolInListOrder) {
    ToolFolder later, earlier;
    later.add("hardinfo2");
    earlier.add("mate-system-monitor");
    earlier.add("kinfocenter");
    // The folder that does not exist is passed over.
    const QString path = "/nonexistent:" + earlier.path() + ":" + later.path();

    // hardinfo2 comes before kinfocenter in the list, whatever folder holds it.
    EXPECT_EQ(SystemInfoLauncher::locate(path), later.file("hardinfo2"));
    EXPECT_EQ(SystemInfoLauncher::locate(earlier.path()), earlier.file("kinfocenter"));
}

TEST(SystemInfoLauncher, FindsNothingWithoutAnAbsoluteFolder) {
    ToolFolder tools;
    tools.add("hardinfo");
    const QString here = QDir::currentPath();
    // The tool sits in the current folder, so only a relative entry could reach it; every path
    // tried here must still find nothing.
    ASSERT_TRUE(QDir::setCurrent(tools.path()));
    for (const QString& path : {QString(), QString(":"), QString("."), QString("./"), QString("::.")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(SystemInfoLauncher::locate(path).isEmpty());
    }
    // Restores the working folder for later tests.
    QDir::setCurrent(here);
}

TEST(SystemInfoLauncher, EmptyPathLaunchesNothing) {
    PathGuard path("");
    EXPECT_TRUE(SystemInfoLauncher::locate().isEmpty());
    EXPECT_FALSE(SystemInfoLauncher::launch());
}

TEST(SystemInfoLauncher, StartsTheToolOnItsOwn) {
    ToolFolder tools;
    tools.add("cpu-x");
    PathGuard path(QFile::encodeName(tools.path()));
    EXPECT_TRUE(SystemInfoLauncher::launch());
    EXPECT_TRUE(tools.started("cpu-x"));
}

TEST(SystemInfoLauncher, AToolThatCannotStartIsAFailure) {
    ToolFolder tools;
    tools.add("hardinfo", QByteArray("\x7f"
                                     "ELF not really a program"));
    PathGuard path(QFile::encodeName(tools.path()));
    ASSERT_EQ(SystemInfoLauncher::locate(), tools.file("hardinfo"));
    // A file that is executable but not a runnable program is still found by locate, yet launch
    // reports failure.
    EXPECT_FALSE(SystemInfoLauncher::launch());
}
