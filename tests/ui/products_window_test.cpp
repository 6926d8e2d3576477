// The Products window, the notices along the main window's foot and the main
// window by keyboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <set>

#include "core/main_windows.h"
#include "core/products_overview_windows.h"
#include "support/desk.h"

using namespace quarnel;

// Opening the Products window with F2 is only the start: the test keeps the same window pointer
// across two dayTick calls, so the product's status and the notices must update in place while it
// stays open. Setting the main window active first lets its window-level F2 shortcut fire from
// QTest::keyClick.
TEST(FrmProducts, OpensWithF2AndFollowsTheDays) {
    test::Desk d;
    GameState& s = d.state();
    s.cash.set(100000);
    s.projName[0] = "Empire Builder";
    s.projKind[0] = "Game";
    s.projDoneDay[0] = 2;
    s.projQuality[0] = 6;
    QApplication::setActiveWindow(d.main);
    QTest::keyClick(d.main, Qt::Key_F2);
    auto* w = d.t->find<FrmProducts>(WindowId::FrmProducts);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Products");
    ASSERT_EQ(w->grdProducts->rowCount(), 1);
    EXPECT_EQ(w->grdProducts->item(0, 0)->text(), "Empire Builder");
    // Before the product is done, the status column quotes its projDoneDay, here 2.
    EXPECT_EQ(w->grdProducts->item(0, 2)->text(), "being made, ready on day 2");
    EXPECT_EQ(w->grdListings->rowCount(), 0);
    EXPECT_EQ(w->lstNotices->count(), 0);

    // Two days on: the product is made, and the notice is on the foot of the
    // main window and in the window's list.
    d.main->dayTick();
    d.main->dayTick();
    EXPECT_EQ(w->grdProducts->item(0, 2)->text(), "made on day 2");
    // The check is at least one notice, since other notices may come on the same days; only the
    // newest, row 0, is compared.
    ASSERT_GE(w->lstNotices->count(), 1);
    EXPECT_EQ(w->lstNotices->item(0)->text(), "Day 2: Empire Builder is finished.");
    // The notice must reach two places: the window's list and the lblNews label in the main
    // window's staNews status bar, which must also be visible.
    auto* news = d.main->findChild<QStatusBar*>("staNews");
    ASSERT_NE(news, nullptr);
    EXPECT_TRUE(news->isVisible());
    EXPECT_EQ(d.main->lblNews->text(), "Day 2: Empire Builder is finished.");
}

TEST(FrmProducts, KeepsTheLastTwentyNoticesLatestFirst) {
    test::Desk d;
    // 25 notices are added through the session before the Products window exists, so the list is
    // filled from what the session kept rather than from live updates.
    for (int day = 1; day <= 25; ++day) d.t->addNotices(day, {"Notice " + std::to_string(day)});
    d.t->show(WindowId::FrmProducts);
    auto* w = d.t->find<FrmProducts>(WindowId::FrmProducts);
    ASSERT_NE(w, nullptr);
    // Only 20 are kept, newest first: 25 minus 20 leaves days 25 down to 6, so row 0 is day 25 and
    // row 19 is day 6.
    ASSERT_EQ(w->lstNotices->count(), 20);
    EXPECT_EQ(w->lstNotices->item(0)->text(), "Day 25: Notice 25");
    EXPECT_EQ(w->lstNotices->item(19)->text(), "Day 6: Notice 6");
}

// Picture buttons are QLabels, so the main window gives them StrongFocus, a tooltip and an
// accessible name to be reachable and readable without a mouse. The first one is checked by name,
// and the rest through pictureButtons.
TEST(FrmMainGame, PictureButtonsByKeyboard) {
    test::Desk d;
    QApplication::setActiveWindow(d.main);
    auto* first = d.main->findChild<QLabel*>("Image1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(first->toolTip().isEmpty());
    EXPECT_EQ(first->accessibleName(), "Hire Programmer");
    for (const auto& b : d.main->pictureButtons()) {
        // The objectName is streamed on failure so the failing picture can be identified.
        EXPECT_FALSE(b.picture->toolTip().isEmpty()) << b.picture->objectName().toStdString();
        EXPECT_FALSE(b.picture->accessibleName().isEmpty()) << b.picture->objectName().toStdString();
    }

    first->setFocus();
    // Space on the focused first picture must open the Hire Programmer window.
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_NE(d.t->find(WindowId::FrmHireProgrammer), nullptr);

    // The arrow keys go on to the next button, Enter presses it.
    QTest::keyClick(first, Qt::Key_Down);
    // Focus is read from the application, not from first, because the Down key should have moved
    // it to Image2.
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName(), "Image2");
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_NE(d.t->find(WindowId::FrmHireMarketing), nullptr);
}

TEST(FrmMainGame, EveryMenuHasMnemonicsNoTwoAlikeAndTheTextsReadTheSame) {
    test::Desk d;
    // check takes the actions of one menu level and requires each enabled, non-separator action to
    // have an '&' mnemonic with a letter no other action in that level shares.
    const auto check = [](const QList<QAction*>& actions, const char* where) {
        std::set<QChar> letters;
        for (QAction* a : actions) {
            // Separators and disabled actions cannot be chosen by key, so they take no part in the
            // uniqueness check.
            if (a->isSeparator() || !a->isEnabled()) continue;
            const QString text = a->text();
            // The first '&' marks the mnemonic. The letter after it is lowercased so that 'F' and
            // 'f' count as one key, and set::insert returning false reveals a duplicate.
            const qsizetype mark = text.indexOf('&');
            ASSERT_GE(mark, 0) << where << ": " << text.toStdString();
            // This guards the text[mark + 1] read when '&' is the last character.
            ASSERT_LT(mark + 1, text.size());
            EXPECT_TRUE(letters.insert(text[mark + 1].toLower()).second)
                << where << ": " << text.toStdString() << " shares its key";
        }
    };
    check(d.main->menuBar()->actions(), "menu bar");
    // Every QMenu below the menu bar is checked on its own, since mnemonics only have to differ
    // within one menu.
    for (QMenu* menu : d.main->menuBar()->findChildren<QMenu*>())
        check(menu->actions(), qPrintable(menu->title()));
    // remove('&') compares the text as the player reads it, without the mnemonic marker.
    EXPECT_EQ(d.main->findChild<QAction*>("mnuFile")->text().remove('&'), "File");
    EXPECT_EQ(d.main->findChild<QAction*>("mnuHireArtDesigners")->text().remove('&'), "Hire Art Desginers");
    EXPECT_EQ(d.main->findChild<QAction*>("mnuProducts")->shortcut(), QKeySequence(Qt::Key_F2));
}
