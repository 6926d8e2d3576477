#pragma once

#include <QWidget>
#include <vector>

#include "sales/distribution.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace quarnel {

class Session;

// "Make Software Package": distributes a finished product by one of five methods.
class FrmDistribute : public QWidget {
    Q_OBJECT
public:
    explicit FrmDistribute(Session& session, QWidget* parent = nullptr);

    // The products listed when the window opened, by their position in cbosoftware.
    const std::vector<DistributionEntry>& entries() const { return entries_; }

    QComboBox* cbosoftware = nullptr;
    QComboBox* cbodistribution = nullptr;
    QComboBox* cbostore = nullptr;
    QCheckBox* chkbox = nullptr;
    QLineEdit* txtprice = nullptr;
    QPushButton* Command1 = nullptr;  // "Distribute"
    QPushButton* Command2 = nullptr;  // "Cancel"

private:
    void methodChosen(int index);
    void distributeClicked();

    Session& session_;
    std::vector<DistributionEntry> entries_;
};

}  // namespace quarnel
