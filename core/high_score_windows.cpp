/*
 * Builds the window that mails the player's high score, and runs the sending. submit saves the
 * typed name and e-mail to the preferences and composes the mail from the state of that moment. It
 * then hands the whole message to the mail program while showSending locks the buttons. sending_
 * stops a second submit and any close until the mail program answers. After the answer the window
 * either reports the problem and stays open, or confirms the send and closes.
 */
#include "core/high_score_windows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/high_score.h"
#include "platform/form_parts.h"
#include "platform/session.h"
#include "state/numbers.h"

namespace quarnel {

FrmEmailHighScore::FrmEmailHighScore(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmEmailHighScore,
        {.caption = "Submit High Score",
         .title = "Submit High Score",
         .description =
             "Reached a new great weath? Submit it! If you have a great enough wealth, your name will "
             "be posted on the Quarnel home page. You must have an internet account to submit the score.",
         .width = 0,
         .titleName = "lbltitle",
         .descriptionName = "lbldescription"});

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel("Your name:", this), 0, 0);
    Text1 = lineField("Text1", this);
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(new QLabel("Your email:", this), 1, 0);
    Text2 = lineField("Text2", this);
    fields->addWidget(Text2, 1, 1);
    // Filled in as they were last sent.
    Text1->setText(session_.preferences().highScoreName());
    Text2->setText(session_.preferences().highScoreEmail());
    frame.layout->addLayout(fields);

    // The day is read once, when the window is built. composeHighScore reads the state again at
    // submit, so the day sent can be later than the one shown here.
    Label5 = new QLabel(qs("Day that you are on: " + plainNumber(session_.state().currentDay)), this);
    Label5->setObjectName("Label5");
    Label5->setAlignment(Qt::AlignCenter);
    frame.layout->addWidget(Label5);

    const CancelOkRow buttons =
        cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "Submit it!");
    Command2 = buttons.cancel;
    Command1 = buttons.ok;
    connect(Command1, &QPushButton::clicked, this, &FrmEmailHighScore::submit);
}

void FrmEmailHighScore::submit() {
    // A click that arrives while a send is still running does nothing.
    if (sending_) return;
    // The fields are saved before sending, so they are remembered even when the send fails.
    session_.preferences().setHighScoreSender(Text1->text(), Text2->text());
    const HighScoreMail mail =
        composeHighScore(session_.state(), Text1->text().toStdString(), Text2->text().toStdString());
    showSending(true);
    // The game goes on while the mail program works: days pass, windows repaint.
    const MailProgram::Result result = mail_.send(mailMessage(mail));
    showSending(false);
    // If the program ended during the send, no message is shown and the window is left alone.
    if (session_.ended()) return;
    if (!result.sent) {
        // The window stays open: the player may try again or cancel.
        session_.dialogs().message(highScoreNotSent(result.problem), MessageIcon::Warning);
        return;
    }
    session_.dialogs().message(kHighScoreSubmitted);
    // close goes through closeEvent. sending_ is already false here, so the window closes.
    close();
}

void FrmEmailHighScore::showSending(bool sending) {
    sending_ = sending;
    Command1->setText(sending ? "Sending..." : "Submit it!");
    // Both buttons are off during a send. Together with sending_ in closeEvent, this leaves no way
    // out of the window until the mail program answers.
    Command1->setEnabled(!sending);
    Command2->setEnabled(!sending);
}

void FrmEmailHighScore::closeEvent(QCloseEvent* event) {
    // The window waits for the mail program's answer before it can go.
    if (sending_)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

}  // namespace quarnel
