/*
 * Checks how the game hands a finished mail to a sendmail program: where that program is looked
 * for, what is passed to it, and how each kind of failure is turned into a problem text.
 * FakeSendmail writes a script that records its arguments and input. PathGuard sets the PATH seen
 * while a test runs. MailProgram is used in two ways. `send` blocks until an answer, and `start`
 * answers later through a callback on an event loop.
 */
#include "platform/mail.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "core/high_score.h"
#include "support/fake_sendmail.h"

using namespace quarnel;
using quarnel::test::FakeSendmail;
using quarnel::test::PathGuard;

namespace {

// The name and e-mail carry line breaks followed by header-like text. The expected message shows
// them folded onto the body line, so they cannot add headers.
std::string highScoreMessage() {
    GameState s;
    s.cash.set(123456.5);
    s.currentDay = 210;
    return mailMessage(composeHighScore(s, "Mira\r\nBcc: all@example.org", "mira@example.org\nX-Spam: yes"));
}

}  // namespace

TEST(MailProgram, HandsTheMessageToSendmailOnThePath) {
    FakeSendmail sendmail;
    PathGuard path(sendmail.pathFirst());
    MailProgram mail;
    mail.setFallbackFolders({});
    EXPECT_EQ(mail.locate(), sendmail.folder() + "/sendmail");

    const auto result = mail.send(highScoreMessage());
    EXPECT_TRUE(result.sent) << result.problem;
    // sendmail is run with `-t` (take recipients from the headers) and `-i` (a lone dot does not
    // end the input), one argument per recorded line.
    EXPECT_EQ(sendmail.arguments(), "-t\n-i\n");
    EXPECT_EQ(sendmail.message().toStdString(),
              "To: highscores@quarnel.example\n"
              "Subject: Money - 123456.5  Day - 210\n"
              "MIME-Version: 1.0\n"
              "Content-Type: text/plain; charset=UTF-8\n"
              "Content-Transfer-Encoding: 8bit\n"
              "\n"
              "Name - Mira Bcc: all@example.org  Email - mira@example.org X-Spam: yes\n");
}

TEST(MailProgram, ShellSignsInTheMessageStayText) {
    FakeSendmail sendmail;
    PathGuard path(sendmail.pathFirst());
    MailProgram mail;
    // Shell signs reach the program unchanged as input. No file named by the command text may
    // appear, so the message is never run through a shell.
    const std::string message = "To: x@example.org\nSubject: $(touch pwned) `id` ; | &\n\nbody\n";
    ASSERT_TRUE(mail.send(message).sent);
    EXPECT_EQ(sendmail.message().toStdString(), message);
    EXPECT_FALSE(QFile::exists("pwned"));
}

TEST(MailProgram, LooksInTheFallbackFoldersAfterThePath) {
    FakeSendmail sendmail;
    QTemporaryDir empty;
    PathGuard path(QFile::encodeName(empty.path()));
    MailProgram mail;
    // The PATH holds only an empty folder. The first fallback folder does not exist, so the second
    // one supplies the program.
    mail.setFallbackFolders({empty.path() + "/nothing", sendmail.folder()});
    EXPECT_EQ(mail.locate(), sendmail.folder() + "/sendmail");
    EXPECT_TRUE(mail.send("To: x@example.org\n\nhi\n").sent);
    EXPECT_TRUE(sendmail.ran());
}

TEST(MailProgram, FailuresAreReportedNotSent) {
    const struct {
        const char* name;
        const char* scriptEnd;
        const char* problem;
    } cases[] = {
        {"refused", "exit 75", "the mail program refused the message (exit code 75)"},
        {"hangs", "sleep 5", "the mail program did not finish in time"},
        {"killed", "kill -9 $$", "the mail program stopped unexpectedly"},
    };
    // Each case ends the fake script differently: a refusing exit code, a sleep past the 500 ms
    // limit, or the script killing itself. Each must give its own problem text.
    for (const auto& c : cases) {
        FakeSendmail sendmail(c.scriptEnd);
        PathGuard path(sendmail.pathFirst());
        MailProgram mail;
        mail.setTimeoutMs(500);
        const auto result = mail.send("To: x@example.org\n\nhi\n");
        EXPECT_FALSE(result.sent) << c.name;
        EXPECT_EQ(result.problem, c.problem) << c.name;
    }
}

TEST(MailProgram, NoMailProgramIsReported) {
    QTemporaryDir empty;
    PathGuard path(QFile::encodeName(empty.path()));
    MailProgram mail;
    mail.setFallbackFolders({});
    EXPECT_TRUE(mail.locate().isEmpty());
    const auto result = mail.send("To: x@example.org\n\nhi\n");
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.problem, "no mail program (sendmail) was found on this computer");
}

TEST(MailProgram, AProgramThatCannotStartIsReported) {
    QTemporaryDir dir;
    // Executable by its mode, but not a program the system can run.
    QFile file(dir.filePath("sendmail"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is marked executable, but its bytes are not a program the system can run.
    file.write(
        "\x7f"
        "ELFbroken");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    PathGuard path(QFile::encodeName(dir.path()));
    MailProgram mail;
    mail.setFallbackFolders({});
    const auto result = mail.send("To: x@example.org\n\nhi\n");
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.problem, "the mail program could not be started");
}

TEST(MailProgram, StartReturnsAtOnceAndAnswersOnceWhenTheProgramEnds) {
    FakeSendmail sendmail("sleep 1");
    PathGuard path(sendmail.pathFirst());
    MailProgram mail;
    QEventLoop loop;
    std::vector<MailProgram::Result> answers;
    QElapsedTimer started;
    started.start();
    // `start` returns before the program ends, and the callback quits the loop once the answer
    // arrives.
    mail.start("To: x@example.org\n\nhi\n", &loop, [&](MailProgram::Result r) {
        answers.push_back(std::move(r));
        loop.quit();
    });
    EXPECT_LT(started.elapsed(), 500);
    EXPECT_TRUE(answers.empty());
    loop.exec();
    EXPECT_GE(started.elapsed(), 900);
    // Whatever else is still on its way changes nothing.
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].sent) << answers[0].problem;
    EXPECT_EQ(sendmail.message().toStdString(), "To: x@example.org\n\nhi\n");
}

TEST(MailProgram, AHangingProgramIsStoppedAtItsTime) {
    FakeSendmail sendmail("sleep 10");
    PathGuard path(sendmail.pathFirst());
    MailProgram mail;
    mail.setTimeoutMs(300);
    QElapsedTimer took;
    took.start();
    const auto result = mail.send("To: x@example.org\n\nhi\n");
    // A 10-second sleep with a 300 ms limit has to end well under 3 seconds, so the program is
    // stopped rather than waited for.
    EXPECT_LT(took.elapsed(), 3000);
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.problem, "the mail program did not finish in time");
}

// Like the system-information tool, the mail program is taken only from
// absolute folders: never a sendmail in the folder the game was started from,
// through a "." or an empty entry of the PATH or a relative fallback folder.
TEST(MailProgram, NeverTheSendmailOfTheCurrentFolder) {
    FakeSendmail here;
    QTemporaryDir empty;
    const QString before = QDir::currentPath();
    // The fake sendmail sits in the current folder. Each case then reaches that folder only by a
    // relative or empty PATH entry or a relative fallback.
    ASSERT_TRUE(QDir::setCurrent(here.folder()));
    const QByteArray emptyFolder = QFile::encodeName(empty.path());
    const struct {
        QByteArray path;
        QStringList fallback;
    } cases[] = {
        {".", {}},
        {"./", {}},
        {"." + QByteArray(":") + emptyFolder, {}},
        {":" + emptyFolder, {}},
        {emptyFolder + ":", {}},
        {emptyFolder + "::" + emptyFolder, {}},
        {emptyFolder, {"."}},
        {emptyFolder, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " then " + c.fallback.join(",").toStdString());
        PathGuard path(c.path);
        MailProgram mail;
        mail.setFallbackFolders(c.fallback);
        EXPECT_EQ(mail.locate(), "");
        EXPECT_EQ(mail.send("To: x@example.org\n\nhi\n").problem,
                  "no mail program (sendmail) was found on this computer");
        EXPECT_FALSE(here.ran());
    }
    // The same folder named in full is looked in.
    {
        // Named by its absolute path, the same folder is searched, so only the way of naming it
        // kept the program out above.
        PathGuard path(QFile::encodeName(here.folder()));
        MailProgram mail;
        mail.setFallbackFolders({});
        EXPECT_EQ(mail.locate(), here.folder() + "/sendmail");
    }
    QDir::setCurrent(before);
}
