#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace quarnel {

class Session;

// "Fire Somebody": how many of each role to fire, and the VP and the advisor.
class FrmFire : public QWidget {
    Q_OBJECT
public:
    explicit FrmFire(Session& session, QWidget* parent = nullptr);

    QComboBox* cboprogrammers;
    QComboBox* cboart;
    QComboBox* cbosoundeditors;
    QComboBox* cbomarketers;
    QComboBox* cboaccountants;
    QComboBox* cboreceptionists;
    QComboBox* cbotesters;
    QCheckBox* chkfirevp;
    QCheckBox* chkAdvisor;
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Cancel"

private:
    void fireThem();

    Session& session_;
    std::array<QComboBox*, 7> lists_{};
};

}  // namespace quarnel
