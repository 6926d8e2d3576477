#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quarnel {

class Session;

// "Find Affiliates": pays other sites to link to the company.
class FrmAffiliate : public QWidget {
    Q_OBJECT
public:
    explicit FrmAffiliate(Session& session, QWidget* parent = nullptr);

    QComboBox* cbomethod = nullptr;
    QLineEdit* txtpayment = nullptr;     // dollars per click
    QLineEdit* txtcommission = nullptr;  // percent of each order
    QPushButton* Command1 = nullptr;     // "OK, find sites!"
    QPushButton* Command2 = nullptr;     // "Cancel"

private:
    void methodChosen(int index);
    void findSites();

    Session& session_;
};

}  // namespace quarnel
