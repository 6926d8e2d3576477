/*
 * Builds the web products window from a snapshot of webProductsLists taken in the constructor, and
 * shows the pages and the demos in two grid rows. Done passes both selected positions, with the
 * same snapshot, to makeWebProducts. It opens any window the result names, then applies the result
 * to this window. Without web space both lists are empty, and the account window is queued to open
 * over this one.
 */
#include "sales/web_pages_windows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

namespace {

// A list of the entries, which carry the names the player typed: cut short,
// whole in the tooltip.
QComboBox* namesList(const QString& name, const QString& prompt, const std::vector<WebListEntry>& entries,
                     QWidget* parent) {
    // Narrowed before it is filled, then left with no entry current, so nothing counts as chosen
    // until the player picks.
    QComboBox* list = promptList(name, prompt, {}, parent);
    keepNarrow(list);
    for (const WebListEntry& entry : entries) addName(list, qs(entry.text));
    list->setCurrentIndex(-1);
    return list;
}

QLabel* oneLineLabel(const QString& text, QWidget* parent, const QString& name) {
    QLabel* label = textLabel(text, parent, name);
    // Word wrap is turned off so each caption stays on one line in the first column, while column
    // 1, stretched below, takes the spare width.
    label->setWordWrap(false);
    return label;
}

}  // namespace

FrmMakeWebPage::FrmMakeWebPage(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmMakeWebPage,
        {.caption = "Make Web Products",
         .title = "Make Web Products",
         .description =
             "No company, big or small, can be complete without it's little home on the web. Plus, "
             "web pages can generate large amounts of money off of advertising space. Since web pages "
             "are easy to make, they are generated almost instantly!",
         .width = 460});

    // The same lists fill the combo boxes and go to makeWebProducts, so a selected position always
    // names the entry that was shown.
    lists_ = webProductsLists(session.state());
    auto* rows = new QGridLayout;
    rows->addWidget(oneLineLabel("Make Web Page For...", this, "lblPage"), 0, 0);
    Combo1 = namesList("Combo1", "--Make Page For--", lists_.pages, this);
    rows->addWidget(Combo1, 0, 1);
    rows->addWidget(oneLineLabel("Make Demo For...", this, "lblDemo"), 1, 0);
    Combo2 = namesList("Combo2", "--Make Demo For--", lists_.demos, this);
    rows->addWidget(Combo2, 1, 1);
    rows->setColumnStretch(1, 1);
    frame.layout->addLayout(rows);

    const CancelOkRow row = cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command3", "Done");
    Command2 = row.cancel;
    Command3 = row.ok;
    connect(Command3, &QPushButton::clicked, this, &FrmMakeWebPage::done);

    placeAtTopCentre(this, 7);

    // Without web space the account window opens over this one, once it shows.
    if (!session.state().hasWebSpace)
        QMetaObject::invokeMethod(
            this, [this] { session_.show(WindowId::FrmSignUpWeb); }, Qt::QueuedConnection);
}

void FrmMakeWebPage::done() {
    const WebProductsResult result = makeWebProducts(session_.state(), session_.dialogs(), lists_,
                                                     {selectedIndex(Combo1), selectedIndex(Combo2)});
    // The next window is shown before actOn may close this one.
    if (result.open) session_.show(*result.open);
    actOn(result.after, this);
}

}  // namespace quarnel
