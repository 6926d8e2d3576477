#pragma once

#include <QWidget>

#include "products/software_shop.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quarnel {

class Session;

// "Buy Software", the shop for the company's own tools.
class FrmBuySoftware : public QWidget {
    Q_OBJECT
public:
    explicit FrmBuySoftware(Session& session, QWidget* parent = nullptr);

    QComboBox* cbopgm;
    QComboBox* cboImage;
    QComboBox* cboSound;
    QComboBox* cboSecurity;
    QLabel* lbldescription1;
    QLabel* lbldescription2;
    QLabel* Label6;
    QLabel* Label9;
    QPushButton* Command1;  // "Get Software"
    QPushButton* Command2;  // "Get It"
    QPushButton* Command3;  // "Puchase"
    QPushButton* Command4;  // "I Need It!"
    QPushButton* Command5;  // "Cancel"

private:
    void buy(ToolLine line, QComboBox* list);

    Session& session_;
};

}  // namespace quarnel
