/*
 * Checks the statistics window, which lists the player's cash and each rival's value beside the
 * share prices and refreshes on its own timer. A helper fills the game state with fixed rival
 * figures. The session's scripted random source decides how many shares are drawn, so the list
 * lines can be predicted. Tests fire the timer's timeout directly instead of waiting, close the
 * window through OK, and check that a long company name is cut to fit the fixed width.
 */
#include "market/stats_windows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/name_label.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;

namespace {

// Reads every row of the list in order, so a whole list can be compared in one check.
QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Sets the player's name and cash, and each rival's value and share price. The player's own share
// prices are left as the session has them.
void competitors(GameState& s) {
    s.options.companyName = "Tarnwick";
    s.cash.set(234555.95);
    s.softtDiscValue = 260000;
    s.softtDiscStockPrice = 12.5;
    s.freinerValue = 255000;
    s.freinerStockPrice = 3.25;
}

}  // namespace

TEST(FrmGetStats, ControlsAndFiguresOnOpening) {
    test::TestSession t;
    competitors(t.state());
    // Two draws near 1 give 9,999 shares each. Each rival line is its value plus shares times
    // price: 260,000 + 9,999 × 12.50 = 384,987.50, and 255,000 + 9,999 × 3.25 = 287,496.75.
    t.random->then(0.99999).then(0.99999);
    auto* w = t->show<FrmGetStats>(WindowId::FrmGetStats);

    EXPECT_EQ(w->objectName(), "FrmGetStats");
    EXPECT_EQ(w->windowTitle(), "Get Stats");
    for (const char* name :
         {"lblCompName", "lblcompstockprice", "Label3", "lblstockSofttDisc", "Label4", "lblZudodezErer"})
        EXPECT_NE(w->findChild<QLabel*>(name), nullptr) << name;
    EXPECT_EQ(w->findChild<QListWidget*>("List1"), w->List1);
    EXPECT_EQ(w->findChild<QPushButton*>("Command1"), w->Command1);
    EXPECT_EQ(w->findChild<QTimer*>("TmrGetStats"), w->TmrGetStats);
    EXPECT_EQ(w->Command1->text(), "OK");
    EXPECT_EQ(w->Label3->text(), "SofttDisc");
    EXPECT_EQ(w->Label4->text(), "Zudodez Erer");

    EXPECT_EQ(w->lblCompName->text(), "Tarnwick");
    // The player's company has no price set in this test, so the label reads Not listed.
    EXPECT_EQ(w->lblcompstockprice->text(), "Not listed");
    EXPECT_EQ(w->lblstockSofttDisc->text(), "$12.50");
    EXPECT_EQ(w->lblZudodezErer->text(), "$3.25");
    // Up to 9,999 shares on opening.
    EXPECT_EQ(listLines(w->List1), (QStringList{"Company Statistics:", "Tarnwick - $234,555.95",
                                                "SofttDisc - $384,987.50", "Zudodez Erer - $287,496.75"}));
}

TEST(FrmGetStats, RefreshesAtTheDayIntervalOfItsOpening) {
    test::TestSession t;
    competitors(t.state());
    t.state().stockPrice = 20;
    // The label shows stockPriceShown, not stockPrice, so 21.5 appears as $21.50.
    t.state().stockPriceShown = 21.5;
    t->clock().setInterval(1000);
    // The window's timer takes the clock's interval once, when the window opens.
    auto* w = t->show<FrmGetStats>(WindowId::FrmGetStats);
    EXPECT_TRUE(w->TmrGetStats->isActive());
    EXPECT_EQ(w->TmrGetStats->interval(), 1000);
    EXPECT_EQ(w->lblcompstockprice->text(), "$21.50");

    // Another speed later does not change the window's interval.
    t->clock().setInterval(200);
    EXPECT_EQ(w->TmrGetStats->interval(), 1000);

    // A refresh clears the list and draws up to 999 shares.
    t.random->then(0.99999).then(0.0);
    t.state().stockPriceShown = 19;
    // Emitting the timer's timeout runs one refresh at once. With draws of 0.99999 and 0.0, the
    // rival lines become 260,000 + 999 × 12.50 = 272,487.50 and 255,000 plus no shares.
    QMetaObject::invokeMethod(w->TmrGetStats, "timeout");
    EXPECT_EQ(w->lblcompstockprice->text(), "$19.00");
    EXPECT_EQ(listLines(w->List1), (QStringList{"Company Statistics:", "Tarnwick - $234,555.95",
                                                "SofttDisc - $272,487.50", "Zudodez Erer - $255,000.00"}));
}

TEST(FrmGetStats, ClosingStopsTheRefresh) {
    test::TestSession t;
    auto* w = t->show<FrmGetStats>(WindowId::FrmGetStats);
    QPointer<QWidget> window = w;
    QPointer<QTimer> timer = w->TmrGetStats;
    w->Command1->click();
    // Right after OK, the timer is either already deleted or stopped; once the window is gone, the
    // timer has gone with it.
    EXPECT_TRUE(timer.isNull() || !timer->isActive());
    EXPECT_TRUE(closedAndGone(window));
    EXPECT_TRUE(timer.isNull());
}

// A long company name keeps the window at its width: cut short with "..." in
// the label and the value list, and whole in their tooltips.
TEST(FrmGetStats, ALongCompanyNameIsCutShortAndShownWholeInItsTooltip) {
    test::TestSession t;
    competitors(t.state());
    const QString name = QString(60, 'W') + " Software Of Zevuvuva Veva";
    t.state().options.companyName = name.toStdString();
    auto* w = t->show<FrmGetStats>(WindowId::FrmGetStats);
    // Letting pending events run applies the layout before any widths are measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), 420);

    const NameLabel* label = w->lblCompName;
    const QString shown = label->shownText();
    EXPECT_EQ(label->text(), name);
    // The shown text ends in a single ellipsis character and is a leading part of the full name,
    // sized to fit the label's width.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(1)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
    EXPECT_EQ(label->toolTip(), name);
    // The prices beside it keep their room.
    EXPECT_EQ(w->lblcompstockprice->text(), "Not listed");
    EXPECT_GE(w->lblcompstockprice->width(),
              w->lblcompstockprice->fontMetrics().horizontalAdvance("Not listed"));
    EXPECT_TRUE(w->rect().contains(w->lblcompstockprice->geometry()));

    // The value list: cut in the middle, so the cash still shows.
    ASSERT_EQ(w->List1->count(), 4);
    const QListWidgetItem* line = w->List1->item(1);
    EXPECT_EQ(line->toolTip(), name + " - $234,555.95");
    EXPECT_EQ(w->List1->textElideMode(), Qt::ElideMiddle);
    EXPECT_LE(w->List1->visualItemRect(line).width(), w->List1->viewport()->width());

    // A short name shows as it is.
    t.state().options.companyName = "Tarnwick";
    // A refresh picks up the new name, and the cut is dropped.
    QMetaObject::invokeMethod(w->TmrGetStats, "timeout");
    EXPECT_EQ(label->text(), "Tarnwick");
    EXPECT_EQ(label->toolTip(), "Tarnwick");
}
