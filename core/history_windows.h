#pragma once

#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>

class QLabel;

namespace quarnel {

class LineChart;
class Session;

// "Company History": the company's cash against the two competitors' totals
// over the days played, and the share price once the company is public. It
// follows the day clock while open. Dark like the game's other windows; the
// three money lines differ in style and width, not only in colour. The charts
// are drawn by the charts library, loaded when the window first opens.
class FrmHistory : public QWidget {
    Q_OBJECT
public:
    explicit FrmHistory(Session& session, QWidget* parent = nullptr);
    ~FrmHistory() override;

    // Draws the history as it stands: about a point a pixel of the chart's
    // width (two at most), whatever the number of days.
    void refresh();

    // The lines of the money chart, in the order they are drawn.
    enum MoneyLine { kCashLine, kSofttDiscLine, kFreinerLine };

    QLabel* lblNothingYet = nullptr;  // shown while there is nothing to draw, or no charts library
    QWidget* chtMoney = nullptr;      // the charts' views; none without the charts library
    QWidget* chtSharePrice = nullptr;

private:
    Session& session_;
    std::unique_ptr<LineChart> money_;
    std::unique_ptr<LineChart> sharePrice_;
    // The number of days the lines hold, when they hold every one of them.
    std::optional<std::size_t> daysDrawnWhole_;
};

}  // namespace quarnel
