#include "core/statement_windows.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/statement.h"
#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

QString statementBoxText(const GameState& state) {
    // The log separates its entries with CR LF; the box wants plain line
    // breaks. They are turned in one pass: Qt's replace moves the rest of the
    // text once for every 1,024 line breaks, which grew with the square of a
    // long game's log.
    return qs(statementShown(state));
}

FrmStatement::FrmStatement(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmStatement,
        {.caption = "Statement",
         .title = "Statement",
         .description = "This screen allows you to view the financial statements of your software company.",
         .width = 480,
         .titleName = "Label1",
         .descriptionName = "Label2"});
    Label1 = frame.title;
    Label1->setAlignment(Qt::AlignRight);
    frame.description->setAlignment(Qt::AlignHCenter);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setStyleSheet("QPlainTextEdit { color: blue; background: white; }");
    Text1->setMinimumSize(440, 260);
    Text1->setPlainText(statementBoxText(session.state()));
    frame.layout->addWidget(Text1, 1);

    Command1 = namedButton("Command1", "Finished", this);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(Command1);
    frame.layout->addLayout(row);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);

    // The clock stands still while the player reads.
    session.clock().hold(ClockHold::Statement);
}

FrmStatement::~FrmStatement() {
    session_.clock().release(ClockHold::Statement);
}

void FrmStatement::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centreOnScreen(this);
}

void FrmStatement::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) session_.clock().release(ClockHold::Statement);
}

}  // namespace quarnel
