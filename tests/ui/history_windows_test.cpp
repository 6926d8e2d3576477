// The Company History chart as the player sees it: dark like the game's other
// windows, lines that stay apart where their values meet, and days marked
// once each.
#include "core/history_windows.h"

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSet>
#include <QTemporaryDir>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/form_parts.h"
#include "platform/line_chart.h"
#include "state/numbers.h"
#include "support/history_charts.h"
#include "support/ui_session.h"

using namespace quarnel;

namespace {

void addDay(GameState& s, double day, double cash, double softtDisc, double freiner) {
    s.history.push_back({day, cash, softtDisc, freiner, Maybe()});
}

QValueAxis* dayAxis(QChartView* view) {
    const QList<QAbstractAxis*> axes = view->chart()->axes(Qt::Horizontal);
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.front()) : nullptr;
}

// The labels the day axis shows, one per mark, as its "%d" format writes them.
QStringList dayLabels(const QValueAxis* axis) {
    QStringList labels;
    if (axis->tickType() != QValueAxis::TicksDynamic || axis->tickInterval() <= 0) return labels;
    for (double at = axis->tickAnchor(); at <= axis->max() + 1e-9; at += axis->tickInterval())
        if (at >= axis->min() - 1e-9) labels << QString::number(static_cast<int>(at));
    return labels;
}

bool sameLook(const QPen& a, const QPen& b) {
    return a.style() == b.style() && a.width() == b.width();
}

}  // namespace

TEST(FrmHistory, SaysThereIsNothingToDrawUntilTwoDaysHavePassed) {
    test::TestSession t;
    auto* h = t->show<FrmHistory>(WindowId::FrmHistory);
    const test::HistoryCharts c = test::chartsOf(h);
    ASSERT_NE(h, nullptr);
    QCoreApplication::processEvents();
    ASSERT_NE(h->lblNothingYet, nullptr);
    EXPECT_TRUE(h->lblNothingYet->isVisible());
    EXPECT_FALSE(h->lblNothingYet->text().isEmpty());
    EXPECT_FALSE(c.money->isVisible());

    addDay(t.state(), 1, 100000, 110000, 110000);
    t->announceDay();
    EXPECT_TRUE(h->lblNothingYet->isVisible());
    EXPECT_FALSE(c.money->isVisible());

    addDay(t.state(), 2, 99000, 112000, 111000);
    t->announceDay();
    EXPECT_FALSE(h->lblNothingYet->isVisible());
    EXPECT_TRUE(c.money->isVisible());
    EXPECT_EQ(c.cash->count(), 2);
}

// A game installed without its charts library still opens the window, which
// says why it draws nothing.
TEST(FrmHistory, WithoutItsChartsLibraryItSaysWhyItDrawsNothing) {
    struct UsualLibrary {
        ~UsualLibrary() { setChartsLibraryPath(QUARNEL_CHARTS_PATH); }
    } restore;
    const QTemporaryDir empty;
    setChartsLibraryPath(empty.filePath("libquarnel_charts.so"));
    test::TestSession t;
    addDay(t.state(), 1, 100000, 110000, 110000);
    addDay(t.state(), 2, 101000, 111000, 111000);
    auto* h = t->show<FrmHistory>(WindowId::FrmHistory);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->chtMoney, nullptr);
    EXPECT_EQ(h->chtSharePrice, nullptr);
    EXPECT_TRUE(h->lblNothingYet->isVisible());
    EXPECT_TRUE(h->lblNothingYet->text().contains("charts library"));
    EXPECT_TRUE(h->lblNothingYet->toolTip().contains("libquarnel_charts.so"));
    addDay(t.state(), 3, 102000, 112000, 112000);
    t->announceDay();
    EXPECT_TRUE(h->lblNothingYet->isVisible());
}

TEST(FrmHistory, IsDarkWithLightText) {
    test::TestSession t;
    addDay(t.state(), 1, 100000, 110000, 110000);
    addDay(t.state(), 2, 101000, 111000, 111000);
    auto* h = t->show<FrmHistory>(WindowId::FrmHistory);
    const test::HistoryCharts c = test::chartsOf(h);
    EXPECT_EQ(h->palette().color(QPalette::Window), QColor(Qt::black));
    for (QChartView* view : {c.money, c.price}) {
        SCOPED_TRACE(view->objectName().toStdString());
        const QChart* chart = view->chart();
        EXPECT_LT(chart->backgroundBrush().color().lightness(), 40);
        EXPECT_GT(chart->titleBrush().color().lightness(), 180);
        EXPECT_GT(chart->legend()->labelColor().lightness(), 180);
    }
    for (QAbstractAxis* axis : c.money->chart()->axes()) {
        EXPECT_GT(axis->labelsBrush().color().lightness(), 150);
        EXPECT_GT(axis->titleBrush().color().lightness(), 150);
    }
}

TEST(FrmHistory, TheCompetitorsLinesStayApartWhereTheirValuesMeet) {
    test::TestSession t;
    // Both competitors at the same totals every day.
    for (int day = 1; day <= 5; ++day) addDay(t.state(), day, 100000 + day, 120000, 120000);
    auto* h = t->show<FrmHistory>(WindowId::FrmHistory);
    const test::HistoryCharts c = test::chartsOf(h);
    ASSERT_EQ(c.softtDisc->points(), c.freiner->points());

    const QPen cash = c.cash->pen();
    const QPen softtDisc = c.softtDisc->pen();
    const QPen freiner = c.freiner->pen();
    EXPECT_FALSE(sameLook(cash, softtDisc));
    EXPECT_FALSE(sameLook(cash, freiner));
    EXPECT_FALSE(sameLook(softtDisc, freiner));
    // The wide line lies under the thin one, so both show where they meet.
    EXPECT_NE(softtDisc.style(), freiner.style());
    EXPECT_GT(softtDisc.width(), freiner.width());
    const QList<QAbstractSeries*> order = c.money->chart()->series();
    EXPECT_LT(order.indexOf(c.softtDisc), order.indexOf(c.freiner));

    // The legend says which line is which, by its look as well as its name.
    QSet<QString> names;
    for (const QLegendMarker* marker : c.money->chart()->legend()->markers()) names << marker->label();
    EXPECT_EQ(names.size(), 3);
    EXPECT_TRUE(c.softtDisc->name().startsWith("SofttDisc"));
    EXPECT_TRUE(c.softtDisc->name().contains("dashes"));
    EXPECT_TRUE(c.freiner->name().startsWith("Zudodez Erer"));
    EXPECT_TRUE(c.freiner->name().contains("dots"));
    EXPECT_TRUE(c.cash->name().contains("solid"));
    EXPECT_TRUE(names.contains(c.softtDisc->name()));
    EXPECT_EQ(c.money->chart()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
}

TEST(FrmHistory, TheDaysAreMarkedOnceEachFromTheFirstDaysOn) {
    for (const int days : {2, 3, 4, 7, 30, 365, 1095}) {
        SCOPED_TRACE(days);
        test::TestSession t;
        for (int day = 1; day <= days; ++day) addDay(t.state(), day, 100000, 110000, 105000);
        auto* h = t->show<FrmHistory>(WindowId::FrmHistory);
        const test::HistoryCharts c = test::chartsOf(h);
        QValueAxis* axis = dayAxis(c.money);
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->min(), 1);
        EXPECT_EQ(axis->max(), days);
        const QStringList labels = dayLabels(axis);
        ASSERT_GE(labels.size(), 2);
        EXPECT_LE(labels.size(), 8);
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size())
            << labels.join(' ').toStdString();
        EXPECT_EQ(labels.front(), "1");
        // Whole days between marks.
        EXPECT_EQ(axis->tickInterval(), std::floor(axis->tickInterval()));
        EXPECT_EQ(axis->minorTickCount(), 0);
        h->close();
    }
}

// A long game's lines keep at most two points a pixel of the plot, and a one-day
// spike up or down still shows on the line and within the money axis.
TEST(FrmHistory, ALongGameIsThinnedToThePlotsWidthWithItsSpikesKept) {
    test::TestSession t;
    constexpr double kUp = 6123, kDown = 3210;
    for (int day = 1; day <= 10000; ++day) {
        const double spike = day == kUp ? 5e6 : day == kDown ? -5e6 : 0;
        addDay(t.state(), day, 100000 + 20 * day + spike, 110000 + day, 105000);
    }
    auto* h = t->show<FrmHistory>(WindowId::FrmHistory);
    const test::HistoryCharts c = test::chartsOf(h);
    QCoreApplication::processEvents();
    // The first day drawn at the window's size may move the axes a little
    // (their labels take their room); the next is drawn at the width they leave.
    for (const double day : {10001, 10002}) {
        addDay(t.state(), day, 300000, 120001, 105000);
        t->announceDay();
        QCoreApplication::processEvents();
    }

    const double width = c.money->chart()->plotArea().width();
    ASSERT_GT(width, 100);
    for (const QLineSeries* line : {c.cash, c.softtDisc, c.freiner}) {
        SCOPED_TRACE(line->name().toStdString());
        EXPECT_LE(line->count(), 2 * std::max(200.0, width));
        EXPECT_EQ(line->at(0).x(), 1);
        EXPECT_EQ(line->at(line->count() - 1).x(), 10002);
    }
    const QList<QPointF> cash = c.cash->points();
    EXPECT_EQ(cash.front(), QPointF(1, 100020));
    EXPECT_TRUE(cash.contains(QPointF(kUp, 100000 + 20 * kUp + 5e6)));
    EXPECT_TRUE(cash.contains(QPointF(kDown, 100000 + 20 * kDown - 5e6)));

    const QList<QAbstractAxis*> money = c.money->chart()->axes(Qt::Vertical);
    ASSERT_EQ(money.size(), 1);
    EXPECT_LE(qobject_cast<QCategoryAxis*>(money.front())->min(), 100000 + 20 * kDown - 5e6);
    EXPECT_GE(qobject_cast<QCategoryAxis*>(money.front())->max(), 100000 + 20 * kUp + 5e6);
    EXPECT_EQ(dayAxis(c.money)->max(), 10002);
}

// While the game is short every day is a point of its own, the share price
// from the day the company went public, and a new day adds its points to the
// lines rather than drawing them afresh.
TEST(FrmHistory, AShortGameDrawsEveryDayAndANewDayAddsItsPoints) {
    test::TestSession t;
    addDay(t.state(), 1, 100000, 110000, 105000);
    auto* h = t->show<FrmHistory>(WindowId::FrmHistory);
    const test::HistoryCharts c = test::chartsOf(h);
    QCoreApplication::processEvents();
    int redrawn = 0;
    for (const QLineSeries* line : {c.cash, c.softtDisc, c.freiner, c.sharePrice})
        QObject::connect(line, &QXYSeries::pointsReplaced, [&] { ++redrawn; });

    QList<QPointF> cash, price;
    cash << QPointF(1, 100000);
    for (int day = 2; day <= 40; ++day) {
        DayRecord record{static_cast<double>(day), 100000.0 + 37 * (day % 7), 110000.0 + day, 105000.0 - day,
                         Maybe()};
        if (day >= 25) record.sharePrice = 10 + day % 3;
        t.state().history.push_back(record);
        cash << QPointF(day, t.state().history.back().cash);
        if (day >= 25) price << QPointF(day, t.state().history.back().sharePrice.num());
        t->announceDay();
        ASSERT_EQ(c.cash->points(), cash) << "day " << day;
        ASSERT_EQ(c.sharePrice->points(), price) << "day " << day;
        ASSERT_EQ(c.freiner->count(), day);
        EXPECT_EQ(c.price->isVisible(), day >= 25);
    }
    EXPECT_EQ(redrawn, 0);
}

// The money up the side reaches the highest value drawn, marked at round
// amounts in the game's money format; the same axis is marked afresh as the
// values grow.
TEST(FrmHistory, TheMoneyAxisIsRemarkedAsTheValuesGrow) {
    test::TestSession t;
    for (int day = 1; day <= 5; ++day) addDay(t.state(), day, 100000, 110000, 105000);
    auto* h = t->show<FrmHistory>(WindowId::FrmHistory);
    const test::HistoryCharts c = test::chartsOf(h);
    const auto moneyAxis = [&] {
        const QList<QAbstractAxis*> axes = c.money->chart()->axes(Qt::Vertical);
        return axes.size() == 1 ? qobject_cast<QCategoryAxis*>(axes.front()) : nullptr;
    };
    QCategoryAxis* const first = moneyAxis();
    ASSERT_NE(first, nullptr);

    for (const double cash : {2345678.0, 90000.0, 71234567.0}) {
        SCOPED_TRACE(cash);
        addDay(t.state(), static_cast<double>(t.state().history.size() + 1), cash, 110000, 105000);
        t->announceDay();
        QCategoryAxis* money = moneyAxis();
        ASSERT_EQ(money, first);
        EXPECT_EQ(money->min(), 0);
        EXPECT_GE(money->max(), std::max(cash, 2345678.0));
        const QStringList labels = money->categoriesLabels();
        ASSERT_GE(labels.size(), 2);
        EXPECT_LE(labels.size(), 11);
        EXPECT_EQ(money->endValue(labels.front()), money->min());
        EXPECT_EQ(money->endValue(labels.back()), money->max());
        for (const QString& label : labels) EXPECT_EQ(label, qs(moneyText(money->endValue(label))));
    }
}
