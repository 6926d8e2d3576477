#pragma once

#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "products/creation.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

class Session;

// What both creation windows share: the catalogue's lists, the name, the demo
// and recorders boxes, the two buttons, and the slot of the product accepted
// since the window opened, which the closing step moves behind the slot below.
class CreationWindowBase : public QWidget {
    Q_OBJECT
public:
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* cbocategory;
    QComboBox* cbotype;
    QComboBox* cbocomplexity;
    QLineEdit* txtname;
    QCheckBox* Check1;                    // "Make demo/trial version"
    QCheckBox* chkProfessionalRecorders;  // enabled only by choosing "Gaming"
    QPushButton* Command1;                // make
    QPushButton* Command2;                // close

    std::optional<int> filledSlot() const { return filledSlot_; }

protected:
    CreationWindowBase(Session& session, CreationWindow window, QWidget* parent);

    // The team chosen; the solo window has none.
    virtual TeamSize chosenTeam() { return {}; }

    // Lays out the banner, heading and explanation, then `rows` of label and
    // control, then the two buttons.
    void arrange(const std::vector<std::pair<QLabel*, QWidget*>>& rows, QLabel* note);

    void closeEvent(QCloseEvent* event) override;

    Session& session_;

private:
    void chooseCategory(int index);
    void make();

    CreationWindow window_;
    std::optional<int> filledSlot_;
};

// "Create Software Package": the player makes a product alone.
class FrmCreateSoftware : public CreationWindowBase {
    Q_OBJECT
public:
    explicit FrmCreateSoftware(Session& session, QWidget* parent = nullptr);

    QLabel* Label3;  // over cbocategory
    QLabel* Label4;  // over cbotype
    QLabel* Label5;  // over cbocomplexity
    QLabel* Label6;  // over txtname
    QLabel* Label7;  // the prototype note
};

// "Start A Project": a team of hired staff makes the product.
class FrmProject : public CreationWindowBase {
    Q_OBJECT
public:
    explicit FrmProject(Session& session, QWidget* parent = nullptr);

    QLabel* Label3;  // over cbopgm
    QLabel* Label4;  // over cbosound
    QLabel* Label5;  // over cboart
    QLabel* Label9;  // over cbocategory
    QLabel* Label8;  // over cbotype
    QLabel* Label7;  // over cbocomplexity
    QLabel* Label6;  // over txtname
    QComboBox* cbopgm;
    QComboBox* cbosound;
    QComboBox* cboart;

protected:
    TeamSize chosenTeam() override;
};

}  // namespace quarnel
