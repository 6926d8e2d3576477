#include "core/history_windows.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/history.h"
#include "platform/form_parts.h"
#include "platform/session.h"
#include "platform/window_look.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

constexpr int kMoneyTicks = 5;
constexpr int kDayTicks = 6;
// The long lines are thinned to a bucket of days every two pixels of the
// plot, each bucket keeping its lowest and highest day: about a point a pixel,
// every spike shown. Drawing costs a few microseconds a point (the pens' dashes
// and round joins), so this keeps a day's drawing short at any length of game.
constexpr double kPixelsPerBucket = 2;
// For a chart not laid out yet.
constexpr double kMinBuckets = 200;

// The lines are told apart by their style and width as well as their colour,
// so two lines on the same values still show both; the legend names the style.
struct LineLook {
    const char* name;
    QColor colour;
    Qt::PenStyle style;
    int width;
};

const LineLook kCashLine{"Your cash (solid)", QColor(0x40, 0xe0, 0x40), Qt::SolidLine, 2};
// Wide dashes under the thin dots: where the competitors' values meet, the
// dots show inside the dashes.
const LineLook kSofttDiscLine{"SofttDisc (dashes)", QColor(0xff, 0x70, 0x50), Qt::DashLine, 5};
const LineLook kFreinerLine{"Zudodez Erer (dots)", QColor(0x70, 0xc0, 0xff), Qt::DotLine, 2};
const LineLook kSharePriceLine{"Share price", QColor(0xff, 0xd2, 0x4a), Qt::SolidLine, 2};

QLineSeries* series(QChart* chart, const LineLook& look) {
    auto* s = new QLineSeries(chart);
    s->setName(look.name);
    chart->addSeries(s);
    // After the theme has given the series its colour.
    QPen pen(look.colour, look.width, look.style, Qt::FlatCap, Qt::RoundJoin);
    s->setPen(pen);
    return s;
}

// Black with light text, like the game's other windows.
QChartView* chartView(QWidget* parent, const char* name, const QString& title) {
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundBrush(Qt::black);
    chart->setBackgroundRoundness(0);
    chart->setTitleBrush(QColor(0xe8, 0xe8, 0xe8));
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(QColor(0xe8, 0xe8, 0xe8));
    // Each legend entry shows a piece of its line, dashes and dots included.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setBackgroundBrush(Qt::black);
    view->setMinimumSize(520, 260);
    return view;
}

// A whole number of days between the marks along the bottom (1, 2 or 5 times
// a power of ten), so no two marks carry the same day.
double dayStep(double span) {
    const double rough = std::max(1.0, span / kDayTicks);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

// Days along the bottom and money up the side, made once for every line of
// the chart; each day only moves them.
FrmHistory::Axes addAxes(QChart* chart) {
    auto* days = new QValueAxis(chart);
    days->setTitleText("Day");
    days->setLabelFormat("%d");
    days->setTickType(QValueAxis::TicksDynamic);
    days->setMinorTickCount(0);
    chart->addAxis(days, Qt::AlignBottom);
    auto* money = new QCategoryAxis(chart);
    money->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(money, Qt::AlignLeft);
    for (auto* s : chart->series()) {
        s->attachAxis(days);
        s->attachAxis(money);
    }
    return {days, money};
}

// From the first day drawn to the last, marked at whole days only.
void setDayRange(QValueAxis* days, double first, double last) {
    const double low = std::floor(first);
    const double high = std::max(std::ceil(last), low + 1);
    days->setRange(low, high);
    days->setTickAnchor(low);
    days->setTickInterval(dayStep(high - low));
}

// A round step (1, 2 or 5 times a power of ten) that cuts the range into at
// most kMoneyTicks parts.
double roundStep(double range) {
    const double rough = range / kMoneyTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

using Marks = QList<std::pair<QString, double>>;

// Whether the axis carries these marks already.
bool hasMarks(QCategoryAxis* money, const Marks& marks) {
    const QStringList labels = money->categoriesLabels();
    if (labels.size() != marks.size()) return false;
    for (qsizetype i = 0; i < labels.size(); ++i)
        if (labels[i] != marks[i].first || money->endValue(labels[i]) != marks[i].second) return false;
    return true;
}

// Money at round amounts labelled in the game's money format; the axis is
// relabelled only when its marks move.
void setMoneyRange(QCategoryAxis* money, double low, double high) {
    if (high <= low) high = low + 1;
    const double step = roundStep(high - low);
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    Marks marks;
    for (int i = 0; i <= 2 * kMoneyTicks; ++i) {  // a bounded count, whatever the rounding
        const double at = low + i * step;
        if (at > high + step / 2) break;
        marks.append({qs(moneyText(at)), at});
    }
    if (money->min() == low && money->max() == high && hasMarks(money, marks)) return;
    for (const QString& label : money->categoriesLabels()) money->remove(label);
    money->setStartValue(low);
    money->setRange(low, high);
    for (const auto& [label, at] : marks) money->append(label, at);
}

// The buckets the chart's lines are thinned to, from the plot's width.
std::size_t bucketsFor(const QChartView* view) {
    return static_cast<std::size_t>(
        std::max(kMinBuckets, view->chart()->plotArea().width() / kPixelsPerBucket));
}

// Puts the points on the series; when the line has only grown since it was
// drawn, the new points are added to those it holds.
void draw(QLineSeries* series, const std::vector<LinePoint>& points, bool grown) {
    QList<QPointF> list;
    for (std::size_t i = grown ? static_cast<std::size_t>(series->count()) : 0; i < points.size(); ++i)
        list.append({points[i].day, points[i].value});
    if (!grown)
        series->replace(list);
    else if (!list.isEmpty())
        series->append(list);
}

void widenRange(const std::vector<LinePoint>& points, double& low, double& high) {
    for (const LinePoint& p : points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
}

// Every day of the history along the bottom, and money from 0 (or the lowest
// value below it) to the highest value. Each bucket of a thinned line keeps its
// lowest and highest day, so the lines drawn reach as far as the whole ones.
void fitMoneyChart(const FrmHistory::Axes& axes, const DayHistory& days,
                   std::initializer_list<const std::vector<LinePoint>*> lines) {
    double low = 0, high = 0;
    for (const auto* line : lines) widenRange(*line, low, high);
    setDayRange(axes.days, days.empty() ? 0 : days.front().day, days.empty() ? 1 : days.back().day);
    setMoneyRange(axes.money, low, high);
}

// The days the company has been public, from its lowest price to its highest.
void fitPriceChart(const FrmHistory::Axes& axes, const std::vector<LinePoint>& price) {
    double low = price.front().value, high = low;
    widenRange(price, low, high);
    setDayRange(axes.days, price.front().day, price.back().day);
    setMoneyRange(axes.money, low, high);
}

}  // namespace

FrmHistory::FrmHistory(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(qs(windowName(WindowId::FrmHistory)));
    setWindowTitle("Company History");
    setWindowFlags(Qt::Window);
    paintBlack(this);
    auto* layout = new QVBoxLayout(this);

    lblNothingYet = textLabel("Nothing to draw yet: the lines begin once the clock has run two days.", this,
                              "lblNothingYet");
    lblNothingYet->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblNothingYet);

    chtMoney = chartView(this, "chtMoney", "Cash and the competitors' worth");
    cashSeries = series(chtMoney->chart(), kCashLine);
    softtDiscSeries = series(chtMoney->chart(), kSofttDiscLine);
    freinerSeries = series(chtMoney->chart(), kFreinerLine);
    moneyAxes_ = addAxes(chtMoney->chart());
    layout->addWidget(chtMoney);

    chtSharePrice = chartView(this, "chtSharePrice", "Your share price");
    sharePriceSeries = series(chtSharePrice->chart(), kSharePriceLine);
    priceAxes_ = addAxes(chtSharePrice->chart());
    layout->addWidget(chtSharePrice);

    // The window has no buttons: Esc closes it.
    setEscapeButton(this, nullptr);

    resize(640, 420);  // the charts take more room, once they show

    // A new day is drawn as soon as it has passed.
    connect(&session_, &Session::dayPassed, this, &FrmHistory::refresh);
    refresh();
}

void FrmHistory::refresh() {
    const DayHistory& days = session_.state().history;
    const std::size_t buckets = bucketsFor(chtMoney);
    // A short history that has gained one day since it was drawn whole gains
    // that day's points; otherwise the lines are drawn afresh, thinned once
    // they are longer than the chart has buckets.
    const bool grown = days.size() <= buckets && daysDrawnWhole_ && *daysDrawnWhole_ + 1 == days.size();
    const std::vector<LinePoint> cash = thinLine(days, HistoryLine::Cash, buckets);
    const std::vector<LinePoint> softtDisc = thinLine(days, HistoryLine::SofttDisc, buckets);
    const std::vector<LinePoint> freiner = thinLine(days, HistoryLine::Freiner, buckets);
    const std::vector<LinePoint> price = thinLine(days, HistoryLine::SharePrice, buckets);
    // Lines drawn afresh are emptied before the axes move, so the old lines
    // are not laid out once more at the new ranges.
    if (!grown)
        for (QLineSeries* line : {cashSeries, softtDiscSeries, freinerSeries, sharePriceSeries})
            line->clear();
    fitMoneyChart(moneyAxes_, days, {&cash, &softtDisc, &freiner});
    if (!price.empty()) fitPriceChart(priceAxes_, price);
    draw(cashSeries, cash, grown);
    draw(softtDiscSeries, softtDisc, grown);
    draw(freinerSeries, freiner, grown);
    draw(sharePriceSeries, price, grown);
    daysDrawnWhole_ = days.size() <= buckets ? std::optional(days.size()) : std::nullopt;

    // A line needs two days; until then the window says so instead.
    const bool drawn = days.size() >= 2;
    lblNothingYet->setVisible(!drawn);
    chtMoney->setVisible(drawn);
    chtSharePrice->setVisible(!price.empty());
}

}  // namespace quarnel
