/*
 * Builds the Buy Offices window, with one tick box, quantity box and vacant-count label per office
 * kind. On Order The Offices, the boxes' contents are passed to buyOffices. ticks_ and quantities_
 * are indexed by OfficeKind, which is the indexing that OfficeOrder uses, so order() copies them
 * position by position.
 */
#include "staff/offices_windows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "staff/offices.h"

namespace quarnel {

FrmBuyOffices::FrmBuyOffices(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmBuyOffices,
        {.caption = "Buy Offices",
         .title = "Buy Offices",
         .description =
             "In order for your employees to work, they need offices. The Zevuvuva Veva Office And "
             "Furniture Company can install four different types of offices in your company. Select the "
             "kind of office you want by using the check boxes then enter in the quantity you want.",
         .width = 520});

    QLabel* already[4] = {};
    for (const OfficeKindInfo& kind : officeKinds()) {
        // The enum value, not the loop count, picks the slot, so the arrays follow OfficeKind even
        // if officeKinds changes order.
        const int i = static_cast<int>(kind.kind);
        auto* tick = new QCheckBox(qs(kind.caption), this);
        tick->setObjectName(qs(kind.checkBox));
        frame.layout->addWidget(tick);

        auto* row = new QHBoxLayout;
        row->addSpacing(24);
        row->addWidget(textLabel("Quantity", this, QString("lblQuantity%1").arg(i)));
        // Starts at "1", the same default as OfficeRequest.
        auto* quantity = new QLineEdit("1", this);
        quantity->setObjectName(qs(kind.quantityBox));
        quantity->setMaxLength(12);
        quantity->setFixedWidth(70);
        row->addWidget(quantity);
        row->addSpacing(16);
        // The label shows the vacant offices as they were when the window was built.
        already[i] = textLabel(qs(alreadyText(session.state(), kind.kind)), this, qs(kind.alreadyLabel));
        row->addWidget(already[i], 1);
        frame.layout->addLayout(row);

        ticks_[i] = tick;
        quantities_[i] = quantity;
    }
    // Slot 0 is Great and slot 3 is Worst, matching the enum.
    chkgreatoffices = ticks_[0];
    chkOK = ticks_[1];
    chksecondlousy = ticks_[2];
    chklousyoffice = ticks_[3];
    txtquantity4 = quantities_[0];
    txtquantity3 = quantities_[1];
    txtquantity2 = quantities_[2];
    txtquantity = quantities_[3];
    lblowngreat = already[0];
    lblowngood = already[1];
    lblownfairlygood = already[2];
    lblownworst = already[3];

    const CancelOkRow row =
        cancelOkRow(this, frame.layout, "Command2", "Cancel The Order", "Command1", "Order The Offices");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, &FrmBuyOffices::order);

    placeAtTopCentre(this);  // its frame at the top of the screen, centred across it
}

void FrmBuyOffices::order() {
    OfficeOrder order;
    // i is also the OfficeKind value, so each request lands at the kind its boxes belong to.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = {ticks_[i]->isChecked(), quantities_[i]->text().toStdString()};
    actOn(buyOffices(session_.state(), session_.dialogs(), order), this);
}

}  // namespace quarnel
