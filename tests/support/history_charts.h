#pragma once

// The Company History window's charts as Qt's charts draw them.

#include <QChart>
#include <QChartView>
#include <QLineSeries>

#include "core/history_windows.h"

namespace quarnel::test {

struct HistoryCharts {
    QChartView* money = nullptr;
    QChartView* price = nullptr;
    QLineSeries* cash = nullptr;
    QLineSeries* softtDisc = nullptr;
    QLineSeries* freiner = nullptr;
    QLineSeries* sharePrice = nullptr;
};

inline QLineSeries* lineOf(const QChartView* view, int line) {
    const QList<QAbstractSeries*> lines = view ? view->chart()->series() : QList<QAbstractSeries*>();
    return line < lines.size() ? qobject_cast<QLineSeries*>(lines[line]) : nullptr;
}

// Every part is there once the charts library has loaded.
inline HistoryCharts chartsOf(const FrmHistory* window) {
    HistoryCharts c;
    c.money = qobject_cast<QChartView*>(window->chtMoney);
    c.price = qobject_cast<QChartView*>(window->chtSharePrice);
    c.cash = lineOf(c.money, FrmHistory::kCashLine);
    c.softtDisc = lineOf(c.money, FrmHistory::kSofttDiscLine);
    c.freiner = lineOf(c.money, FrmHistory::kFreinerLine);
    c.sharePrice = lineOf(c.price, 0);
    return c;
}

}  // namespace quarnel::test
