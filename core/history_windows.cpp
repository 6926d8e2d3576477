#include "core/history_windows.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

constexpr int kMoneyTicks = 5;

QLineSeries* series(QChart* chart, const QString& name) {
    auto* s = new QLineSeries(chart);
    s->setName(name);
    chart->addSeries(s);
    return s;
}

QChartView* chartView(QWidget* parent, const char* name, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(520, 260);
    return view;
}

// Days along the bottom, from the first day recorded to the last.
void setDayAxis(QChart* chart, double first, double last) {
    auto* days = new QValueAxis(chart);
    days->setTitleText("Day");
    days->setLabelFormat("%d");
    days->setRange(first, std::max(last, first + 1));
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
    auto* layout = new QVBoxLayout(this);

    chtMoney = chartView(this, "chtMoney", "Cash and the competitors' worth");
    cashSeries = series(chtMoney->chart(), "Your cash");
    softtDiscSeries = series(chtMoney->chart(), "SofttDisc");
    freinerSeries = series(chtMoney->chart(), "Zudodez Erer");
    layout->addWidget(chtMoney);

    chtSharePrice = chartView(this, "chtSharePrice", "Your share price");
    sharePriceSeries = series(chtSharePrice->chart(), "Share price");
    layout->addWidget(chtSharePrice);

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
