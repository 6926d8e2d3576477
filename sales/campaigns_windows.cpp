/*
 * Builds the Market Product/Co. window: three lists (product, method, specifics), a cost label and
 * a Cancel/Get it! row. The product list is built once from marketableProducts and kept in
 * products_, so a list index maps back to a project slot. Choosing a method refills the specifics.
 * Choosing a specific draws a new cost, keeps it in campaignCost_ and shows it. Get it! sends that
 * kept cost, with the current selections, to buyCampaign. A cost exists only once a specific has
 * been chosen, and changing the method does not clear it.
 */
#include "sales/campaigns_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

namespace {

// The names come in CampaignMethod order, which is what makes methodAt's cast valid.
QStringList methodTexts() {
    QStringList texts;
    for (std::string_view name : campaignMethodNames()) texts << qs(name);
    return texts;
}

// No selection, or an index outside 0 to 7, gives nothing.
std::optional<CampaignMethod> methodAt(std::optional<int> index) {
    if (!index || *index < 0 || *index >= kCampaignMethods) return std::nullopt;
    return static_cast<CampaignMethod>(*index);
}

}  // namespace

FrmMarketProduct::FrmMarketProduct(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmMarketProduct,
        {.caption = "Market Product/Co.",
         .title = "Market Product/Co.",
         .description = "There is no way your company can amount to anything without proper "
                        "advertising. The effectiveness of your campaign depends on your advertsing "
                        "ability. Fill in the appropriate fields to advertise your product!"});
    QVBoxLayout* layout = frame.layout;

    // This is a snapshot taken at construction: products named later do not appear until the
    // window is built again.
    products_ = marketableProducts(session.state());

    layout->addWidget(textLabel("Market...", this, "lblMarket"));
    // Products carry the names the player typed: cut short, whole in the tooltip.
    Combo1 = promptList("Combo1", "--Select Thing To Market--", {}, this);
    keepNarrow(Combo1);
    for (const CampaignProduct& product : products_) addName(Combo1, qs(product.text));
    // Index -1 leaves no product selected, so the player must pick one.
    Combo1->setCurrentIndex(-1);
    layout->addWidget(Combo1);
    layout->addWidget(textLabel("Advertising method...", this, "lblMethod"));
    Combo2 = promptList("Combo2", "--Select Method--", methodTexts(), this);
    keepNarrow(Combo2);
    layout->addWidget(Combo2);
    layout->addWidget(textLabel("Specifics...", this, "lblSpecifics"));
    Combo3 = promptList("Combo3", "--Specifics--", {}, this);
    keepNarrow(Combo3);
    layout->addWidget(Combo3);

    // With no offer yet, the caption is just "Cost:".
    Label6 = textLabel(qs(campaignCostCaption(nullptr, campaignCost_)), this, "Label6");
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setStyleSheet("color: #00ff00;");
    layout->addWidget(Label6);

    const CancelOkRow row = cancelOkRow(this, layout, "Command2", "Cancel", "Command1", "Get it!");
    Command2 = row.cancel;
    Command1 = row.ok;

    // A choice in a list, even of the entry already shown, counts as a click.
    connect(Combo2, &QComboBox::activated, this, &FrmMarketProduct::methodChosen);
    connect(Combo3, &QComboBox::activated, this, &FrmMarketProduct::specificChosen);
    connect(Command1, &QPushButton::clicked, this, &FrmMarketProduct::getIt);

    placeAtTopCentre(this, 7);
}

// A new method offers its own specifics; the cost shown stays as it was.
void FrmMarketProduct::methodChosen(int index) {
    // The specifics are cleared before the method is checked, so an invalid method leaves the list
    // empty.
    Combo3->clear();
    const auto method = methodAt(index);
    if (!method) return;
    for (const CampaignOffer& offer : campaignOffers(*method)) Combo3->addItem(qs(offer.specific));
    // Index -1 leaves no specific selected, while campaignCost_ keeps any earlier cost.
    Combo3->setCurrentIndex(-1);
}

// Every choice of a specific draws its cost afresh.
void FrmMarketProduct::specificChosen(int index) {
    // The method is read from Combo2 as it stands now, and the specific comes from the signal's
    // index.
    const auto method = methodAt(selectedIndex(Combo2));
    if (!method) return;
    const CampaignOffer* offer = campaignOffer({*method, index});
    if (!offer) return;
    // Every activation, even of the entry already shown, replaces the cost. For drawn offers it
    // also advances the random source.
    campaignCost_ = drawCampaignCost(*offer, session_.random());
    Label6->setText(qs(campaignCostCaption(offer, campaignCost_)));
}

void FrmMarketProduct::getIt() {
    CampaignOrder order;
    // The bounds check keeps a list index that has no matching entry in products_ from being used.
    if (const auto product = selectedIndex(Combo1); product && *product < static_cast<int>(products_.size()))
        order.campaignSlot = products_[*product].campaignSlot;
    const auto method = methodAt(selectedIndex(Combo2));
    const auto specific = selectedIndex(Combo3);
    // A choice is sent only when both a method and a specific are selected; otherwise buyCampaign
    // closes without buying.
    if (method && specific) order.choice = CampaignChoice{*method, *specific};
    order.campaignCost = campaignCost_;
    actOn(buyCampaign(session_.state(), session_.dialogs(), session_.random(), order), this);
}

}  // namespace quarnel
