/*
 * Checks the release-date window: it lists each named product slot in slot order with its done
 * day, and its OK button closes and deletes it while it can still be reopened by name.
 */
#include "products/release_dates_windows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "support/ui_session.h"

using namespace quarnel;

TEST(FrmReleaseDate, ListsEachProductInSlotOrderAndOkCloses) {
    test::TestSession t;
    GameState& s = t.state();
    s.currentDay = 45;
    s.projName[0] = "Alpha";
    s.projDoneDay[0] = 45;
    s.projName[1] = "Beta";
    s.projDoneDay[1] = 60;
    s.projName[4] = "Gamma";  // distributed

    auto* w = t->show<FrmReleaseDate>(WindowId::FrmReleaseDate);
    EXPECT_EQ(w->objectName(), "FrmReleaseDate");
    EXPECT_EQ(w->windowTitle(), "Find The Release Date");
    auto* list = w->findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Alpha has been made on 45");
    EXPECT_EQ(list->item(1)->text(), "Beta will be made on 60");
    // Gamma's slot has no done day set, so its line ends right after "on ".
    EXPECT_EQ(list->item(2)->text(), "Gamma will be made on ");

    auto* ok = w->findChild<QPushButton*>("Command1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    QPointer<QWidget> window = w;
    ok->click();
    // Closing deletes the window later; flushing DeferredDelete is what makes the QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(openWindowByName(*t, "FrmReleaseDate"));
}
