#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

class Session;

// "Buy Offices": four kinds of office, each with its tick box, quantity and
// the number already owned.
class FrmBuyOffices : public QWidget {
    Q_OBJECT
public:
    explicit FrmBuyOffices(Session& session, QWidget* parent = nullptr);

    QCheckBox* chkgreatoffices;
    QCheckBox* chkOK;
    QCheckBox* chksecondlousy;
    QCheckBox* chklousyoffice;
    QLineEdit* txtquantity4;
    QLineEdit* txtquantity3;
    QLineEdit* txtquantity2;
    QLineEdit* txtquantity;
    QLabel* lblowngreat;
    QLabel* lblowngood;
    QLabel* lblownfairlygood;
    QLabel* lblownworst;
    QPushButton* Command1;  // "Order The Offices"
    QPushButton* Command2;  // "Cancel The Order"

private:
    void order();

    Session& session_;
    // In the window's order: great, good, fairly good, worst.
    std::array<QCheckBox*, 4> ticks_{};
    std::array<QLineEdit*, 4> quantities_{};
};

}  // namespace quarnel
