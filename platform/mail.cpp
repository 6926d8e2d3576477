#include "platform/mail.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <optional>

#include "platform/program_path.h"

namespace quarnel {

namespace {

const char* const kNotFound = "no mail program (sendmail) was found on this computer";
const char* const kNotStarted = "the mail program could not be started";
const char* const kTooSlow = "the mail program did not finish in time";
const char* const kStopped = "the mail program stopped unexpectedly";
const char* const kGameEnded = "the game ended before the mail program finished";

MailProgram::Result howItEnded(int exitCode, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit) return {false, kStopped};
    if (exitCode != 0)
        return {false, "the mail program refused the message (exit code " + std::to_string(exitCode) + ")"};
    return {true, {}};
}

}  // namespace

MailProgram::MailProgram() : fallbackFolders_{"/usr/sbin", "/usr/lib"} {}

QString MailProgram::locate() const {
    // Never a sendmail in the folder the game was started from, through a "."
    // or an empty entry of the PATH.
    QString found = findOnPath("sendmail");
    QStringList fallback;
    for (const QString& folder : fallbackFolders_)
        if (QDir::isAbsolutePath(folder)) fallback << folder;
    if (found.isEmpty() && !fallback.isEmpty()) found = QStandardPaths::findExecutable("sendmail", fallback);
    return found;
}

void MailProgram::start(const std::string& message, QObject* owner, std::function<void(Result)> done) const {
    const QString program = locate();
    if (program.isEmpty()) {
        QTimer::singleShot(0, owner, [done = std::move(done)] { done({false, kNotFound}); });
        return;
    }

    auto* process = new QProcess(owner);
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);

    // The first of the program's end, its failure to start and the deadline
    // gives the answer; a program still running then is stopped and goes away
    // once it has ended.
    const auto answer = [process, deadline, answered = std::make_shared<bool>(false),
                         done = std::move(done)](Result result) {
        if (*answered) return;
        *answered = true;
        deadline->stop();
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
        } else {
            // The owner may go now; the application keeps the stopped program
            // until it has ended (or deletes it when the game ends first).
            process->setParent(QCoreApplication::instance());
            process->kill();
        }
        done(std::move(result));
    };

    QObject::connect(process, &QProcess::started, process,
                     [process, text = QByteArray::fromStdString(message)] {
                         process->write(text);
                         process->closeWriteChannel();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) answer({false, kNotStarted});
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, answer](int exitCode, QProcess::ExitStatus status) {
                         answer(howItEnded(exitCode, status));
                         process->deleteLater();
                     });
    QObject::connect(deadline, &QTimer::timeout, process, [process, answer] {
        answer({false, process->state() == QProcess::Starting ? kNotStarted : kTooSlow});
    });

    process->setProgram(program);
    process->setArguments({"-t", "-i"});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    deadline->start(timeoutMs_);
    process->start(QIODevice::WriteOnly);
}

MailProgram::Result MailProgram::send(const std::string& message) const {
    QEventLoop loop;
    std::optional<Result> result;
    start(message, &loop, [&](Result r) {
        result = std::move(r);
        loop.quit();
    });
    // The loop also ends when the whole program is told to end.
    if (!result) loop.exec();
    return result ? *result : Result{false, kGameEnded};
}

}  // namespace quarnel
