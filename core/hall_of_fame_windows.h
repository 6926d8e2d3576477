#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace quarnel {

class Session;

// "Hall of Fame": the ten best results of the games played on this computer,
// by cash, best first; the game just ended is marked.
class FrmHallOfFame : public QWidget {
    Q_OBJECT
public:
    explicit FrmHallOfFame(Session& session, QWidget* parent = nullptr);

    QTableWidget* grdResults = nullptr;  // rank, company, cash, day, win or loss, date
    QPushButton* Command1 = nullptr;     // "OK"
};

}  // namespace quarnel
