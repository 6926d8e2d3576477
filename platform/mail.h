#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QObject;

namespace quarnel {

// Sends a finished mail through the system's mail program, `sendmail -t -i`,
// which reads the recipients from the message's own headers. The program is
// looked for in the absolute folders of the PATH (never through a "." or an
// empty entry), then in the fallback folders. It is started directly, never
// through a shell, and gets the message on its standard input.
// The program runs alongside the game: nothing waits for it on its own.
class MailProgram {
public:
    MailProgram();

    // Folders looked in after the PATH (/usr/sbin and /usr/lib unless set).
    void setFallbackFolders(QStringList folders) { fallbackFolders_ = std::move(folders); }
    const QStringList& fallbackFolders() const { return fallbackFolders_; }

    // How long the program may take before it is stopped.
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

    // The full path of the mail program, or empty when there is none.
    QString locate() const;

    struct Result {
        bool sent = false;
        std::string problem;  // why not, for the player: "no mail program was found on this computer"
    };

    // Hands the message over and returns at once. `done` is called once, from
    // the event loop, when the program has ended or its time is up; sent only
    // when the program ran and said it took the message. The sending belongs
    // to `owner`: if the owner goes first, `done` is never called.
    void start(const std::string& message, QObject* owner, std::function<void(Result)> done) const;

    // Hands the message over and returns the answer. While the program runs,
    // the program's events go on being handled (timers, repaints, clicks), so
    // the game does not stand still.
    Result send(const std::string& message) const;

private:
    QStringList fallbackFolders_;
    int timeoutMs_ = 5000;
};

}  // namespace quarnel
