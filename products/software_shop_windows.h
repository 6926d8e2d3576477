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

    QComboBox* cbopgm = nullptr;
    QComboBox* cboImage = nullptr;
    QComboBox* cboSound = nullptr;
    QComboBox* cboSecurity = nullptr;
    QLabel* lbldescription1 = nullptr;
    QLabel* lbldescription2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Command1 = nullptr;  // "Get Software"
    QPushButton* Command2 = nullptr;  // "Get It"
    QPushButton* Command3 = nullptr;  // "Puchase"
    QPushButton* Command4 = nullptr;  // "I Need It!"
    QPushButton* Command5 = nullptr;  // "Cancel"

private:
    void buy(ToolLine line, QComboBox* list);

    Session& session_;
};

}  // namespace quarnel
