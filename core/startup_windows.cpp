/*
 * Builds the two set-up windows shown before play: the first registers the company and the second
 * sets the game options. The first window's constructor shows the main window disabled behind it.
 * "Continue >>" passes the starting money, company name and logo file to acceptRegistration. When
 * that succeeds, it shows the options window, built once by optionsWindow, and hides itself. The
 * options window's button writes the choices through fixGameOptions, enables the main window and
 * starts the day clock. Closing either window ends the program, so both move on by hiding rather
 * than closing.
 */
#include "core/startup_windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "core/main_windows.h"
#include "core/setup.h"
#include "platform/currency_field.h"
#include "platform/form_parts.h"
#include "platform/session.h"
#include "platform/window_look.h"
#include "state/file_kind.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

// Fixed width of both windows; fields and big buttons end 12 pixels short of the right edge, so a
// field is 480 - 170 - 12 = 298 pixels wide.
constexpr int kWidth = 480;
// Left edge of the input column; the captions sit from x 12, 150 wide, so they end before it.
constexpr int kFieldX = 170;

// The point size is set on a copy of the label's own font, so only the size changes; captions use
// 9 points and the small notes under them 7.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place, qreal points = 9) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font = l->font();
    font.setPointSizeF(points);
    l->setFont(font);
    l->setGeometry(place);
    return l;
}

// The callers pass a y one pixel above the caption's y, so a 22-pixel field lines up with its
// 20-pixel caption.
QLineEdit* field(QWidget* parent, const char* name, int y) {
    auto* f = lineField(name, parent);
    f->setGeometry(kFieldX, y, kWidth - kFieldX - 12, 22);
    return f;
}

// The two big buttons are 13-point bold.
QPushButton* bigButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    QFont font = b->font();
    font.setPointSize(13);
    font.setBold(true);
    b->setFont(font);
    b->setGeometry(place);
    return b;
}

// The flags leave a title bar with a close button only, and the fixed size keeps every pixel
// position below valid. The banner is centred across the width: a 400-pixel banner moves to x 40.
void setUpWindow(QWidget* window, Session& session, const char* name, int height) {
    window->setObjectName(name);
    window->setWindowTitle("Welcome To Quarnel");
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    paintBlack(window);
    window->setFixedSize(kWidth, height);
    QLabel* banner = addBanner(session.assetPath("banner.bmp"), window);
    banner->move((kWidth - banner->width()) / 2, 0);
    placeAtTopCentre(window, 7);  // 100 twips below the top of the screen
}

}  // namespace

FrmStartUp::FrmStartUp(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    // 470 pixels tall: the lowest control, "Continue >>" at y 404 and 46 high, ends at 450.
    setUpWindow(this, session_, "FrmStartUp", 470);

    // The main window comes up first, disabled until the options are set.
    if (auto* main = session_.find<FrmMainGame>(WindowId::FrmMainGame, FindHidden::Yes)) {
        // FindHidden::Yes is needed because the main window has not been shown yet; if none is
        // found, set-up goes on without it.
        main->setEnabled(false);
        main->show();
    }

    Label1 =
        label(this, "Label1",
              "Welcome to Quarnel 2000. You must login with the SCD (software compainies database) as the "
              "laws of Zevuvuva Veva require that any company that sells or manufactures software be "
              "registered with the SCD. Registering will give you a legal Zevuvuva Veva registered "
              "trademark for your company.",
              QRect(12, 74, kWidth - 24, 78));
    Label1->setWordWrap(true);

    label(this, "Label2", "Your Name", QRect(12, 156, 150, 20));
    txtname = field(this, "txtname", 155);
    label(this, "Label3", "Your Company Name", QRect(12, 186, 150, 20));
    txtcompanyname = field(this, "txtcompanyname", 185);
    // The preset name is what carryOn sends, and FrmStartUp2 reads this field again when the game
    // starts.
    txtcompanyname->setText("Tarnwick");
    label(this, "Label4", "Your Email Address", QRect(12, 216, 150, 20));
    txtemailaddress = field(this, "txtemailaddress", 215);

    label(this, "Label5", "Your Starting Money", QRect(12, 246, 150, 20));
    label(this, "Label6", "(maximum $250,000)", QRect(12, 264, 150, 16), 7);
    // Starting money is read and written through its held text, so carryOn can put back whatever
    // acceptRegistration leaves in it.
    MaskEdBox1 = new CurrencyField(this);
    MaskEdBox1->setObjectName("MaskEdBox1");
    MaskEdBox1->setGeometry(kFieldX, 245, 150, 22);
    MaskEdBox1->setHeldText("100000");

    label(this, "Label7", "Your Logo", QRect(12, 292, 150, 20));
    Label9 = label(this, "Label9", "(must be 128 pixels wide by 64 pixels high to look normal.)",
                   QRect(12, 310, 150, 44), 7);
    Label9->setWordWrap(true);
    // A 128 by 64 preview with scaled contents: a picture of another size shows stretched, as
    // Label9 warns.
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setScaledContents(true);
    Image2->setFrameShape(QFrame::Box);
    Image2->setGeometry(kFieldX, 290, 128, 64);
    Command1 = new QPushButton("Find Logo Location", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(kFieldX + 140, 308, 150, 28);
    Command1->setStyleSheet(
        "QPushButton { background-color: #c0181c; color: white; border: 2px outset #e04848; "
        "padding: 2px; } QPushButton:pressed { border-style: inset; }");

    label(this, "Label8", "Your Slogan", QRect(12, 366, 150, 20));
    txtslogan = field(this, "txtslogan", 365);

    // Spans the field column, 298 pixels wide, level with the two small buttons on the left.
    Command2 = bigButton(this, "Command2", "Continue >>", QRect(kFieldX, 404, kWidth - kFieldX - 12, 46));

    cmdOpenGame = new QPushButton("Open Saved Game...", this);
    cmdOpenGame->setObjectName("cmdOpenGame");
    cmdOpenGame->setGeometry(12, 398, 150, 26);
    cmdContinue = new QPushButton("Continue Last Game", this);
    cmdContinue->setObjectName("cmdContinue");
    cmdContinue->setGeometry(12, 428, 150, 26);
    // Stays disabled until offerLastGame finds an autosave.
    cmdContinue->setEnabled(false);
    // The last autosave is read once the window shows, not while the game starts.
    QTimer::singleShot(0, this, &FrmStartUp::offerLastGame);

    connect(Command1, &QPushButton::clicked, this, &FrmStartUp::findLogo);
    connect(Command2, &QPushButton::clicked, this, &FrmStartUp::carryOn);
    connect(cmdOpenGame, &QPushButton::clicked, this, &FrmStartUp::openSavedGame);
    connect(cmdContinue, &QPushButton::clicked, this, [this] { session_.savedGames().continueLastGame(); });

    // Enter goes on; closing this window ends the program, so Esc does nothing.
    setMainButton(this, Command2);
    // Tab goes down the form, then down the small buttons on the left and to "Continue >>" beside them.
    tabInOrder({txtslogan, cmdOpenGame, cmdContinue, Command2});
}

// Choosing and loading a saved game is left to the session's saved games; this window is not
// touched here.
void FrmStartUp::openSavedGame() {
    session_.savedGames().open();
}

// The button is enabled only when lastAutosave gives a game, and its tooltip names it as company
// and day, such as "Tarnwick, day 12". With none, the tooltip is emptied, so a repeat call leaves
// no stale hint.
void FrmStartUp::offerLastGame() {
    const std::optional<SavedGame> last = session_.savedGames().lastAutosave();
    cmdContinue->setEnabled(last.has_value());
    cmdContinue->setToolTip(
        last ? qs(last->state.options.companyName + ", day " + plainNumber(last->state.currentDay))
             : QString());
}

QFileDialog* FrmStartUp::logoDialog() {
    // Built when first wanted: a file dialog and its folder watcher cost more
    // than the rest of the window, and most players never open it.
    if (CommonDialog1) return CommonDialog1;
    // Parented to this window, so Qt deletes it with the window; later calls return this same
    // dialog.
    CommonDialog1 = new QFileDialog(this, "Open");
    CommonDialog1->setObjectName("CommonDialog1");
    CommonDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    CommonDialog1->setFileMode(QFileDialog::ExistingFile);
    // "*.*" would miss names without a dot.
    CommonDialog1->setNameFilter("All Files (*)");
    return CommonDialog1;
}

// A cancelled dialog leaves the logo as it was; with ExistingFile only one file can be picked, and
// only the first is used.
void FrmStartUp::findLogo() {
    QFileDialog* dialog = logoDialog();
    if (dialog->exec() != QDialog::Accepted) return;
    const QStringList chosen = dialog->selectedFiles();
    if (!chosen.isEmpty()) chooseLogo(chosen.first());
}

// An empty name is ignored. notARegularFile gives a description of anything that is not a regular
// file, and that description goes into the warning. The check is made on the name in the local
// file-name encoding.
void FrmStartUp::chooseLogo(const QString& fileName) {
    if (fileName.isEmpty()) return;
    // Reading a named pipe or a device could wait for ever: only a file is opened.
    if (const auto kind = notARegularFile(QFile::encodeName(fileName).toStdString())) {
        session_.dialogs().message("The logo \"" + QDir::toNativeSeparators(fileName).toStdString() +
                                       "\" cannot be used: it is " + *kind + ", not a picture file.",
                                   MessageIcon::Warning);
        return;
    }
    const QPixmap picture(fileName);
    // Only a picture becomes the logo, so the game shows the logo this preview shows.
    if (picture.isNull()) return;
    // logoFile_ is set only after the picture loads, so it always names the file the preview
    // shows.
    logoFile_ = fileName;
    Image2->setPixmap(picture);
}

// The money text goes in as a mutable string and is written back to the field even when
// registration is refused, so the field shows what acceptRegistration left. logoFile_ is "" when
// no logo was chosen.
void FrmStartUp::carryOn() {
    std::string money = MaskEdBox1->heldText().toStdString();
    const std::string name = txtcompanyname->text().toStdString();
    const bool goOn =
        acceptRegistration(session_.state(), session_.dialogs(), money, name, logoFile_.toStdString());
    MaskEdBox1->setHeldText(QString::fromStdString(money));
    if (!goOn) return;

    // No FindHidden here: the constructor has already shown the main window.
    if (auto* main = session_.find<FrmMainGame>(WindowId::FrmMainGame))
        main->showCompanyName(QString::fromStdString(companyCaption(name)));
    optionsWindow(session_)->show();
    // Hiding, not closing: closeEvent would end the program.
    hide();
}

// Every accepted close ends the whole program, whatever way the window is closed.
void FrmStartUp::closeEvent(QCloseEvent* event) {
    event->accept();
    session_.endProgram();
}

FrmStartUp2::FrmStartUp2(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    // 380 pixels tall: the button at y 318, 46 high, ends at 364.
    setUpWindow(this, session_, "FrmStartUp2", 380);

    Label1 =
        label(this, "Label1",
              "Now that you have a company that is registered with the SCD, it is time to set up the game "
              "options. Just use your descretion on each of the options below. **Note: You will not be able "
              "to change the options within the game.**",
              QRect(12, 74, kWidth - 24, 64));
    Label1->setWordWrap(true);

    label(this, "Label2", "Difficulty", QRect(12, 152, 150, 20));
    cbodiff = new QComboBox(this);
    cbodiff->setObjectName("cbodiff");
    cbodiff->setGeometry(kFieldX, 150, 170, 24);
    cbodiff->addItems({"Easy", "Medium", "Hard"});
    // The index itself becomes options.difficulty, so the item order is part of the saved options;
    // Medium, index 1, is the default.
    cbodiff->setCurrentIndex(1);

    label(this, "Label3", "Retailers Are", QRect(12, 184, 150, 20));
    cboretailers = new QComboBox(this);
    cboretailers->setObjectName("cboretailers");
    cboretailers->setGeometry(kFieldX, 182, 170, 24);
    cboretailers->addItems({"Lenient", "Picky", "Extremely Picky"});
    // Likewise, the index 0 to 2 becomes options.retailersPicky.
    cboretailers->setCurrentIndex(1);
    label(this, "Label4", "about your software.", QRect(kFieldX + 176, 184, 130, 20));

    // Each bar runs from 0 to 5 in steps of one point, by arrow or by page click.
    const auto skillBar = [this](const char* name, int y) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(name);
        bar->setRange(0, 5);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setGeometry(kFieldX + 40, y, 220, 18);
        return bar;
    };
    label(this, "Label5", "Software Creation Skill:", QRect(12, 222, 160, 20));
    Label8 = label(this, "Label8", "0", QRect(kFieldX, 222, 30, 20));
    HScroll1 = skillBar("HScroll1", 223);
    label(this, "Label6", "Marketing Skill:", QRect(12, 254, 160, 20));
    Label10 = label(this, "Label10", "0", QRect(kFieldX, 254, 30, 20));
    HScroll2 = skillBar("HScroll2", 255);
    label(this, "Label7", "Skill Left: ", QRect(12, 286, 160, 20));
    Label14 = label(this, "Label14", "", QRect(kFieldX, 286, 30, 20));

    // Each handler passes its own bar, the label showing its value, and the other bar, whose value
    // limits it.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { skillMoved(HScroll1, Label8, HScroll2); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { skillMoved(HScroll2, Label10, HScroll1); });
    // The starting values are set after connecting, so skillMoved settles them and fills the value
    // labels; Skill Left is then set to 0 outright, replacing what skillMoved wrote.
    HScroll1->setValue(4);
    HScroll2->setValue(3);
    Label14->setText("0");

    Command1 =
        bigButton(this, "Command1", "On With The Game >>", QRect(kFieldX, 318, kWidth - kFieldX - 12, 46));
    connect(Command1, &QPushButton::clicked, this, &FrmStartUp2::startTheGame);
    // Enter starts the game; closing this window ends the program, so Esc does nothing.
    setMainButton(this, Command1);
}

// settleSkillBar weighs the moved bar against the other. If it gives a different value, setting it
// fires valueChanged again, and that inner call updates the labels. The return stops this call
// from then writing labels for the refused value.
void FrmStartUp2::skillMoved(QScrollBar* moved, QLabel* value, QScrollBar* other) {
    const SkillBars bars = settleSkillBar(moved->value(), other->value());
    if (bars.moved != moved->value()) {
        moved->setValue(bars.moved);  // a change of its own, which shows the labels
        return;
    }
    value->setNum(bars.moved);
    Label14->setNum(bars.skillLeft);
}

// Starts from a copy of the current options, so fields not set here keep their values. The company
// name is read from the hidden first window, and is kept unchanged if that window is not found.
// fixGameOptions writes the result into the state.
void FrmStartUp2::startTheGame() {
    GameState& state = session_.state();
    GameOptions options = state.options;
    options.difficulty = cbodiff->currentIndex();
    options.retailersPicky = cboretailers->currentIndex();
    options.creationSkill = HScroll1->value();
    options.marketingSkill = HScroll2->value();
    if (auto* first = session_.find<FrmStartUp>(WindowId::FrmStartUp, FindHidden::Yes))
        options.companyName = first->txtcompanyname->text().toStdString();
    fixGameOptions(state, options);

    if (auto* main = session_.find<FrmMainGame>(WindowId::FrmMainGame)) {
        main->setEnabled(true);
        main->loadLogo(QString::fromStdString(state.logoPath));
    }
    // The main window is enabled and its logo loaded before the clock starts.
    session_.clock().start();
    session_.savedGames().markKept();
    // Hidden, not closed, since closing ends the program.
    hide();
}

void FrmStartUp2::closeEvent(QCloseEvent* event) {
    event->accept();
    session_.endProgram();
}

// A window already built, even hidden, is returned again. Otherwise a new one is built and handed
// to the session with adopt.
FrmStartUp2* optionsWindow(Session& session) {
    if (auto* options = session.find<FrmStartUp2>(WindowId::FrmStartUp2, FindHidden::Yes)) return options;
    auto* options = new FrmStartUp2(session);
    session.adopt(options);
    return options;
}

}  // namespace quarnel
