/*
 * Builds the Products window: two read-only tables and a notice list stacked under headings in the
 * standard frame, with an OK button that closes it. The constructor connects the session's
 * dayPassed signal to refresh, which rebuilds both tables from productRows and listingRows and
 * then the notices. It connects noticesChanged to showNotices alone. refresh also runs once at
 * construction, so the window opens already filled.
 */
#include "core/products_overview_windows.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/products_overview.h"
#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

namespace {

// Starts with no rows and one column per header; fill adds the rows later. The first column
// stretches to take spare width while the others size to their contents.
QTableWidget* table(QWidget* parent, const char* name, const QStringList& headers) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setStyleSheet("QTableWidget { color: black; background: white; }");
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->setMinimumHeight(150);
    return t;
}

// Fills a table with rows of texts; a name cut short shows whole in its tooltip.
void fill(QTableWidget* t, const std::vector<std::vector<std::string>>& rows) {
    // Setting the row count first makes room for every row; a shorter list drops the rows left
    // from the previous fill, and setItem replaces the items in the rows that stay.
    t->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            auto* item = new QTableWidgetItem(qs(row[static_cast<std::size_t>(c)]));
            if (c == 0) item->setToolTip(item->text());
            t->setItem(r, c, item);
        }
    }
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet("color: #ff9090; font-weight: bold;");
    return label;
}

}  // namespace

FrmProducts::FrmProducts(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmProducts,
        {.caption = "Products",
         .title = "Products",
         .description = "Your products, your shareware listings and what the last days brought. "
                        "It follows the days while it is open.",
         .width = 640});
    frame.layout->addWidget(heading("PRODUCTS", this));
    grdProducts = table(this, "grdProducts", {"Name", "Kind", "State", "Quality", "Demand", "Demo"});
    frame.layout->addWidget(grdProducts);
    frame.layout->addWidget(heading("SHAREWARE LISTINGS", this));
    grdListings = table(this, "grdListings", {"Name", "Site", "Price", "Rating", "Sold", "On sale since"});
    frame.layout->addWidget(grdListings);
    frame.layout->addWidget(heading("NOTICES", this));
    lstNotices = new QListWidget(this);
    lstNotices->setObjectName("lstNotices");
    lstNotices->setStyleSheet("QListWidget { color: yellow; background: black; }");
    // Six lines of the list's font plus a small margin; the height is fixed, so a long notice list
    // scrolls instead of growing the window.
    lstNotices->setFixedHeight(lstNotices->fontMetrics().lineSpacing() * 6 + 8);
    frame.layout->addWidget(lstNotices);

    Command1 = namedButton("Command1", "OK", this);
    frame.layout->addWidget(Command1, 0, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);

    // Qt drops these connections when the window is deleted, so a closed window no longer receives
    // the session's signals.
    connect(&session_, &Session::dayPassed, this, &FrmProducts::refresh);
    connect(&session_, &Session::noticesChanged, this, &FrmProducts::showNotices);
    refresh();
}

// Each refresh rebuilds both tables from the current state instead of patching rows, so products
// and listings that are gone disappear from view.
void FrmProducts::refresh() {
    const GameState& state = session_.state();
    std::vector<std::vector<std::string>> products;
    for (const ProductRow& p : productRows(state))
        products.push_back({p.name, p.kind, p.state, p.quality, p.demand, p.demo});
    fill(grdProducts, products);
    std::vector<std::vector<std::string>> listings;
    for (const ListingRow& l : listingRows(state))
        listings.push_back({l.name, l.site, l.price, l.rating, l.sold, l.since});
    fill(grdListings, listings);
    showNotices();
}

void FrmProducts::showNotices() {
    // Clearing first keeps the list equal to session_.notices(), with no entries repeated from
    // earlier calls.
    lstNotices->clear();
    for (const QString& notice : session_.notices()) addName(lstNotices, notice);
}

}  // namespace quarnel
