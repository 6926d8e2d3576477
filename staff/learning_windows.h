#pragma once

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace quarnel {

class Session;

// "Learn A Product": a course that teaches the company one of the learned products.
class FrmLearnProduct : public QWidget {
    Q_OBJECT
public:
    explicit FrmLearnProduct(Session& session, QWidget* parent = nullptr);

    QComboBox* cboCourse;
    QLabel* lblUnderWay;
    QPushButton* Command1;  // "Take The Course"
    QPushButton* Command2;  // "Cancel"

private:
    void takeIt();

    Session& session_;
    std::vector<int> products_;  // the learned product of each list entry
};

}  // namespace quarnel
