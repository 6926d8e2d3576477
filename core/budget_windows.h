#pragma once

#include <QWidget>

class QPushButton;

namespace quarnel {

class Session;

// "Figure Out Budget": every press delays the projects by 25 days; the window stays open.
class FrmBudget : public QWidget {
    Q_OBJECT
public:
    explicit FrmBudget(Session& session, QWidget* parent = nullptr);

    QPushButton* Command1;  // "Cancel"
    QPushButton* Command2;  // "Go ahead! Figue Out The Budget!"

protected:
    void showEvent(QShowEvent* event) override;

private:
    Session& session_;
};

}  // namespace quarnel
