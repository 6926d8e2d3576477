/*
 * Builds the "Advertising Page" window. Each of the three ad spaces gets a caption, a placement
 * list, and a currency field for its CPM. OK gathers every list's selection and every field's text
 * into an AdvertisingOrder and hands it to seekAdvertisers. That function picks the space to
 * search, shows the messages and sets the revenue. The window keeps the last advertiser count that
 * came back.
 */
#include "sales/advertising_windows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/currency_field.h"
#include "platform/form_parts.h"
#include "platform/session.h"
#include "sales/advertising.h"

namespace quarnel {

namespace {

// Texts are added in adPlacements order, so a list index equals the position stored in an
// AdPlacement.
QStringList placementTexts(AdSpace space) {
    QStringList texts;
    for (std::string_view placement : adPlacements(space)) texts << qs(placement);
    return texts;
}

}  // namespace

FrmAdvertise::FrmAdvertise(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmAdvertise,
        {.caption = "Advertising Page",
         .title = "Advertising Configuration",
         .description =
             "This window allows you to set the configuraion for your advertising page. While advertising "
             "can "
             "bring in a lot of money, too much of it can overwhelm your users and make them upset. Through "
             "this window, you can set the CPM (cost per thousand banner displays) for each type of "
             "advertisement. The cheaper the CPM, more people will advertise on your site. However, setting "
             "it "
             "too low can give advertisers a bad impression of your site. Note: Only one advertising option "
             "may "
             "be set at a time!",
         .width = 580});

    struct Space {
        AdSpace space;
        const char* caption;
        const char* captionName;
        const char* listName;
        const char* prompt;
        const char* fieldName;
        QComboBox** list;
        CurrencyField** field;
    };
    // The spaces follow the AdSpace order. seek builds its arrays in the same order, so index i of
    // an AdvertisingOrder is always AdSpace i.
    const Space spaces[] = {
        {AdSpace::Banner, "Banner placement...", "lblBanner", "cbobanner", "--Do not want a banner--",
         "cpmbanner", &cbobanner, &cpmbanner},
        {AdSpace::SmallBanner, "Small Banner placement...", "lblSmallBanner", "cbosmallbanner",
         "--Do not want a small banner--", "cpmsmallbanner", &cbosmallbanner, &cpmsmallbanner},
        {AdSpace::SmallButton, "Small Button placement...", "lblSmallButton", "cbosmallbutton",
         "--Do not want small button--", "cpmbutton", &cbosmallbutton, &cpmbutton},
    };
    auto* rows = new QGridLayout;
    int r = 0;
    // Each space uses two grid rows: a caption spanning all three columns, then the list, the cost
    // label and the field. So space k starts at row 2k.
    for (const Space& s : spaces) {
        rows->addWidget(textLabel(s.caption, this, s.captionName), r, 0, 1, 3);
        *s.list = promptList(s.listName, s.prompt, placementTexts(s.space), this);
        rows->addWidget(*s.list, r + 1, 0);
        QLabel* costLabel = textLabel("Cost per 1000 displays", this, QString(s.fieldName) + "Label");
        // Without word wrap the label stays on one line beside its field.
        costLabel->setWordWrap(false);
        rows->addWidget(costLabel, r + 1, 1);
        *s.field = new CurrencyField(this);
        (*s.field)->setObjectName(s.fieldName);
        (*s.field)->setFixedWidth(90);
        rows->addWidget(*s.field, r + 1, 2);
        r += 2;
    }
    // Only the list column stretches, so the cost label and the fixed-width field keep their size.
    rows->setColumnStretch(0, 1);
    frame.layout->addLayout(rows);

    const CancelOkRow row =
        cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "OK, Seek Advertisers");
    Command2 = row.cancel;
    Command1 = row.ok;
    connect(Command1, &QPushButton::clicked, this, &FrmAdvertise::seek);

    placeAtTopCentre(this, 7);
}

void FrmAdvertise::seek() {
    AdvertisingOrder order;
    const QComboBox* lists[kAdSpaces] = {cbobanner, cbosmallbanner, cbosmallbutton};
    const CurrencyField* fields[kAdSpaces] = {cpmbanner, cpmsmallbanner, cpmbutton};
    for (int i = 0; i < kAdSpaces; ++i) {
        // All three lists are read even though only the first one with a choice is searched.
        // searchedPlacement makes that choice.
        order.placement[i] = selectedIndex(lists[i]);
        // The raw text is passed on unparsed, so a non-number reaches seekAdvertisers and gets its
        // message there.
        order.cpmText[i] = fields[i]->heldText().toStdString();
    }
    const AdvertisingResult result =
        seekAdvertisers(session_.state(), session_.dialogs(), session_.random(), order);
    // The count is kept only when one came back. A refused or failed search leaves the earlier
    // count in place, while a count the player cancelled still replaces it.
    if (result.advertiserCount) advertiserCount_ = result.advertiserCount;
    actOn(result.after, this);
}

}  // namespace quarnel
