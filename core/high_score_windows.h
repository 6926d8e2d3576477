#pragma once

#include <QWidget>

#include "platform/mail.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

class Session;

// "Submit High Score": mails the player's name, e-mail, cash and day to the
// high-score address.
class FrmEmailHighScore : public QWidget {
    Q_OBJECT
public:
    explicit FrmEmailHighScore(Session& session, QWidget* parent = nullptr);

    // The mail program the score goes through; tests point it elsewhere.
    MailProgram& mailProgram() { return mail_; }

    QLineEdit* Text1 = nullptr;       // the player's name
    QLineEdit* Text2 = nullptr;       // the player's e-mail
    QLabel* Label5 = nullptr;         // "Day that you are on: " and the day
    QPushButton* Command1 = nullptr;  // "Submit it!"
    QPushButton* Command2 = nullptr;  // "Cancel"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void submit();
    // While the mail program works, "Submit it!" reads "Sending..." and
    // neither button can be pressed.
    void showSending(bool sending);

    Session& session_;
    MailProgram mail_;
    bool sending_ = false;
};

}  // namespace quarnel
