#include "platform/save_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace quarnel {

QString writeFileAtomically(const QString& path, const std::string& text) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return "its folder cannot be made";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        const QString fault = file.errorString();
        file.cancelWriting();
        return fault;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace quarnel
