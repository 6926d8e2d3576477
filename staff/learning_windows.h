#pragma once

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace quarnel {

class Session;

// "Learn A Product": a course that teaches the company one of the learned
// products. It follows the days: when a course ends while it is open, its
// list and what it says under it are brought up to date.
class FrmLearnProduct : public QWidget {
    Q_OBJECT
public:
    explicit FrmLearnProduct(Session& session, QWidget* parent = nullptr);

    QComboBox* cboCourse;
    QLabel* lblUnderWay;    // the course under way, or that nothing is left to learn
    QPushButton* Command1;  // "Take The Course"
    QPushButton* Command2;  // "Cancel"

    // Lists the courses still offered and says how the learning stands.
    void refresh();

private:
    std::optional<int> chosenProduct() const;
    void takeIt();

    Session& session_;
    std::vector<int> products_;  // the learned product of each list entry
    // The product the player had chosen when a course ending took it off the
    // list; Take The Course then says why it cannot be taken.
    std::optional<int> dropped_;
};

}  // namespace quarnel
