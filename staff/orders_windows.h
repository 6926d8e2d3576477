#pragma once

#include <QWidget>

#include "state/window_id.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quarnel {

class Session;

// Opens a job's window; when the game does not have that window yet the
// player is told so. False then.
bool openJobWindow(Session& session, WindowId window);

// "Train": one window for the three training commands.
class FrmTrain : public QWidget {
    Q_OBJECT
public:
    explicit FrmTrain(Session& session, QWidget* parent = nullptr);

    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Cancel"

private:
    Session& session_;
};

// "Order VP To": the VP's jobs.
class FrmOrderVPTo : public QWidget {
    Q_OBJECT
public:
    explicit FrmOrderVPTo(Session& session, QWidget* parent = nullptr);

    QComboBox* c;
    QPushButton* Command1;  // "Give VP The Job"
    QPushButton* Command2;  // "Cancel The Idea"

private:
    void giveJob();

    Session& session_;
};

// "Set Receptionist's Attitude": blunt or passive.
class FrmRecepAttitude : public QWidget {
    Q_OBJECT
public:
    explicit FrmRecepAttitude(Session& session, QWidget* parent = nullptr);

    QRadioButton* Option1;  // blunt
    QRadioButton* Option2;  // passive
    QPushButton* Command1;  // "Set The Attitude"
    QPushButton* Command2;  // "Cancel"

private:
    void setTheAttitude();

    Session& session_;
};

// "Advisor Tips": the advisor's tips file, when an advisor is employed.
class FrmAdvisorTips : public QWidget {
    Q_OBJECT
public:
    explicit FrmAdvisorTips(Session& session, QWidget* parent = nullptr);

    QPlainTextEdit* txtTips;
    QPushButton* Command1;  // "OK"
};

// "Set Marketing Budget": 1000 to 20000 dollars a year.
class FrmSetMBudget : public QWidget {
    Q_OBJECT
public:
    explicit FrmSetMBudget(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;
    QLabel* lblBudgetNow;   // the budget in force
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Cancel"

private:
    Session& session_;
};

}  // namespace quarnel
