/*
 * Builds the "Go Public" window: an exchange list, a description under it, a stock symbol of at
 * most three characters, and Cancel and confirm buttons. Picking an exchange only changes the
 * description shown. The confirm button hands the state, dialogs, random source and typed symbol
 * to goPublic. actOn then applies the window action that goPublic returns.
 */
#include "market/going_public_windows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "market/going_public.h"
#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

FrmGoPublic::FrmGoPublic(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame =
        standardFrame(this, session, WindowId::FrmGoPublic,
                      {.caption = "Go Public",
                       .title = "Go Public",
                       .description = "If you are short on cash or just want to have your stock listed on "
                                      "one of the three stock exchanges, "
                                      "use this window to achieve that. Going public brings in cash for you, "
                                      "however if you mess things up, "
                                      "the share holders can fire you. You can have your stock listed on one "
                                      "of the three stock exchanges."});
    QVBoxLayout* layout = frame.layout;

    QStringList exchanges;
    for (const StockExchange& exchange : stockExchanges()) exchanges << qs(exchange.listText);
    layout->addWidget(textLabel("Stock exchanges...", this, "Label3"));
    Combo1 = promptList("Combo1", "--Select Stock Exchange--", exchanges, this);
    layout->addWidget(Combo1);
    lbldescription = textLabel("", this, "lbldescription");
    // Five lines of height are kept free, so the layout does not shift as descriptions of
    // different lengths appear.
    lbldescription->setMinimumHeight(lbldescription->fontMetrics().lineSpacing() * 5);
    lbldescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lbldescription);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &FrmGoPublic::showDescription);

    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(textLabel("Enter Stock Symbol (max 3 characters)", this, "Label4"), 1);
    // Preset to "ACT"; setMaxLength stops typing past three characters.
    Text1 = new QLineEdit("ACT", this);
    Text1->setObjectName("Text1");
    Text1->setMaxLength(3);
    // Wide enough for four W's plus 12 pixels, so three wide letters fit with room to spare.
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance("WWWW") + 12);
    symbolRow->addWidget(Text1);
    layout->addLayout(symbolRow);

    const CancelOkRow buttons = cancelOkRow(this, layout, "Command2", "Cancel", "Command1",
                                            "My choice is final... I'm going public!");
    Command2 = buttons.cancel;
    Command1 = buttons.ok;
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &FrmGoPublic::goPublicPressed);
}

// An index outside the exchange list, such as -1, is ignored, leaving the last description
// showing.
void FrmGoPublic::showDescription(int exchange) {
    const auto exchanges = stockExchanges();
    if (exchange < 0 || exchange >= static_cast<int>(exchanges.size())) return;
    lbldescription->setText(qs(exchanges[exchange].description));
}

// The exchange chosen is not passed on, only the typed symbol. goPublic asks for confirmation
// itself, and actOn closes this window whatever the answer.
void FrmGoPublic::goPublicPressed() {
    actOn(goPublic(session_.state(), session_.dialogs(), session_.random(), Text1->text().toStdString()),
          this);
}

}  // namespace quarnel
