#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace quarnel {

class Session;

// "Have Yourself Do...", the player gives himself a job.
class FrmHaveYourSelf : public QWidget {
    Q_OBJECT
public:
    explicit FrmHaveYourSelf(Session& session, QWidget* parent = nullptr);

    QComboBox* c = nullptr;
    QPushButton* Command1 = nullptr;  // "Give Me The Job"
    QPushButton* Command2 = nullptr;  // "Cancel The Idea"

private:
    void giveJob();

    Session& session_;
};

}  // namespace quarnel
