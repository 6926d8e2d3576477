/*
 * Builds the hall-of-fame window as a display-only table of the results that SavedGames returns,
 * one row per entry in the order given. The row of the game just ended is drawn bold on a yellow
 * background with a marker after its rank. The table is sized to show a full hall without
 * scrolling. An empty hall gets a note under the bare headers. OK, Enter and Esc all close the
 * window.
 */
#include "core/hall_of_fame_windows.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

// With only ItemIsEnabled set, a cell can be neither selected nor edited, so the table only
// displays.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

FrmHallOfFame::FrmHallOfFame(Session& session, QWidget* parent) : QWidget(parent) {
    const FormFrame frame =
        standardFrame(this, session, WindowId::FrmHallOfFame,
                      {.caption = "Hall of Fame",
                       .title = "Hall of Fame",
                       .description = "The ten best games played on this computer, by the cash at their end.",
                       .width = 560});

    const SavedGames::HallOfFame hall = session.savedGames().hallOfFame();
    // The row count comes from hall.best, so an empty hall gives a table with headers only.
    grdResults = new QTableWidget(static_cast<int>(hall.best.size()), 6, this);
    grdResults->setObjectName("grdResults");
    grdResults->setHorizontalHeaderLabels({"Rank", "Company", "Cash", "Day", "Result", "Date"});
    grdResults->verticalHeader()->hide();
    grdResults->setSelectionMode(QAbstractItemView::NoSelection);
    grdResults->setStyleSheet("QTableWidget { color: black; background: white; }");
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < static_cast<int>(hall.best.size()); ++row) {
        const HallEntry& e = hall.best[static_cast<std::size_t>(row)];
        // The rank is the row position plus one, so the ranks are right only if hall.best already
        // comes best first.
        grdResults->setItem(row, 0, cell(QString::number(row + 1), right));
        grdResults->setItem(row, 1, cell(qs(e.company)));
        grdResults->setItem(row, 2, cell(qs(moneyText(e.cash)), right));
        grdResults->setItem(row, 3, cell(qs(plainNumber(e.day)), right));
        grdResults->setItem(row, 4, cell(e.won ? "Win" : "Loss"));
        grdResults->setItem(row, 5, cell(qs(e.date)));
        // The tooltip shows the full company name when the stretched column cuts it short.
        grdResults->item(row, 1)->setToolTip(qs(e.company));
    }
    // The game just ended stands out.
    if (hall.justEnded) {
        // justEnded is an index into hall.best and is used directly as a row, so it must be below
        // hall.best.size() for item() to return a cell.
        const int row = static_cast<int>(*hall.justEnded);
        for (int column = 0; column < grdResults->columnCount(); ++column) {
            QTableWidgetItem* item = grdResults->item(row, column);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setBackground(QColor(255, 240, 150));
        }
        // A right-pointing triangle follows the rank of the marked row.
        grdResults->item(row, 0)->setText(QString::number(row + 1) + " \u25B6");
    }
    grdResults->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except Company, which takes whatever width is left.
    grdResults->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The height is the header plus eleven default row heights, enough to show all ten best games
    // without a scroll bar.
    grdResults->setMinimumHeight(grdResults->horizontalHeader()->sizeHint().height() +
                                 11 * grdResults->verticalHeader()->defaultSectionSize());
    frame.layout->addWidget(grdResults);
    if (hall.best.empty()) frame.layout->addWidget(textLabel("No game has ended yet.", this, "lblEmpty"));

    Command1 = namedButton("Command1", "OK", this);
    frame.layout->addWidget(Command1, 0, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);
}

}  // namespace quarnel
