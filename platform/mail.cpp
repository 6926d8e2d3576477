#include "platform/mail.h"

#include <QProcess>
#include <QStandardPaths>

namespace quarnel {

MailProgram::MailProgram() : fallbackFolders_{"/usr/sbin", "/usr/lib"} {}

QString MailProgram::locate() const {
    QString found = QStandardPaths::findExecutable("sendmail");
    if (found.isEmpty() && !fallbackFolders_.isEmpty())
        found = QStandardPaths::findExecutable("sendmail", fallbackFolders_);
    return found;
}

MailProgram::Result MailProgram::send(const std::string& message) const {
    const QString program = locate();
    if (program.isEmpty()) return {false, "no mail program (sendmail) was found on this computer"};

    QProcess process;
    process.setProgram(program);
    process.setArguments({"-t", "-i"});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::WriteOnly);
    if (!process.waitForStarted(timeoutMs_)) return {false, "the mail program could not be started"};

    process.write(message.data(), static_cast<qint64>(message.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs_)) {
        process.kill();
        process.waitForFinished(1000);
        return {false, "the mail program did not finish in time"};
    }
    if (process.exitStatus() != QProcess::NormalExit) return {false, "the mail program stopped unexpectedly"};
    if (process.exitCode() != 0)
        return {false, "the mail program refused the message (exit code " +
                           std::to_string(process.exitCode()) + ")"};
    return {true, {}};
}

}  // namespace quarnel
