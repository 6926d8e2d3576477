#include "sales/web_account_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "sales/web_account.h"

namespace quarnel {

namespace {

QStringList providerTexts() {
    QStringList texts;
    for (const WebProvider& provider : webProviders()) texts << qs(provider.listText);
    return texts;
}

// A closed window lives on until the event loop deletes it. Meanwhile it must
// not answer to its name, or opening its kind again in the same breath would
// bring the closing one back instead of a fresh one.
void closeForGood(QWidget* window) {
    window->setObjectName(QString());
    window->close();
}

}  // namespace

FrmSignUpWeb::FrmSignUpWeb(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmSignUpWeb,
        {.caption = "Get A Web Account",
         .title = "Get A Web Account",
         .description =
             "Every single business needs some web space. It offers revenue plus it provides "
             "inexpensive marketing for your software. Large businesses should get a dot com while "
             "small businesses can just get a cheap provider. Either way, just select the provider "
             "you want and press OK.",
         .width = 460});
    QVBoxLayout* layout = frame.layout;

    layout->addWidget(textLabel("Which provider should I sign up for?", this, "lblWhich"));
    Combo1 = promptList("Combo1", "--Select Provider--", providerTexts(), this);
    keepNarrow(Combo1);
    layout->addWidget(Combo1);
    lbldes = textLabel(qs(kNoProviderDescription), this, "lbldes");
    lbldes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbldes->setMinimumHeight(lbldes->fontMetrics().lineSpacing() * 9);
    layout->addWidget(lbldes);

    const CancelOkRow row = cancelOkRow(this, layout, "Command2", "Cancel", "Command1", "OK");
    Command2 = row.cancel;
    Command1 = row.ok;

    connect(Combo1, &QComboBox::currentIndexChanged, this,
            [this](int index) { lbldes->setText(qs(providerDescription(index))); });
    connect(Command1, &QPushButton::clicked, this, &FrmSignUpWeb::signUp);

    placeAtTopCentre(this, 7);
}

// The web products window is built afresh so that its lists know the new
// account; without one it asks for this window again.
void FrmSignUpWeb::signUp() {
    signUpForWeb(session_.state(), session_.dialogs(), selectedIndex(Combo1));
    if (QWidget* webProducts = session_.find(WindowId::FrmMakeWebPage)) closeForGood(webProducts);
    session_.show(WindowId::FrmMakeWebPage);
    closeForGood(this);
}

}  // namespace quarnel
