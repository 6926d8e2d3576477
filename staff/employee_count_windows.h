#pragma once

#include <QWidget>

class QPushButton;

namespace quarnel {

class Session;

// "Employee Count": how many people of each role work for the company, as it
// was when the window opened.
class FrmEmployeeCount : public QWidget {
    Q_OBJECT
public:
    explicit FrmEmployeeCount(Session& session, QWidget* parent = nullptr);

    QPushButton* Command1;  // "OK"
};

}  // namespace quarnel
