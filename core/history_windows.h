#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QCategoryAxis;
class QValueAxis;

namespace quarnel {

class Session;

// "Company History": the company's cash against the two competitors' totals
// over the days played, and the share price once the company is public. It
// follows the day clock while open. Dark like the game's other windows; the
// three money lines differ in style and width, not only in colour.
class FrmHistory : public QWidget {
    Q_OBJECT
public:
    explicit FrmHistory(Session& session, QWidget* parent = nullptr);

    // Draws the history as it stands: about a point a pixel of the chart's
    // width (two at most), whatever the number of days.
    void refresh();

    // Each chart's days along the bottom and money up the side, made once.
    struct Axes {
        QValueAxis* days = nullptr;
        QCategoryAxis* money = nullptr;
    };

    QLabel* lblNothingYet = nullptr;  // shown while there are fewer than two days to draw
    QChartView* chtMoney = nullptr;
    QChartView* chtSharePrice = nullptr;
    QLineSeries* cashSeries = nullptr;
    QLineSeries* softtDiscSeries = nullptr;
    QLineSeries* freinerSeries = nullptr;
    QLineSeries* sharePriceSeries = nullptr;

private:
    Session& session_;
    Axes moneyAxes_;
    Axes priceAxes_;
    // The number of days the lines hold, when they hold every one of them.
    std::optional<std::size_t> daysDrawnWhole_;
};

}  // namespace quarnel
