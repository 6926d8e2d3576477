#pragma once

// Line charts over the days, drawn by the game's charts library. The library
// (and Qt's charts with it) is loaded the first time a chart is made, so a
// game that never opens a chart never loads it.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <memory>
#include <utility>

class QWidget;

namespace quarnel {

// How a line is drawn, and its name in the legend.
struct LineLook {
    QString name;
    QColor colour;
    Qt::PenStyle style = Qt::SolidLine;
    int width = 2;
};

// The marks up the side: each label at its value.
using ValueMarks = QList<std::pair<QString, double>>;

// One chart: black with light text, the days along the bottom, the values up
// the side, a legend below. Its view belongs to the parent widget it was made
// in; the chart object only draws into it.
class LineChart {
public:
    virtual ~LineChart() = default;

    virtual QWidget* view() = 0;
    // The plot's width in pixels, 0 before the chart is laid out.
    virtual double plotWidth() const = 0;

    virtual qsizetype pointCount(int line) const = 0;
    virtual void setPoints(int line, const QList<QPointF>& points) = 0;
    virtual void appendPoints(int line, const QList<QPointF>& points) = 0;

    // Days from first to last, marked every step days from the first.
    virtual void setDays(double first, double last, double step) = 0;
    // Values from low to high, marked as given; the marks are laid out afresh
    // only when they change.
    virtual void setValues(double low, double high, const ValueMarks& marks) = 0;
};

// The charts library's one entry point.
using MakeLineChart = LineChart* (*)(QWidget* parent, const QString& objectName, const QString& title,
                                     const QList<LineLook>& lines);
inline constexpr char kMakeLineChartSymbol[] = "quarnelMakeLineChart";

// A chart with the given lines, in that order (a later line is drawn over an
// earlier one); nothing, with the reason in *why, when the charts library
// cannot be loaded.
std::unique_ptr<LineChart> makeLineChart(QWidget* parent, const QString& objectName, const QString& title,
                                         const QList<LineLook>& lines, QString* why);

// Where the charts library is looked for first; tests and benchmarks point it
// at the one they were built with. Otherwise it is looked for beside the
// program and in the game's library folder. The next chart made looks again.
void setChartsLibraryPath(const QString& path);

}  // namespace quarnel
