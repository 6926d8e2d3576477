/*
 * Builds the Find Affiliates window and hands its inputs to findAffiliates. The constructor lays
 * out a method list, a payment-per-click field and a commission field, then a Cancel/OK row.
 * Choosing a method switches which field is enabled through paymentFieldEnabled, the same rule
 * findAffiliates uses to pick which text to read. Pressing OK packs the list choice and both texts
 * into an AffiliateOrder, and actOn is given the result's after value.
 */
#include "sales/affiliates_windows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "sales/affiliates.h"

namespace quarnel {

namespace {

// The names come in AffiliatePay order, so a list index can be cast straight to the enum in
// methodAt.
QStringList methodTexts() {
    QStringList texts;
    for (std::string_view name : affiliatePayNames()) texts << qs(name);
    return texts;
}

// No selection, or an index outside the name list, gives nothing. For example, 1 gives Commission
// and 2 gives nothing, which paymentFieldEnabled then treats like commission.
std::optional<AffiliatePay> methodAt(std::optional<int> index) {
    if (!index || *index < 0 || *index >= static_cast<int>(affiliatePayNames().size())) return std::nullopt;
    return static_cast<AffiliatePay>(*index);
}

QLineEdit* field(const char* name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

}  // namespace

FrmAffiliate::FrmAffiliate(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmAffiliate,
        {.caption = "Find Affiliates",
         .title = "Find Affiliates",
         .description =
             "The affiliate system allows companies to pay to advertise their site and organization on other "
             "people's web sites. Basically, a web site puts your logo or slogan or product link on their "
             "site. "
             "When somebody clicks on it, they are redirected to your site. You can either pay them by the "
             "click (e.g. 2 cents per click) or by the order (e.g. 10% of the total order amount). This "
             "gives "
             "you sales and the other people a little bit of cash in their pockets.",
         .width = 460});

    auto* rows = new QGridLayout;
    rows->addWidget(textLabel("Pay affiliates by", this, "lblPayBy"), 0, 0);
    cbomethod = promptList("cbomethod", "--Choose Method--", methodTexts(), this);
    rows->addWidget(cbomethod, 0, 1);
    rows->addWidget(textLabel("Payment per click", this, "lblPayment"), 1, 0);
    txtpayment = field("txtpayment", "0.02", this);
    // No method is chosen at first, and paymentFieldEnabled(nothing) is false, so the payment
    // field starts disabled while the commission field stays enabled.
    txtpayment->setEnabled(false);
    rows->addWidget(txtpayment, 2, 0);
    rows->addWidget(textLabel("Commission", this, "lblCommission"), 1, 1);
    txtcommission = field("txtcommission", QString(), this);
    txtcommission->setPlaceholderText("%");
    rows->addWidget(txtcommission, 2, 1);
    frame.layout->addLayout(rows);

    const CancelOkRow row =
        cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "OK, find sites!");
    Command2 = row.cancel;
    Command1 = row.ok;

    connect(cbomethod, &QComboBox::currentIndexChanged, this, &FrmAffiliate::methodChosen);
    connect(Command1, &QPushButton::clicked, this, &FrmAffiliate::findSites);

    placeAtTopCentre(this, 7);
}

// Only the field of the chosen way of paying can be filled in.
void FrmAffiliate::methodChosen(int index) {
    // For example, index 0 gives PerClick, which enables the payment field and disables the
    // commission field. Any other index, or no method, does the reverse.
    const bool perClick = paymentFieldEnabled(methodAt(index));
    txtpayment->setEnabled(perClick);
    txtcommission->setEnabled(!perClick);
}

void FrmAffiliate::findSites() {
    // Both texts are sent whatever the method, because findAffiliates decides which one to parse.
    const AffiliateOrder order{methodAt(selectedIndex(cbomethod)), txtpayment->text().toStdString(),
                               txtcommission->text().toStdString()};
    // Only the result's after value is used here, so the window stays open after a refused rate or
    // cost.
    actOn(findAffiliates(session_.state(), session_.dialogs(), session_.random(), order).after, this);
}

}  // namespace quarnel
