#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

class Session;

// "Go Public": lists the company's shares on one of three stock exchanges.
class FrmGoPublic : public QWidget {
    Q_OBJECT
public:
    explicit FrmGoPublic(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;       // the stock exchanges
    QLabel* lbldescription;  // the chosen exchange's description
    QLineEdit* Text1;        // the stock symbol, at most 3 characters
    QPushButton* Command2;   // "Cancel"
    QPushButton* Command1;   // "My choice is final... I'm going public!"

private:
    void showDescription(int exchange);
    void goPublicPressed();

    Session& session_;
};

}  // namespace quarnel
