#include "sales/distribution_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session_ui.h"
#include "platform/window_look.h"

namespace quarnel {

namespace {

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QComboBox* combo(QWidget* parent, const char* name, const QString& emptyText) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setPlaceholderText(emptyText);
    box->setCurrentIndex(-1);
    return box;
}

}  // namespace

FrmDistribute::FrmDistribute(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("FrmDistribute");
    setWindowTitle("Make Software Package");
    paintBlack(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addBanner(session, this));
    auto* title = label(this, "Distribute Software", "lbltitle");
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    title->setFont(big);
    layout->addWidget(title);
    layout->addWidget(label(this,
                            "Once you've made your spectacular new software, you have to distribute it. This "
                            "window allows you to easily distribute your software in minutes. Using the "
                            "Zevuvuva Veva Internet Distribution Control, the distribution of your software "
                            "will be almost instantaneous.",
                            "lbldescription"));

    layout->addWidget(label(this, "Software to distribute..."));
    cbosoftware = combo(this, "cbosoftware", "--Select Software--");
    layout->addWidget(cbosoftware);
    layout->addWidget(label(this, "Method of distribution..."));
    cbodistribution = combo(this, "cbodistribution", "--Select Distribution--");
    layout->addWidget(cbodistribution);
    layout->addWidget(label(this, "Select store/site to distribute on..."));
    cbostore = combo(this, "cbostore", "--Select Store/Site--");
    layout->addWidget(cbostore);

    chkbox = new QCheckBox("Distribute In A Box ", this);
    chkbox->setObjectName("chkbox");
    chkbox->setEnabled(false);
    layout->addWidget(chkbox);

    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(label(this, "Distribute Price"));
    txtprice = new QLineEdit(this);
    txtprice->setObjectName("txtprice");
    priceRow->addWidget(txtprice);
    layout->addLayout(priceRow);

    auto* buttons = new QHBoxLayout;
    Command2 = new QPushButton("Cancel", this);
    Command2->setObjectName("Command2");
    Command1 = new QPushButton("Distribute", this);
    Command1->setObjectName("Command1");
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    // The finished products that wait for distribution, as they stand now.
    entries_ = distributableProducts(session_.state());
    for (const auto& entry : entries_) cbosoftware->addItem(QString::fromStdString(entry.entryName));
    cbosoftware->setCurrentIndex(-1);
    for (const auto& name : distributionMethodNames()) cbodistribution->addItem(QString::fromStdString(name));
    cbodistribution->setCurrentIndex(-1);

    connect(cbodistribution, &QComboBox::currentIndexChanged, this, &FrmDistribute::methodChosen);
    connect(Command1, &QPushButton::clicked, this, &FrmDistribute::distributeClicked);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    move(x(), 7);  // near the top of the screen
}

void FrmDistribute::methodChosen(int index) {
    cbostore->clear();
    if (index < 0 || index >= kDistributionMethods) {
        chkbox->setEnabled(false);
        return;
    }
    const auto method = static_cast<DistributionMethod>(index);
    for (const auto& site : distributionSites(method)) cbostore->addItem(QString::fromStdString(site));
    cbostore->setCurrentIndex(-1);
    chkbox->setEnabled(boxAllowed(method));
}

void FrmDistribute::distributeClicked() {
    DistributionChoice choice;
    const int method = cbodistribution->currentIndex();
    if (method >= 0 && method < kDistributionMethods) choice.method = static_cast<DistributionMethod>(method);
    if (cbosoftware->currentIndex() >= 0) choice.product = cbosoftware->currentIndex();
    choice.sitePosition = cbostore->currentIndex();
    if (choice.sitePosition >= 0) choice.siteEntry = cbostore->currentText().toStdString();
    choice.priceText = txtprice->text().toStdString();

    if (distribute(session_.state(), session_.dialogs(), entries_, choice) == DistributionOutcome::Close)
        close();
}

}  // namespace quarnel
