#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace quarnel {

class NameLabel;
class Session;

// "Get Stats": the share prices and values of the company and its two
// competitors, refreshed about once a game day while the window is open.
class FrmGetStats : public QWidget {
    Q_OBJECT
public:
    explicit FrmGetStats(Session& session, QWidget* parent = nullptr);

    NameLabel* lblCompName;
    QLabel* lblcompstockprice;
    QLabel* Label3;  // "SofttDisc"
    QLabel* lblstockSofttDisc;
    QLabel* Label4;  // "Zudodez Erer"
    QLabel* lblZudodezErer;
    QListWidget* List1;
    QPushButton* Command1;  // "OK"
    QTimer* TmrGetStats;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(int bound);
    void refresh();

    Session& session_;
};

}  // namespace quarnel
