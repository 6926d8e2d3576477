#pragma once

// A stand-in for the system's mail program: a small script named sendmail in a
// temporary folder, which that folder's PathGuard puts first on the PATH. It
// keeps its arguments and the message it read, and exits as it is told.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace quarnel::test {

// Sets the PATH for the life of the guard and puts the old one back.
class PathGuard {
public:
    explicit PathGuard(const QByteArray& path) : old_(qgetenv("PATH")) { qputenv("PATH", path); }
    ~PathGuard() { qputenv("PATH", old_); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

    const QByteArray& oldPath() const { return old_; }

private:
    QByteArray old_;
};

class FakeSendmail {
public:
    // `body` runs after the message has been kept, as the end of the script.
    explicit FakeSendmail(const QString& body = "exit 0") {
        const QString script = dir_.filePath("sendmail");
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        // The script finds its tools whatever PATH the test gives it.
        file.write(QString("#!/bin/sh\n"
                           "PATH=/usr/bin:/bin\n"
                           "here='%1'\n"
                           "printf '%s\\n' \"$@\" > \"$here/args\"\n"
                           "cat > \"$here/message\"\n"
                           "%2\n")
                       .arg(dir_.path(), body)
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString folder() const { return dir_.path(); }
    // The PATH with this folder first.
    QByteArray pathFirst() const { return QFile::encodeName(folder()) + ":" + qgetenv("PATH"); }

    bool ran() const { return QFile::exists(dir_.filePath("message")); }
    QByteArray message() const { return read("message"); }
    QByteArray arguments() const { return read("args"); }

private:
    QByteArray read(const char* name) const {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

}  // namespace quarnel::test
