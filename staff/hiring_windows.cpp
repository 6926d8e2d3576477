/*
 * Builds the hiring window for any of the nine roles from hireWindow(role). It has a prompt, with
 * a count box for counted roles only, four exclusive office buttons, a vacant-offices line, and
 * Cancel and "Hire Them!". Pressing "Hire Them!" collects a HireOrder and passes it to hire. The
 * vacant line is refreshed after each attempt and whenever the window is activated, so it follows
 * offices taken through other windows.
 */
#include "staff/hiring_windows.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "staff/hiring.h"
#include "staff/offices.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

// "Vacant offices: great 2, good 0, fairly good 1, worst 0", the kinds as the
// office company names them.
QString vacantOfficesText(const GameState& state) {
    std::string text = "Vacant offices: ";
    for (const OfficeKindInfo& kind : officeKinds()) {
        // Every kind except Great is preceded by ", ".
        if (kind.kind != OfficeKind::Great) text += ", ";
        text += std::string(kind.name) + " " + plainNumber(vacantOffices(state, kind.kind));
    }
    return qs(text);
}

}  // namespace

// Maps a role to its window id. Advisor, and any value the cases do not list, ends at
// FrmHireAdvisor after the switch.
WindowId hireWindowId(StaffRole role) {
    switch (role) {
        case StaffRole::Programmer: return WindowId::FrmHireProgrammer;
        case StaffRole::Artist: return WindowId::FrmHireArtists;
        case StaffRole::SoundMaker: return WindowId::FrmHireSoundMakers;
        case StaffRole::Marketer: return WindowId::FrmHireMarketing;
        case StaffRole::Accountant: return WindowId::FrmHireAccountant;
        case StaffRole::Receptionist: return WindowId::FrmHireReceptionist;
        case StaffRole::Tester: return WindowId::FrmHireTesters;
        case StaffRole::VP: return WindowId::FrmHireVP;
        case StaffRole::Advisor: break;
    }
    return WindowId::FrmHireAdvisor;
}

FrmHire::FrmHire(Session& session, StaffRole role, QWidget* parent)
    : QWidget(parent), session_(session), role_(role) {
    const HireWindowInfo& info = hireWindow(role);
    const FormFrame frame = standardFrame(this, session, hireWindowId(role),
                                          {.caption = qs(info.caption),
                                           .title = qs(info.caption),
                                           .description = qs(info.description),
                                           .titleName = "Label1",
                                           .descriptionName = "Label2"});
    Label1 = frame.title;
    Label2 = frame.description;

    // "I want to hire [1] programmer(s)!", the count box in the blank of the prompt.
    auto* prompt = new QHBoxLayout;
    Label3 = textLabel(qs(info.promptStart), this, "Label3");
    Label3->setWordWrap(false);
    prompt->addWidget(Label3);
    // Only counted roles name a count box. For the VP and the advisor the prompt is the whole
    // sentence, and hireThem and the focus step below test countBox before using it.
    if (!info.countBox.empty()) {
        countBox = new QLineEdit("1", this);
        countBox->setObjectName(qs(info.countBox));
        // The box takes up to 12 characters; whether the text is a usable count is decided later
        // by headCountTyped.
        countBox->setMaxLength(12);
        countBox->setFixedWidth(70);
        prompt->addWidget(countBox);
        auto* end = textLabel(qs(info.promptEnd), this, "lblPromptEnd");
        end->setWordWrap(false);
        prompt->addWidget(end);
    }
    prompt->addStretch();
    frame.layout->addLayout(prompt);

    auto* offices = new QButtonGroup(this);
    // Pointers to the four member pointers, so the loop fills Option1 to Option4 in officeOptions
    // order.
    QRadioButton** options[] = {&Option1, &Option2, &Option3, &Option4};
    int i = 0;
    for (const OfficeOption& option : officeOptions()) {
        auto* button = new QRadioButton(qs(option.caption), this);
        button->setObjectName(qs(option.name));
        // The button ids are the option indexes. QButtonGroup makes its buttons exclusive by
        // default, so at most one office is chosen, and none starts checked.
        offices->addButton(button, i);
        frame.layout->addWidget(button);
        *options[i++] = button;
    }
    lblVacant = textLabel(QString(), this, "lblVacant");
    frame.layout->addWidget(lblVacant);
    // showVacant writes to lblVacant, so it runs only once the label exists.
    showVacant();

    const CancelOkRow row = cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "Hire Them!");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, &FrmHire::hireThem);
    // With the box focused and its "1" selected, typing a number replaces it.
    if (countBox) {
        countBox->setFocus();
        countBox->selectAll();
    }
}

void FrmHire::hireThem() {
    HireOrder order;
    if (countBox) order.count = countBox->text().toStdString();
    const QRadioButton* options[] = {Option1, Option2, Option3, Option4};
    // With no button checked, order.office stays empty and hire keeps the window open without a
    // message.
    for (int i = 0; i < 4; ++i)
        if (options[i]->isChecked()) order.office = officeOptions()[i].kind;
    const WindowAfter after = hire(session_.state(), session_.dialogs(), session_.random(), role_, order);
    // The line is refreshed whatever hire decided, before actOn handles the outcome.
    showVacant();
    actOn(after, this);
}

void FrmHire::showVacant() {
    lblVacant->setText(vacantOfficesText(session_.state()));
}

bool FrmHire::event(QEvent* event) {
    // Activation covers coming back to this window after another window changed the vacant
    // offices.
    if (event->type() == QEvent::WindowActivate) showVacant();
    return QWidget::event(event);
}

}  // namespace quarnel
