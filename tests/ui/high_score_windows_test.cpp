/*
 * Checks the window that submits a high score by mail through a sendmail program found on PATH.
 * FakeSendmail writes a scripted sendmail whose last line is the text it is given (such as "exit
 * 1" or "sleep 10"), records the message it received and whether it ran, and pathFirst puts it
 * ahead of the rest of PATH. setFallbackFolders({}) stops the window from looking outside PATH, so
 * a missing program really counts as missing. The tests cover a sent score, no program, a refusal,
 * Cancel, and a slow or hanging program while the game's timers go on.
 */
#include "core/high_score_windows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "support/fake_sendmail.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::FakeSendmail;
using quarnel::test::PathGuard;

TEST(FrmEmailHighScore, ControlsCarryTheirNamesAndTheDay) {
    test::TestSession t;
    t.state().currentDay = 210;
    // Opened by its name, through the same lookup the program uses, rather than by id.
    ASSERT_TRUE(openWindowByName(*t, "FrmEmailHighScore"));
    auto* w = t->find<FrmEmailHighScore>(WindowId::FrmEmailHighScore);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Submit High Score");
    EXPECT_NE(w->findChild<QLineEdit*>("Text1"), nullptr);
    EXPECT_NE(w->findChild<QLineEdit*>("Text2"), nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Label5")->text(), "Day that you are on: 210");
    EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(), "Submit it!");
    EXPECT_EQ(w->findChild<QPushButton*>("Command2")->text(), "Cancel");
}

TEST(FrmEmailHighScore, SubmitSendsTheScoreAndCloses) {
    FakeSendmail sendmail;
    PathGuard path(sendmail.pathFirst());
    test::TestSession t;
    t.state().cash.set(123456.5);
    t.state().currentDay = 210;
    auto* w = t->show<FrmEmailHighScore>(WindowId::FrmEmailHighScore);
    QPointer<FrmEmailHighScore> alive(w);
    w->mailProgram().setFallbackFolders({});
    // The newline in the name is dropped from the mail, as the expected body shows, so "Cc:" stays
    // inside the text and cannot start a header line of its own.
    w->Text1->setText("Mira\nCc: everyone@example.org");
    w->Text2->setText("mira@example.org");
    w->Command1->click();

    EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{"Your high score has been submitted!"});
    EXPECT_EQ(sendmail.message().toStdString(),
              "To: highscores@quarnel.example\n"
              "Subject: Money - 123456.5  Day - 210\n"
              "MIME-Version: 1.0\n"
              "Content-Type: text/plain; charset=UTF-8\n"
              "Content-Transfer-Encoding: 8bit\n"
              "\n"
              "Name - MiraCc: everyone@example.org  Email - mira@example.org\n");
    // Runs pending deleteLater calls, so a null pointer proves the window was deleted and not just
    // hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // Sending the score does not end the game.
    EXPECT_FALSE(t.programEnded);
}

TEST(FrmEmailHighScore, WithoutAMailProgramItSaysSoAndStaysOpen) {
    QTemporaryDir empty;
    // PATH names only an empty folder, so no sendmail can be found.
    PathGuard path(QFile::encodeName(empty.path()));
    test::TestSession t;
    auto* w = t->show<FrmEmailHighScore>(WindowId::FrmEmailHighScore);
    w->mailProgram().setFallbackFolders({});
    w->Command1->click();

    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_EQ(t.dialogs->shown[0].text,
              "Your high score could not be sent: no mail program (sendmail) was found on this computer. "
              "Nothing was submitted; the game goes on.");
    EXPECT_EQ(t.dialogs->shown[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(t.programEnded);
}

TEST(FrmEmailHighScore, ARefusedMailIsNotReportedAsSubmitted) {
    // The script ends with "exit 1", so the mail program refuses, and the exit code appears in the
    // message.
    FakeSendmail sendmail("exit 1");
    PathGuard path(sendmail.pathFirst());
    test::TestSession t;
    auto* w = t->show<FrmEmailHighScore>(WindowId::FrmEmailHighScore);
    w->Command1->click();
    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_EQ(t.dialogs->shown[0].text,
              "Your high score could not be sent: the mail program refused the message (exit code 1). "
              "Nothing was submitted; the game goes on.");
    // The program did run; only its answer was a refusal.
    EXPECT_TRUE(sendmail.ran());
    EXPECT_TRUE(w->isVisible());
}

TEST(FrmEmailHighScore, CancelSendsNothing) {
    FakeSendmail sendmail;
    PathGuard path(sendmail.pathFirst());
    test::TestSession t;
    auto* w = t->show<FrmEmailHighScore>(WindowId::FrmEmailHighScore);
    w->Command2->click();
    EXPECT_FALSE(w->isVisible());
    // Cancel closes the window without starting the mail program.
    EXPECT_FALSE(sendmail.ran());
    EXPECT_TRUE(t.dialogs->shown.empty());
}

// A slow or hanging mail program does not stop the game: timers go on firing
// while the window shows that it is sending, and the answer comes when the
// program ends or its time is up.
TEST(FrmEmailHighScore, TheGameGoesOnWhileTheMailIsSent) {
    const struct {
        const char* name;
        const char* scriptEnd;
        int timeoutMs;
        std::string told;
        bool stillOpen;
    } cases[] = {
        {"slow", "sleep 1", 5000, "Your high score has been submitted!", false},
        {"hangs", "sleep 10", 600,
         "Your high score could not be sent: the mail program did not finish in time. "
         "Nothing was submitted; the game goes on.",
         true},
    };
    for (const auto& c : cases) {
        FakeSendmail sendmail(c.scriptEnd);
        PathGuard path(sendmail.pathFirst());
        test::TestSession t;
        auto* w = t->show<FrmEmailHighScore>(WindowId::FrmEmailHighScore);
        QPointer<FrmEmailHighScore> alive(w);
        w->mailProgram().setTimeoutMs(c.timeoutMs);

        int ticks = 0;
        QString caption;
        bool canSubmit = true, canCancel = true, closeRefused = false;
        QTimer clock;
        QObject::connect(&clock, &QTimer::timeout, [&] {
            // ticks counts every firing, but only the first one records how the window looks while
            // it sends.
            if (ticks++ > 0) return;
            caption = w->Command1->text();
            canSubmit = w->Command1->isEnabled();
            canCancel = w->Command2->isEnabled();
            // close() returns false when the window refuses to close.
            closeRefused = !w->close();
        });
        clock.start(50);
        // The click returns only once the mail is done or timed out, while this timer keeps
        // firing; at 50 ms, five ticks mean at least 250 ms of the game going on during the send.
        w->Command1->click();
        clock.stop();

        EXPECT_GE(ticks, 5) << c.name;
        EXPECT_EQ(caption, "Sending...") << c.name;
        EXPECT_FALSE(canSubmit) << c.name;
        EXPECT_FALSE(canCancel) << c.name;
        EXPECT_TRUE(closeRefused) << c.name;
        EXPECT_EQ(t.dialogs->texts(), std::vector<std::string>{c.told}) << c.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A sent score closes and deletes the window; after a timeout it stays open with its
        // buttons given back.
        ASSERT_EQ(!alive.isNull(), c.stillOpen) << c.name;
        if (alive) {
            EXPECT_EQ(w->Command1->text(), "Submit it!") << c.name;
            EXPECT_TRUE(w->Command1->isEnabled()) << c.name;
            EXPECT_TRUE(w->Command2->isEnabled()) << c.name;
        }
    }
}
