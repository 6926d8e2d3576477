#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "products/creation.h"
#include "state/window_id.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace quarnel {

class Session;

// What both creation windows share: the catalogue's lists, the name, the demo
// and recorders boxes, the two buttons, and the slot of the product accepted
// since the window opened, which the closing step moves behind the slot below.
class CreationWindowBase : public QWidget {
    Q_OBJECT
public:
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cbocategory = nullptr;
    QComboBox* cbotype = nullptr;
    QComboBox* cbocomplexity = nullptr;
    QLineEdit* txtname = nullptr;
    QCheckBox* Check1 = nullptr;                    // "Make demo/trial version"
    QCheckBox* chkProfessionalRecorders = nullptr;  // enabled only by choosing "Gaming"
    QPushButton* Command1 = nullptr;                // make
    QPushButton* Command2 = nullptr;                // close

    std::optional<int> filledSlot() const { return filledSlot_; }

protected:
    // The window's own words: caption, heading, explanation and its two buttons.
    struct Texts {
        WindowId id;
        QString caption;
        QString title;
        QString description;
        QString make;
        QString close;
    };
    CreationWindowBase(Session& session, CreationWindow window, const Texts& texts, QWidget* parent);

    // The team chosen; the solo window has none.
    virtual TeamSize chosenTeam() { return {}; }

    // Lays out `rows` of label and control, the two boxes and the note between
    // the explanation and the buttons.
    void arrange(const std::vector<std::pair<QLabel*, QWidget*>>& rows, QLabel* note);

    void closeEvent(QCloseEvent* event) override;

    Session& session_;

private:
    void chooseCategory(int index);
    void make();

    CreationWindow window_;
    QVBoxLayout* body_ = nullptr;  // where arrange() puts the window's own controls
    std::optional<int> filledSlot_;
};

// "Create Software Package": the player makes a product alone.
class FrmCreateSoftware : public CreationWindowBase {
    Q_OBJECT
public:
    explicit FrmCreateSoftware(Session& session, QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;  // over cbocategory
    QLabel* Label4 = nullptr;  // over cbotype
    QLabel* Label5 = nullptr;  // over cbocomplexity
    QLabel* Label6 = nullptr;  // over txtname
    QLabel* Label7 = nullptr;  // the prototype note
};

// "Start A Project": a team of hired staff makes the product.
class FrmProject : public CreationWindowBase {
    Q_OBJECT
public:
    explicit FrmProject(Session& session, QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;  // over cbopgm
    QLabel* Label4 = nullptr;  // over cbosound
    QLabel* Label5 = nullptr;  // over cboart
    QLabel* Label9 = nullptr;  // over cbocategory
    QLabel* Label8 = nullptr;  // over cbotype
    QLabel* Label7 = nullptr;  // over cbocomplexity
    QLabel* Label6 = nullptr;  // over txtname
    QComboBox* cbopgm = nullptr;
    QComboBox* cbosound = nullptr;
    QComboBox* cboart = nullptr;

protected:
    TeamSize chosenTeam() override;
};

}  // namespace quarnel
