#include "platform/save_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "state/save_game.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quarnel {

QString writeWholly(QFileDevice& file, const std::string& text) {
    // A write the system cuts short (the disk filling up) is tried again with
    // what is left, which then fails with the system's reason.
    const char* rest = text.data();
    auto left = static_cast<qint64>(text.size());
    while (left > 0) {
        const qint64 written = file.write(rest, left);
        if (written <= 0)
            return file.error() != QFileDevice::NoError ? file.errorString()
                                                        : QString("nothing more could be written");
        rest += written;
        left -= written;
    }
    // Bytes still held in the file's buffer are written now, so that a full
    // disk shows here, not after the file has taken the old one's place.
    if (!file.flush()) return file.errorString();
#ifdef Q_OS_UNIX
    // The system may keep the bytes in memory and find the disk full only when
    // it writes them out.
    const int handle = file.handle();
    if (handle >= 0 && ::fsync(handle) != 0 && errno != EINVAL && errno != EROFS)
        return QString::fromLocal8Bit(std::strerror(errno));
#endif
    return {};
}

QString writeFileAtomically(const QString& path, const std::string& text) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return "its folder cannot be made";
    QSaveFile file(path);
    // Unbuffered: every write reaches the system at once and a failing one is
    // seen by QSaveFile, which then never puts the file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (QString fault = writeWholly(file, text); !fault.isEmpty()) {
        file.cancelWriting();
        return fault;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString writeSavedGame(const QString& path, const SavedGame& game) {
    const SaveWriteResult save = saveGameChecked(game);
    if (!save.fault.empty()) return QString::fromStdString(save.fault);
    return writeFileAtomically(path, save.text);
}

}  // namespace quarnel
