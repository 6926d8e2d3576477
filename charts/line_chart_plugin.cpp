// The game's charts library: line charts drawn with Qt's charts, loaded by
// the game the first time it shows a chart (platform/line_chart.h).

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <type_traits>
#include <vector>

#include "platform/line_chart.h"

namespace quarnel {

namespace {

// The light grey used for the chart's title and legend labels against the black background.
const QColor kLightText(0xe8, 0xe8, 0xe8);

// Black with light text, like the game's other windows.
QChartView* darkChartView(QWidget* parent, const QString& objectName, const QString& title) {
    auto* chart = new QChart;
    // The theme goes first because it picks its own colours; the background and text colours set
    // after it replace what it chose.
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundBrush(Qt::black);
    chart->setBackgroundRoundness(0);
    chart->setTitleBrush(kLightText);
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(kLightText);
    // Each legend entry shows a piece of its line, dashes and dots included.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // The view takes the chart and is parented to the given widget, so both go with that widget.
    auto* view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setBackgroundBrush(Qt::black);
    view->setMinimumSize(520, 260);
    return view;
}

QLineSeries* addLine(QChart* chart, const LineLook& look) {
    auto* line = new QLineSeries(chart);
    line->setName(look.name);
    chart->addSeries(line);
    // After the theme has given the series its colour.
    line->setPen(QPen(look.colour, look.width, look.style, Qt::FlatCap, Qt::RoundJoin));
    return line;
}

// Whether the axis carries these marks already.
bool hasMarks(QCategoryAxis* axis, const ValueMarks& marks) {
    // Compares label by label, in order, both the text and the value where that category ends; a
    // different count or order counts as different, and setValues then rebuilds the axis.
    const QStringList labels = axis->categoriesLabels();
    if (labels.size() != marks.size()) return false;
    for (qsizetype i = 0; i < labels.size(); ++i)
        if (labels[i] != marks[i].first || axis->endValue(labels[i]) != marks[i].second) return false;
    return true;
}

class QtLineChart : public LineChart {
public:
    // Every line is added before addAxes, which attaches each existing line to both axes.
    QtLineChart(QWidget* parent, const QString& objectName, const QString& title,
                const QList<LineLook>& lines)
        : view_(darkChartView(parent, objectName, title)) {
        QChart* chart = view_->chart();
        for (const LineLook& look : lines) lines_.push_back(addLine(chart, look));
        addAxes(chart);
    }

    QWidget* view() override { return view_; }
    // The plot area depends on the view's current layout and size, so this can change when the
    // view is resized.
    double plotWidth() const override { return view_->chart()->plotArea().width(); }

    // `line` is the position in the looks given at construction; at() throws std::out_of_range for
    // a number outside them.
    qsizetype pointCount(int line) const override { return lines_.at(line)->count(); }
    void setPoints(int line, const QList<QPointF>& points) override { lines_.at(line)->replace(points); }
    void appendPoints(int line, const QList<QPointF>& points) override {
        // An empty list is skipped, so the series is left untouched.
        if (!points.isEmpty()) lines_.at(line)->append(points);
    }

    void setDays(double first, double last, double step) override {
        days_->setRange(first, last);
        // With the anchor at the first day, ticks fall at first, first+step and so on; e.g. first
        // 30 and step 10 give ticks at 30, 40 and 50.
        days_->setTickAnchor(first);
        days_->setTickInterval(step);
    }

    void setValues(double low, double high, const ValueMarks& marks) override {
        // The same range and marks leave the axis as it is. Otherwise every old category is
        // removed first, since a category axis keeps its categories when only its range changes.
        if (values_->min() == low && values_->max() == high && hasMarks(values_, marks)) return;
        for (const QString& label : values_->categoriesLabels()) values_->remove(label);
        values_->setStartValue(low);
        // The first mark's category starts at `low`, and each later one starts where the previous
        // mark ends.
        values_->setRange(low, high);
        for (const auto& [label, at] : marks) values_->append(label, at);
    }

private:
    // Days along the bottom and values up the side, made once for every line
    // of the chart; each day only moves them.
    void addAxes(QChart* chart) {
        days_ = new QValueAxis(chart);
        days_->setTitleText("Day");
        days_->setLabelFormat("%d");
        // Dynamic ticks let setDays place them by anchor and interval rather than by a fixed tick
        // count.
        days_->setTickType(QValueAxis::TicksDynamic);
        days_->setMinorTickCount(0);
        chart->addAxis(days_, Qt::AlignBottom);
        values_ = new QCategoryAxis(chart);
        // Each label sits at its mark's value, not in the middle of the band below it.
        values_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        chart->addAxis(values_, Qt::AlignLeft);
        for (QLineSeries* line : lines_) {
            line->attachAxis(days_);
            line->attachAxis(values_);
        }
    }

    QChartView* view_;
    std::vector<QLineSeries*> lines_;
    QValueAxis* days_ = nullptr;
    QCategoryAxis* values_ = nullptr;
};

}  // namespace

}  // namespace quarnel

// The C entry point the game looks up in the library; it returns a new chart whose view is
// parented to `parent`.
extern "C" Q_DECL_EXPORT quarnel::LineChart* quarnelMakeLineChart(QWidget* parent, const QString& objectName,
                                                                  const QString& title,
                                                                  const QList<quarnel::LineLook>& lines) {
    return new quarnel::QtLineChart(parent, objectName, title, lines);
}

// The build fails if this function's type ever differs from MakeLineChart, the type the game calls
// it through.
static_assert(std::is_same_v<decltype(&quarnelMakeLineChart), quarnel::MakeLineChart>,
              "the entry point is called as the game declares it");
