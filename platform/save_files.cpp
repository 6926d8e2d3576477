#include "platform/save_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "state/save_game.h"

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

QString writeSavedGame(const QString& path, const SavedGame& game) {
    const SaveWriteResult save = saveGameChecked(game);
    if (!save.fault.empty()) return QString::fromStdString(save.fault);
    return writeFileAtomically(path, save.text);
}

}  // namespace quarnel
