#include "core/end_of_game_windows.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session_ui.h"
#include "platform/window_look.h"

namespace quarnel {

FrmWinLoss::FrmWinLoss(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), verdict_(decideVerdict(session.state())) {
    setObjectName("FrmWinLoss");
    setWindowTitle("Win/Loss");
    paintBlack(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addBanner(session, this));

    Label1 = new QLabel("Win Or Loss", this);
    Label1->setObjectName("Label1");
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 6);
    Label1->setFont(titleFont);
    Label1->setStyleSheet("color: #00c000;");
    layout->addWidget(Label1);

    Label2 = new QLabel(QString::fromStdString(verdict_.letter), this);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->setStyleSheet("color: white;");
    layout->addWidget(Label2);

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setStyleSheet("QListWidget { color: red; background: #ffffe0; }");
    for (const auto& line : verdict_.statistics) List1->addItem(QString::fromStdString(line));
    List1->setFixedHeight(90);
    layout->addWidget(List1);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    const QPixmap picture(session.assetPath(QString::fromStdString(verdict_.pictureFile)));
    if (!picture.isNull()) Image1->setPixmap(picture);
    layout->addWidget(Image1);

    Command1 = new QPushButton(QString::fromStdString(verdict_.buttonCaption), this);
    Command1->setObjectName("Command1");
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { session_.endProgram(); });
}

void FrmWinLoss::closeEvent(QCloseEvent* event) {
    event->accept();
    session_.endProgram();
}

}  // namespace quarnel
