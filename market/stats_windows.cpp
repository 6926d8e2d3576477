#include "market/stats_windows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "market/stats.h"
#include "platform/form_parts.h"
#include "platform/name_label.h"
#include "platform/session.h"

namespace quarnel {

namespace {

QLabel* header(const QString& text, QWidget* parent) {
    QLabel* label = textLabel(text, parent, "");
    label->setStyleSheet("color: #ff8080; font-weight: bold;");
    return label;
}

QLabel* priceLabel(const QString& name, const QString& caption, QWidget* parent) {
    QLabel* label = textLabel(caption, parent, name);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

FrmGetStats::FrmGetStats(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmGetStats,
        {.caption = "Get Stats",
         .title = "Get Stats",
         .description = "This window allows you to monitor your progress with your competitors SofttDisc and "
                        "Zudodez Erer. The "
                        "listing is updated frequently and provides you with the current information."});
    QVBoxLayout* layout = frame.layout;

    layout->addWidget(header("STOCK PRICE", this));
    auto* prices = new QGridLayout;
    // The company's name takes the room the prices leave it; a longer one is
    // cut short with "..." and shows whole in the tooltip.
    lblCompName = new NameLabel(this);
    lblCompName->setObjectName("lblCompName");
    lblCompName->setName("(COMPANY NAME)");
    lblCompName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblcompstockprice = priceLabel("lblcompstockprice", "(COMPANY STOCK PRICE)", this);
    Label3 = textLabel("SofttDisc", this, "Label3");
    lblstockSofttDisc = priceLabel("lblstockSofttDisc", "SofttDisc Stock Price", this);
    Label4 = textLabel("Zudodez Erer", this, "Label4");
    lblZudodezErer = priceLabel("lblZudodezErer", "ZudodezErer Stock Price", this);
    prices->addWidget(lblCompName, 0, 0);
    prices->addWidget(lblcompstockprice, 0, 1);
    prices->addWidget(Label3, 1, 0);
    prices->addWidget(lblstockSofttDisc, 1, 1);
    prices->addWidget(Label4, 2, 0);
    prices->addWidget(lblZudodezErer, 2, 1);
    prices->setColumnStretch(0, 1);
    layout->addLayout(prices);

    layout->addWidget(header("COMPANY VALUE", this));
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setStyleSheet("QListWidget { color: yellow; background: black; }");
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setFixedHeight(List1->fontMetrics().lineSpacing() * 5 + 8);
    // A long company name is cut in its middle, so its cash still shows.
    keepNarrow(List1);
    List1->setTextElideMode(Qt::ElideMiddle);
    layout->addWidget(List1);

    Command1 = namedButton("Command1", "OK", this);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);

    // The labels take their widths before the first figures are cut to them.
    layout->activate();
    fill(kStatsBoundOnOpening);

    // About one refresh a game day, at the speed in force now.
    TmrGetStats = new QTimer(this);
    TmrGetStats->setObjectName("TmrGetStats");
    TmrGetStats->setInterval(session.clock().interval());
    connect(TmrGetStats, &QTimer::timeout, this, &FrmGetStats::refresh);
    TmrGetStats->start();
}

void FrmGetStats::fill(int bound) {
    const StatsFigures figures = statsFigures(session_.state(), session_.random(), bound);
    lblCompName->setName(qs(figures.companyName));
    lblcompstockprice->setText(qs(figures.companyStockPrice));
    lblstockSofttDisc->setText(qs(figures.softtDiscStockPrice));
    lblZudodezErer->setText(qs(figures.freinerStockPrice));
    List1->clear();
    for (const std::string& line : figures.values) addName(List1, qs(line));
}

void FrmGetStats::refresh() {
    // Like the day clock, it waits while a box waits for the player.
    if (session_.dialogs().waiting()) return;
    fill(kStatsBoundOnRefresh);
}

void FrmGetStats::closeEvent(QCloseEvent* event) {
    TmrGetStats->stop();
    QWidget::closeEvent(event);
}

}  // namespace quarnel
