#pragma once

#include <QWidget>

#include "staff/roles.h"
#include "state/window_id.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarnel {

class Session;

// The window that opens each hiring command.
WindowId hireWindowId(StaffRole role);

// The nine hiring windows are one design: FrmHireProgrammer, FrmHireArtists,
// FrmHireSoundMakers and FrmHireMarketing, then the accountants, receptionists
// and testers on the same count-box design, and the VP and the advisor without
// a count box.
class FrmHire : public QWidget {
    Q_OBJECT
public:
    FrmHire(Session& session, StaffRole role, QWidget* parent = nullptr);

    StaffRole role() const { return role_; }

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* countBox = nullptr;  // none for the VP and the advisor
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QPushButton* Command1;  // "Hire Them!"
    QPushButton* Command2;  // "Cancel"
    QLabel* lblVacant;      // the vacant offices of each kind

    // Shows the vacant offices as they are now.
    void showVacant();

protected:
    // Coming back to the window (from Buy Offices, say) shows the offices afresh.
    bool event(QEvent* event) override;

private:
    void hireThem();

    Session& session_;
    StaffRole role_;
};

}  // namespace quarnel
