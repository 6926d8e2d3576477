#include "core/history_windows.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/history.h"
#include "platform/form_parts.h"
#include "platform/line_chart.h"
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
const QList<LineLook> kMoneyLines{
    {"Your cash (solid)", QColor(0x40, 0xe0, 0x40), Qt::SolidLine, 2},
    // Wide dashes under the thin dots: where the competitors' values meet, the
    // dots show inside the dashes.
    {"SofttDisc (dashes)", QColor(0xff, 0x70, 0x50), Qt::DashLine, 5},
    {"Zudodez Erer (dots)", QColor(0x70, 0xc0, 0xff), Qt::DotLine, 2},
};
const QList<LineLook> kSharePriceLines{{"Share price", QColor(0xff, 0xd2, 0x4a), Qt::SolidLine, 2}};

// A whole number of days between the marks along the bottom (1, 2 or 5 times
// a power of ten), so no two marks carry the same day.
double dayStep(double span) {
    const double rough = std::max(1.0, span / kDayTicks);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

// From the first day drawn to the last, marked at whole days only.
void setDayRange(LineChart& chart, double first, double last) {
    const double low = std::floor(first);
    const double high = std::max(std::ceil(last), low + 1);
    chart.setDays(low, high, dayStep(high - low));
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

// Money at round amounts labelled in the game's money format.
void setMoneyRange(LineChart& chart, double low, double high) {
    if (high <= low) high = low + 1;
    const double step = roundStep(high - low);
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    ValueMarks marks;
    for (int i = 0; i <= 2 * kMoneyTicks; ++i) {  // a bounded count, whatever the rounding
        const double at = low + i * step;
        if (at > high + step / 2) break;
        marks.append({qs(moneyText(at)), at});
    }
    chart.setValues(low, high, marks);
}

// The buckets the chart's lines are thinned to, from the plot's width.
std::size_t bucketsFor(const LineChart& chart) {
    return static_cast<std::size_t>(std::max(kMinBuckets, chart.plotWidth() / kPixelsPerBucket));
}

// Puts the points on a line; when the line has only grown since it was
// drawn, the new points are added to those it holds.
void draw(LineChart& chart, int line, const std::vector<LinePoint>& points, bool grown) {
    QList<QPointF> list;
    for (std::size_t i = grown ? static_cast<std::size_t>(chart.pointCount(line)) : 0; i < points.size(); ++i)
        list.append({points[i].day, points[i].value});
    if (grown)
        chart.appendPoints(line, list);
    else
        chart.setPoints(line, list);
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
void fitMoneyChart(LineChart& chart, const DayHistory& days,
                   std::initializer_list<const std::vector<LinePoint>*> lines) {
    double low = 0, high = 0;
    for (const auto* line : lines) widenRange(*line, low, high);
    setDayRange(chart, days.empty() ? 0 : days.front().day, days.empty() ? 1 : days.back().day);
    setMoneyRange(chart, low, high);
}

// The days the company has been public, from its lowest price to its highest.
void fitPriceChart(LineChart& chart, const std::vector<LinePoint>& price) {
    double low = price.front().value, high = low;
    widenRange(price, low, high);
    setDayRange(chart, price.front().day, price.back().day);
    setMoneyRange(chart, low, high);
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
    lblNothingYet->setWordWrap(true);
    layout->addWidget(lblNothingYet);

    QString why;
    money_ = makeLineChart(this, "chtMoney", "Cash and the competitors' worth", kMoneyLines, &why);
    if (money_)
        sharePrice_ = makeLineChart(this, "chtSharePrice", "Your share price", kSharePriceLines, &why);
    if (money_ && sharePrice_) {
        chtMoney = money_->view();
        chtSharePrice = sharePrice_->view();
        layout->addWidget(chtMoney);
        layout->addWidget(chtSharePrice);
        // A new day is drawn as soon as it has passed.
        connect(&session_, &Session::dayPassed, this, &FrmHistory::refresh);
    } else {
        lblNothingYet->setText("The charts cannot be drawn: the game's charts library did not load.");
        lblNothingYet->setToolTip(why);
    }

    // The window has no buttons: Esc closes it.
    setEscapeButton(this, nullptr);

    resize(640, 420);  // the charts take more room, once they show
    refresh();
}

FrmHistory::~FrmHistory() = default;

void FrmHistory::refresh() {
    if (!money_ || !sharePrice_) return;
    const DayHistory& days = session_.state().history;
    const std::size_t buckets = bucketsFor(*money_);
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
    if (!grown) {
        for (const int line : {kCashLine, kSofttDiscLine, kFreinerLine}) money_->setPoints(line, {});
        sharePrice_->setPoints(0, {});
    }
    fitMoneyChart(*money_, days, {&cash, &softtDisc, &freiner});
    if (!price.empty()) fitPriceChart(*sharePrice_, price);
    draw(*money_, kCashLine, cash, grown);
    draw(*money_, kSofttDiscLine, softtDisc, grown);
    draw(*money_, kFreinerLine, freiner, grown);
    draw(*sharePrice_, 0, price, grown);
    daysDrawnWhole_ = days.size() <= buckets ? std::optional(days.size()) : std::nullopt;

    // A line needs two days; until then the window says so instead.
    const bool drawn = days.size() >= 2;
    lblNothingYet->setVisible(!drawn);
    chtMoney->setVisible(drawn);
    chtSharePrice->setVisible(!price.empty());
}

}  // namespace quarnel
