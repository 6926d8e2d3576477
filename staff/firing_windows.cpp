/*
 * Builds the "Fire Somebody" window and turns its state into a FireOrder when OK is pressed. Each
 * of the seven rows comes from fireRows and fireListEntries and is stored in lists_ at its row
 * index. That index is also the one fire uses for FireOrder::people, so the two orders stay in
 * step. The lists show the head counts as they were when the window was built, and OK calls
 * fireThem.
 */
#include "staff/firing_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "staff/firing.h"

namespace quarnel {

FrmFire::FrmFire(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame =
        standardFrame(this, session, WindowId::FrmFire,
                      {.caption = "Fire Somebody",
                       .title = "Fire Somebody",
                       .description = "This dialog allows you to fire one of your employees. Select the "
                                      "employee you want to fire using the "
                                      "drop-down boxes that correspond with the proper employee. Press Fire "
                                      "to get rid of thee employees."});

    // Each list sits in the blank of its prompt: "Fire [0] programmers."
    std::size_t i = 0;
    for (const FireRow& row : fireRows()) {
        QStringList entries;
        for (const std::string& entry : fireListEntries(session.state(), row.role)) entries << qs(entry);
        auto* list = new QComboBox(this);
        list->setObjectName(qs(row.list));
        list->addItems(entries);
        // Every list starts on its first entry, "0", so a role nobody touches fires nobody.
        list->setCurrentIndex(0);
        list->setMinimumContentsLength(4);
        // Head counts above kWholeFireList only offer round steps, so the list becomes editable
        // for any other number.
        if (fireListTyped(session.state(), row.role)) {
            // Too many people to list one by one: any number up to the head count may be typed.
            list->setEditable(true);
            // NoInsert keeps a typed number from being added to the list as a new entry.
            list->setInsertPolicy(QComboBox::NoInsert);
            // The validator limits typed text to whole numbers from 0 to the head count, as
            // QIntValidator judges them; the validator is owned by its list.
            list->setValidator(new QIntValidator(0, headCount(session.state(), row.role), list));
        }

        auto* line = new QHBoxLayout;
        // Labels are named lblFire0 to lblFire6 and lblFireEnd0 to lblFireEnd6 by row index.
        auto* fire = textLabel("Fire", this, QString("lblFire%1").arg(i));
        fire->setWordWrap(false);
        line->addWidget(fire);
        line->addWidget(list);
        auto* end = textLabel(qs(row.promptEnd), this, QString("lblFireEnd%1").arg(i));
        end->setWordWrap(false);
        line->addWidget(end);
        line->addStretch();
        frame.layout->addLayout(line);
        lists_[i++] = list;
    }
    // The named members follow kRows' order: programmers, art, sound editors, marketers,
    // accountants, receptionists, testers.
    cboprogrammers = lists_[0];
    cboart = lists_[1];
    cbosoundeditors = lists_[2];
    cbomarketers = lists_[3];
    cboaccountants = lists_[4];
    cboreceptionists = lists_[5];
    cbotesters = lists_[6];

    chkfirevp = new QCheckBox("Fire VP", this);
    chkfirevp->setObjectName("chkfirevp");
    chkAdvisor = new QCheckBox("Fire Advisor", this);
    chkAdvisor->setObjectName("chkAdvisor");
    frame.layout->addWidget(chkfirevp);
    frame.layout->addWidget(chkAdvisor);

    const CancelOkRow row = cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "OK");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, &FrmFire::fireThem);
}

void FrmFire::fireThem() {
    FireOrder order;
    for (std::size_t i = 0; i < lists_.size(); ++i)
        order.people[i] = firePeopleChosen(lists_[i]->currentText().toStdString());
    order.fireVP = chkfirevp->isChecked();
    order.fireAdvisor = chkAdvisor->isChecked();
    // fire always returns WindowAfter::Close after its message, and actOn receives that for this
    // window.
    actOn(fire(session_.state(), session_.dialogs(), session_.random(), order), this);
}

}  // namespace quarnel
