/*
 * Tests the verdict window shown at the end of a game. The verdict, its button text and its
 * picture depend on the cash set before the window opens. The window keeps the verdict from its
 * first opening, and its button or its close box ends the program. VerdictSession builds a session
 * whose program folder is a temporary one, can write the two bitmaps into it, and replaces ending
 * the program with a flag.
 */
#include "core/end_of_game_windows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "support/scripted.h"
#include "support/ui_session.h"

using namespace quarnel;

namespace {

// A session whose program folder is a fresh folder, with or without the two pictures.
struct VerdictSession {
    // Declared before session, so the folder is removed only after the session has been destroyed.
    QTemporaryDir folder;
    std::unique_ptr<Session> session;
    bool ended = false;

    explicit VerdictSession(bool withPictures) {
        if (withPictures) {
            // The two pictures differ in size (40x30 and 20x10), so a test can tell which one was
            // loaded from the label's pixmap size alone.
            QImage win(40, 30, QImage::Format_RGB32);
            win.fill(Qt::green);
            win.save(folder.filePath("YouWin.bmp"), "BMP");
            QImage lose(20, 10, QImage::Format_RGB32);
            lose.fill(Qt::red);
            lose.save(folder.filePath("YouLose.bmp"), "BMP");
        }
        session = std::make_unique<Session>(std::make_unique<test::ScriptedDialogs>(),
                                            std::make_unique<test::ScriptedRandom>(), folder.path());
        session->setWindowFactories(windowFactories());
        // The hook only sets a flag, so ending the program can be checked without quitting the
        // test run.
        session->endProgramHook = [this] { ended = true; };
        // The cases below sit at and just above 110000. The list line "SofttDisc - $110,000.00"
        // comes from the SofttDisc value set here.
        session->state().softtDiscValue = 110000;
        session->state().freinerValue = 110000;
    }
};

}  // namespace

TEST(FrmWinLoss, ShowsTheVerdictWithItsPicture) {
    const struct {
        double cash;
        bool won;
        QSize picture;
    } cases[] = {{110000.01, true, {40, 30}}, {110000, false, {20, 10}}, {-50, false, {20, 10}}};
    for (const auto& c : cases) {
        VerdictSession t(true);
        t.session->state().cash.set(c.cash);
        ASSERT_TRUE(openWindowByName(*t.session, "FrmWinLoss"));
        auto* w = t.session->find<FrmWinLoss>(WindowId::FrmWinLoss);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Win/Loss");
        EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Win Or Loss");
        // Label2 is compared with the window's own verdict letter rather than with a fixed string.
        EXPECT_EQ(w->findChild<QLabel*>("Label2")->text().toStdString(), w->verdict().letter);
        EXPECT_EQ(w->verdict().won, c.won) << c.cash;
        EXPECT_EQ(w->findChild<QPushButton*>("Command1")->text(),
                  c.won ? "You have succeeded. Exit Quarnel 2000."
                        : "You did not succeed, try again. Exit Quarnel 2000.");
        auto* list = w->findChild<QListWidget*>("List1");
        // Four lines: a heading, then company figures, with the SofttDisc value at index 2
        // formatted as dollars.
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(0)->text(), "Company Statistics:");
        EXPECT_EQ(list->item(2)->text(), "SofttDisc - $110,000.00");
        EXPECT_EQ(w->findChild<QLabel*>("Image1")->pixmap().size(), c.picture) << c.cash;
    }
}

TEST(FrmWinLoss, AMissingPictureLeavesThePictureEmpty) {
    VerdictSession t(false);
    t.session->state().cash.set(1);
    auto* w = t.session->show<FrmWinLoss>(WindowId::FrmWinLoss);
    // With no bitmaps in the folder, the window still opens, with a null pixmap in its picture
    // label.
    EXPECT_TRUE(w->Image1->pixmap().isNull());
    EXPECT_FALSE(w->verdict().won);
}

TEST(FrmWinLoss, ReopeningKeepsTheFirstVerdict) {
    VerdictSession t(true);
    t.session->state().cash.set(-5);
    auto* first = t.session->show<FrmWinLoss>(WindowId::FrmWinLoss);
    t.session->state().cash.set(9000000);  // the cash recovers later
    // Showing again returns the same window. Its verdict, list and button still reflect the -5
    // cash it opened with, and reopening does not end the program.
    EXPECT_EQ(t.session->show<FrmWinLoss>(WindowId::FrmWinLoss), first);
    EXPECT_FALSE(first->verdict().won);
    EXPECT_EQ(first->List1->item(1)->text(), "Tarnwick - -$5.00");
    EXPECT_EQ(first->Command1->text(), "You did not succeed, try again. Exit Quarnel 2000.");
    EXPECT_FALSE(t.ended);
}

TEST(FrmWinLoss, ItsButtonAndItsCloseBoxEndTheProgram) {
    {
        // Each way of closing gets a fresh session, so the flag set by one cannot stand in for the
        // other.
        VerdictSession t(true);
        t.session->show<FrmWinLoss>(WindowId::FrmWinLoss)->Command1->click();
        EXPECT_TRUE(t.ended);
    }
    {
        VerdictSession t(true);
        t.session->show<FrmWinLoss>(WindowId::FrmWinLoss)->close();
        EXPECT_TRUE(t.ended);
    }
}
