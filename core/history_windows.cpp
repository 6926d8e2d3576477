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

#include "platform/form_parts.h"
#include "platform/session.h"
#include "platform/window_look.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

constexpr int kMoneyTicks = 5;
constexpr int kDayTicks = 6;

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

// Days along the bottom, from the first day recorded to the last, marked at
// whole days only.
void setDayAxis(QChart* chart, double first, double last) {
    auto* days = new QValueAxis(chart);
    days->setTitleText("Day");
    days->setLabelFormat("%d");
    const double low = std::floor(first);
    const double high = std::max(std::ceil(last), low + 1);
    days->setRange(low, high);
    days->setTickType(QValueAxis::TicksDynamic);
    days->setTickAnchor(low);
    days->setTickInterval(dayStep(high - low));
    days->setMinorTickCount(0);
    chart->addAxis(days, Qt::AlignBottom);
    for (auto* s : chart->series()) s->attachAxis(days);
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

// Money up the side, at round amounts labelled in the game's money format.
void setMoneyAxis(QChart* chart, double low, double high) {
    if (high <= low) high = low + 1;
    const double step = roundStep(high - low);
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    auto* money = new QCategoryAxis(chart);
    money->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    money->setRange(low, high);
    money->setStartValue(low);
    for (int i = 0; i <= 2 * kMoneyTicks; ++i) {  // a bounded count, whatever the rounding
        const double at = low + i * step;
        if (at > high + step / 2) break;
        money->append(qs(moneyText(at)), at);
    }
    chart->addAxis(money, Qt::AlignLeft);
    for (auto* s : chart->series()) s->attachAxis(money);
}

void clearAxes(QChart* chart) {
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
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
    layout->addWidget(chtMoney);

    chtSharePrice = chartView(this, "chtSharePrice", "Your share price");
    sharePriceSeries = series(chtSharePrice->chart(), kSharePriceLine);
    layout->addWidget(chtSharePrice);

    // The window has no buttons: Esc closes it.
    setEscapeButton(this, nullptr);

    resize(640, 420);  // the charts take more room, once they show

    // A new day is drawn as soon as it has passed.
    connect(&session_, &Session::dayPassed, this, &FrmHistory::refresh);
    refresh();
}

void FrmHistory::refresh() {
    const std::vector<DayRecord>& days = session_.state().history;
    QList<QPointF> cash, softtDisc, freiner, price;
    double low = 0, high = 0;
    for (const DayRecord& d : days) {
        cash.append({d.day, d.cash});
        softtDisc.append({d.day, d.softtDisc});
        freiner.append({d.day, d.freiner});
        if (!d.sharePrice.empty()) price.append({d.day, d.sharePrice.num()});
        low = std::min({low, d.cash, d.softtDisc, d.freiner});
        high = std::max({high, d.cash, d.softtDisc, d.freiner});
    }
    cashSeries->replace(cash);
    softtDiscSeries->replace(softtDisc);
    freinerSeries->replace(freiner);
    sharePriceSeries->replace(price);

    // A line needs two days; until then the window says so instead.
    const bool drawn = days.size() >= 2;
    lblNothingYet->setVisible(!drawn);
    chtMoney->setVisible(drawn);

    const double first = days.empty() ? 0 : days.front().day;
    const double last = days.empty() ? 1 : days.back().day;
    clearAxes(chtMoney->chart());
    setDayAxis(chtMoney->chart(), first, last);
    setMoneyAxis(chtMoney->chart(), low, high);

    chtSharePrice->setVisible(!price.isEmpty());
    if (price.isEmpty()) return;
    double priceLow = price.front().y(), priceHigh = priceLow;
    for (const QPointF& p : price) {
        priceLow = std::min(priceLow, p.y());
        priceHigh = std::max(priceHigh, p.y());
    }
    clearAxes(chtSharePrice->chart());
    setDayAxis(chtSharePrice->chart(), price.front().x(), price.back().x());
    setMoneyAxis(chtSharePrice->chart(), priceLow, priceHigh);
}

}  // namespace quarnel
