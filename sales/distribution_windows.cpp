/*
 * Builds the distribution window: prompt lists for product, method and site, a box checkbox, a
 * price field and a Cancel/Distribute row. The product list is filled once, in the constructor,
 * from distributableProducts and kept in entries_, so a position in cbosoftware is a position in
 * entries_. Choosing a method refills the site list and sets whether the box checkbox can be used.
 * Pressing Distribute gathers the selections into a DistributionChoice and hands it, with
 * entries_, to distribute, whose WindowAfter answer actOn applies to this window.
 */
#include "sales/distribution_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

namespace {

// The fixed captions are given no object name; only the widgets that are read later are named.
QLabel* caption(QWidget* parent, const QString& text) {
    return textLabel(text, parent, QString());
}

}  // namespace

FrmDistribute::FrmDistribute(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmDistribute,
        {.caption = "Make Software Package",
         .title = "Distribute Software",
         .description =
             "Once you've made your spectacular new software, you have to distribute it. This window "
             "allows you to easily distribute your software in minutes. Using the Zevuvuva Veva "
             "Internet Distribution Control, the distribution of your software will be almost "
             "instantaneous.",
         .width = 0,
         .titleName = "lbltitle",
         .descriptionName = "lbldescription"});
    QVBoxLayout* layout = frame.layout;

    layout->addWidget(caption(this, "Software to distribute..."));
    cbosoftware = promptList("cbosoftware", "--Select Software--", {}, this);
    layout->addWidget(cbosoftware);
    layout->addWidget(caption(this, "Method of distribution..."));
    cbodistribution = promptList("cbodistribution", "--Select Distribution--", {}, this);
    layout->addWidget(cbodistribution);
    layout->addWidget(caption(this, "Select store/site to distribute on..."));
    cbostore = promptList("cbostore", "--Select Store/Site--", {}, this);
    layout->addWidget(cbostore);

    // Starts disabled because no method is chosen yet; methodChosen enables it only for a method
    // that boxAllowed accepts.
    chkbox = new QCheckBox("Distribute In A Box ", this);
    chkbox->setObjectName("chkbox");
    chkbox->setEnabled(false);
    layout->addWidget(chkbox);

    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(caption(this, "Distribute Price"));
    txtprice = lineField("txtprice", this);
    priceRow->addWidget(txtprice);
    layout->addLayout(priceRow);

    const CancelOkRow buttons = cancelOkRow(this, layout, "Command2", "Cancel", "Command1", "Distribute");
    Command2 = buttons.cancel;
    Command1 = buttons.ok;

    // The finished products that wait for distribution, as they stand now.
    entries_ = distributableProducts(session_.state());
    // Applied before the names go in, so a long product name cannot widen the list and the window.
    keepNarrow(cbosoftware);
    for (const auto& entry : entries_) addName(cbosoftware, qs(entry.entryName));
    // No entry is current afterwards, so no product counts as chosen until the player picks one.
    cbosoftware->setCurrentIndex(-1);
    for (const auto& name : distributionMethodNames()) cbodistribution->addItem(qs(name));
    cbodistribution->setCurrentIndex(-1);

    // Connected only after the method list is filled and reset, so those setup changes never reach
    // methodChosen.
    connect(cbodistribution, &QComboBox::currentIndexChanged, this, &FrmDistribute::methodChosen);
    connect(Command1, &QPushButton::clicked, this, &FrmDistribute::distributeClicked);

    placeAtTopCentre(this, 7);  // near the top of the screen, centred across it
}

// The site list is cleared first, so no site of the previous method remains. An index outside 0 to
// 4, such as -1 after a reset, leaves the list empty and the checkbox disabled.
void FrmDistribute::methodChosen(int index) {
    cbostore->clear();
    if (index < 0 || index >= kDistributionMethods) {
        chkbox->setEnabled(false);
        return;
    }
    // The range check above makes this cast give one of the five methods; for example, index 3 is
    // Retail.
    const auto method = static_cast<DistributionMethod>(index);
    for (const auto& site : distributionSites(method)) cbostore->addItem(qs(site));
    cbostore->setCurrentIndex(-1);
    chkbox->setEnabled(boxAllowed(method));
}

// Turns the widgets into a DistributionChoice. A method position of 5 or more leaves the method
// empty. The site text is read only when a site is selected, so otherwise it stays "". The price
// goes in as typed and is judged by distribute.
void FrmDistribute::distributeClicked() {
    DistributionChoice choice;
    const std::optional<int> method = selectedIndex(cbodistribution);
    if (method && *method < kDistributionMethods) choice.method = static_cast<DistributionMethod>(*method);
    choice.product = selectedIndex(cbosoftware);
    choice.sitePosition = selectedIndex(cbostore);
    if (choice.sitePosition) choice.siteEntry = cbostore->currentText().toStdString();
    choice.priceText = txtprice->text().toStdString();

    // entries_ is the snapshot taken when the window opened, so the product position still matches
    // what the player saw.
    actOn(distribute(session_.state(), session_.dialogs(), entries_, choice), this);
}

}  // namespace quarnel
