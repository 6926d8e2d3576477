#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace quarnel {

class Session;

// "Get A Web Account": signs the company up with a hosting provider.
class FrmSignUpWeb : public QWidget {
    Q_OBJECT
public:
    explicit FrmSignUpWeb(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;      // the providers
    QLabel* lbldes = nullptr;         // the chosen provider's description
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Cancel"

private:
    void signUp();

    Session& session_;
};

}  // namespace quarnel
