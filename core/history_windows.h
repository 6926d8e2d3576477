#pragma once

#include <QWidget>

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

    // Draws the history as it stands.
    void refresh();

    QLabel* lblNothingYet = nullptr;  // shown while there are fewer than two days to draw
    QChartView* chtMoney = nullptr;
    QChartView* chtSharePrice = nullptr;
    QLineSeries* cashSeries = nullptr;
    QLineSeries* softtDiscSeries = nullptr;
    QLineSeries* freinerSeries = nullptr;
    QLineSeries* sharePriceSeries = nullptr;

private:
    Session& session_;
};

}  // namespace quarnel
