#pragma once

#include <QWidget>

#include "core/end_of_game.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quarnel {

class Session;

// "Win/Loss": the rich uncle's verdict. It shows the verdict of the moment the
// day clock called for it (or, opened on its own, the verdict as it opens);
// its button and every way of closing it end the program.
class FrmWinLoss : public QWidget {
    Q_OBJECT
public:
    explicit FrmWinLoss(Session& session, QWidget* parent = nullptr);

    const Verdict& verdict() const { return verdict_; }
    // The first verdict presented is the one shown; later ones change nothing.
    void present(const Verdict& verdict);

    QLabel* Label1 = nullptr;              // "Win Or Loss"
    QLabel* Label2 = nullptr;              // the uncle's letter
    QListWidget* List1 = nullptr;          // the statistics
    QLabel* Image1 = nullptr;              // the picture; empty when its file is missing
    QPushButton* Command1 = nullptr;       // ends the program
    QPushButton* cmdNewGame = nullptr;     // "Play Again"
    QPushButton* cmdHallOfFame = nullptr;  // "Hall of Fame"
    QPushButton* cmdSendScore = nullptr;   // "Send High Score"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showVerdict();

    Session& session_;
    Verdict verdict_;
    bool presented_ = false;
};

}  // namespace quarnel
