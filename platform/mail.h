#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace quarnel {

// Sends a finished mail through the system's mail program, `sendmail -t -i`,
// which reads the recipients from the message's own headers. The program is
// looked for on the PATH, then in the fallback folders. It is started directly,
// never through a shell, and gets the message on its standard input.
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

    // Hands the message over; sent only when the program ran and said it took it.
    Result send(const std::string& message) const;

private:
    QStringList fallbackFolders_;
    int timeoutMs_ = 5000;
};

}  // namespace quarnel
