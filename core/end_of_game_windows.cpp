/*
 * Builds the window that shows the rich uncle's end-of-game verdict and makes every way out of it
 * end the program. The constructor works out a verdict from the session's state at once and fills
 * the widgets through showVerdict. present may later replace that verdict, but presented_ lets
 * only the first call do so. The end button, Enter and closing the window all call
 * session_.endProgram. Three more buttons start a new game, open the hall of fame or open the
 * high-score mail window.
 */
#include "core/end_of_game_windows.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

FrmWinLoss::FrmWinLoss(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), verdict_(decideVerdict(session.state())) {
    const FormFrame frame = standardFrame(this, session, WindowId::FrmWinLoss,
                                          {.caption = "Win/Loss",
                                           .title = "Win Or Loss",
                                           .description = {},
                                           .width = 0,
                                           .titleName = "Label1"});
    Label1 = frame.title;
    // The title uses the system's fixed-width font, made bold and six points larger than that
    // font's own size.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 6);
    Label1->setFont(titleFont);
    Label1->setStyleSheet("color: #00c000;");
    Label2 = textLabel(QString(), this, "Label2");  // the letter
    Label2->setStyleSheet("color: white;");
    frame.layout->addWidget(Label2);

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setStyleSheet("QListWidget { color: red; background: #ffffe0; }");
    List1->setFixedHeight(90);
    keepNarrow(List1);
    frame.layout->addWidget(List1);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    frame.layout->addWidget(Image1);

    // The button starts with no caption; showVerdict gives it the verdict's buttonCaption.
    Command1 = namedButton("Command1", QString(), this);
    frame.layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { session_.endProgram(); });
    // Enter ends the game as the button does; Esc does nothing here, since
    // closing this window ends the program.
    setMainButton(this, Command1);

    // Beside the end: another game, the results so far, the score sent.
    auto* more = new QHBoxLayout;
    cmdNewGame = namedButton("cmdNewGame", "Play Again", this);
    cmdHallOfFame = namedButton("cmdHallOfFame", "Hall of Fame", this);
    cmdSendScore = namedButton("cmdSendScore", "Send High Score", this);
    for (QPushButton* button : {cmdNewGame, cmdHallOfFame, cmdSendScore}) more->addWidget(button);
    frame.layout->addLayout(more);
    connect(cmdNewGame, &QPushButton::clicked, this, [this] { session_.savedGames().newGame(); });
    connect(cmdHallOfFame, &QPushButton::clicked, this, [this] { session_.show(WindowId::FrmHallOfFame); });
    connect(cmdSendScore, &QPushButton::clicked, this,
            [this] { session_.show(WindowId::FrmEmailHighScore); });

    showVerdict();
}

void FrmWinLoss::present(const Verdict& verdict) {
    // Only the first present counts. A verdict offered later leaves the shown one and its figures
    // unchanged.
    if (presented_) return;
    presented_ = true;
    verdict_ = verdict;
    showVerdict();
}

void FrmWinLoss::showVerdict() {
    Label2->setText(qs(verdict_.letter));
    // Clearing first keeps a second showVerdict, the one from present, from adding its statistics
    // below those already listed.
    List1->clear();
    for (const auto& line : verdict_.statistics) addName(List1, qs(line));
    const QPixmap picture(session_.assetPath(qs(verdict_.pictureFile)));
    // A missing or unreadable picture file leaves the label blank rather than keeping an earlier
    // picture.
    if (picture.isNull())
        Image1->clear();
    else
        Image1->setPixmap(picture);
    Command1->setText(qs(verdict_.buttonCaption));
}

void FrmWinLoss::closeEvent(QCloseEvent* event) {
    // The close is always accepted, and closing then ends the whole program, not just this window.
    event->accept();
    session_.endProgram();
}

}  // namespace quarnel
