#include "core/high_score_windows.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/high_score.h"
#include "core/session_ui.h"
#include "platform/window_look.h"
#include "state/numbers.h"

namespace quarnel {

FrmEmailHighScore::FrmEmailHighScore(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("FrmEmailHighScore");
    setWindowTitle("Submit High Score");
    paintBlack(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addBanner(session, this));

    auto* title = new QLabel("Submit High Score", this);
    title->setObjectName("lbltitle");
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    title->setFont(big);
    layout->addWidget(title);

    auto* description = new QLabel(
        "Reached a new great weath? Submit it! If you have a great enough wealth, your name will be posted "
        "on "
        "the Quarnel home page. You must have an internet account to submit the score.",
        this);
    description->setObjectName("lbldescription");
    description->setWordWrap(true);
    layout->addWidget(description);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel("Your name:", this), 0, 0);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(new QLabel("Your email:", this), 1, 0);
    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    fields->addWidget(Text2, 1, 1);
    layout->addLayout(fields);

    Label5 = new QLabel(
        QString::fromStdString("Day that you are on: " + plainNumber(session_.state().currentDay)), this);
    Label5->setObjectName("Label5");
    Label5->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label5);

    auto* buttons = new QHBoxLayout;
    Command2 = new QPushButton("Cancel", this);
    Command2->setObjectName("Command2");
    Command1 = new QPushButton("Submit it!", this);
    Command1->setObjectName("Command1");
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &FrmEmailHighScore::submit);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void FrmEmailHighScore::submit() {
    const HighScoreMail mail =
        composeHighScore(session_.state(), Text1->text().toStdString(), Text2->text().toStdString());
    const MailProgram::Result result = mail_.send(mailMessage(mail));
    if (!result.sent) {
        // The window stays open: the player may try again or cancel.
        session_.dialogs().message(highScoreNotSent(result.problem), MessageIcon::Warning);
        return;
    }
    session_.dialogs().message(kHighScoreSubmitted);
    close();
}

}  // namespace quarnel
