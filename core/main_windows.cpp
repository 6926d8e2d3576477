#include "core/main_windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <optional>

#include "core/clock.h"
#include "core/end_day.h"
#include "core/events.h"
#include "core/save_game.h"
#include "core/setup.h"
#include "platform/currency_field.h"
#include "platform/form_parts.h"
#include "platform/save_files.h"
#include "platform/session.h"
#include "platform/vector_state.h"
#include "platform/window_look.h"
#include "staff/learning.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

// Positions are kept in twips, 15 to the pixel.
int px(int twips) {
    return (twips + 7) / 15;
}

constexpr int kButtonWidth = 175;  // the bitmaps' size
constexpr int kButtonHeight = 44;
constexpr int kVisibleWidth = 148;  // a column's width; narrow black strips lie between the columns
constexpr int kPanelTop = 126;      // the first row of buttons
constexpr int kRowPitch = 47;
constexpr int kPressShift = 20;  // twips the caption moves while the button is down

int rowY(int row) {
    return kPanelTop + row * kRowPitch;
}

struct Style {
    const char* normal;
    const char* pressed;
    QColor face;
    QColor text;
};

const Style& styleOf(int style) {
    static const Style styles[] = {
        {"Main Button.bmp", "Main Button Pressed.bmp", QColor(190, 30, 30), QColor(175, 215, 255)},
        {"Main Button 2.bmp", "Main Button 2 Pressed.bmp", QColor(40, 160, 60), Qt::black},
        {"Main Button 3.bmp", "Main Button 3 Pressed.bmp", QColor(30, 70, 190), Qt::yellow},
        {"Main Button 4.bmp", "Main Button 4 Pressed.bmp", QColor(40, 40, 40), Qt::white},
    };
    return styles[(style - 1) & 3];
}

// The picture a button shows while none of its bitmaps can be loaded.
QPixmap builtInPicture(int style) {
    QPixmap picture(kButtonWidth, kButtonHeight);
    const QColor face = styleOf(style).face;
    QPainter p(&picture);
    QLinearGradient fill(0, 0, 0, kButtonHeight);
    fill.setColorAt(0, face.lighter(140));
    fill.setColorAt(1, face.darker(130));
    p.fillRect(picture.rect(), fill);
    p.setPen(face.lighter(170));
    p.drawLine(0, 0, kButtonWidth - 1, 0);
    p.drawLine(0, 0, 0, kButtonHeight - 1);
    p.setPen(face.darker(200));
    p.drawLine(0, kButtonHeight - 1, kButtonWidth - 1, kButtonHeight - 1);
    p.drawLine(kButtonWidth - 1, 0, kButtonWidth - 1, kButtonHeight - 1);
    return picture;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QColor& color = Qt::white,
              qreal points = 8) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, color);
    l->setPalette(palette);
    QFont font = l->font();
    font.setPointSizeF(points);
    l->setFont(font);
    return l;
}

struct ButtonRow {
    const char* picture;
    const char* caption;
    const char* text;
    int style;
    int captionX;  // twips, the caption's left edge at rest
    WindowId window;
};

// By column, top to bottom.
const ButtonRow kLeft[] = {
    {"Image1", "Label3", "Hire Programmer", 1, 600, WindowId::FrmHireProgrammer},
    {"Image2", "Label4", "Hire Marketing People", 1, 480, WindowId::FrmHireMarketing},
    {"Image3", "Label5", "Hire Sound Maker", 1, 480, WindowId::FrmHireSoundMakers},
    {"Image4", "Label6", "Hire Art Designer", 1, 480, WindowId::FrmHireArtists},
    {"Image5", "Label7", "Hire VP ", 1, 480, WindowId::FrmHireVP},
    {"Image6", "Label8", "Hire Accountant ", 1, 480, WindowId::FrmHireAccountant},
    {"Image7", "Label9", "Hire Receptionist", 1, 480, WindowId::FrmHireReceptionist},
    {"Image8", "Label10", "Hire Advisor", 1, 480, WindowId::FrmHireAdvisor},
};
const ButtonRow kMiddle[] = {
    {"Image9", "Label13", "Train Programmer", 2, 2760, WindowId::FrmTrain},
    {"Image12", "Label1", "Set Marketing Budget", 2, 2760, WindowId::FrmSetMBudget},
    {"Image13", "Label14", "Train Sound Maker", 2, 2750, WindowId::FrmTrain},
    {"Image14", "Label15", "Train Art Designer", 2, 2760, WindowId::FrmTrain},
    {"Image15", "Label18", "Order VP To", 2, 2760, WindowId::FrmOrderVPTo},
    {"Image17", "Label16", "Receptionist's Attitude", 2, 2760, WindowId::FrmRecepAttitude},
    {"Image18", "Label19", "Look At Tips", 2, 2760, WindowId::FrmAdvisorTips},
};
const ButtonRow kRight[] = {
    {"Image21", "Label25", "Hire Tester", 1, 5040, WindowId::FrmHireTesters},
    {"Image22", "Label26", "Order Tester To", 2, 5040, WindowId::FrmGetTest},
    {"Image25", "Label31", "Fire Somebody", 4, 5040, WindowId::FrmFire},
    {"Image23", "Label27", "Buy Offices", 3, 5040, WindowId::FrmBuyOffices},
    {"Image24", "Label28", "Have Yourself Do", 4, 5040, WindowId::FrmHaveYourSelf},
    {"Image26", "Label32", "Start A Project", 3, 5040, WindowId::FrmProject},
};

}  // namespace

FrmMainGame::FrmMainGame(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
    setObjectName("FrmMainGame");
    setWindowTitle("Quarnel");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    paintBlack(this);

    auto* desk = new QWidget(this);
    desk->setObjectName("desk");
    paintBlack(desk);
    setCentralWidget(desk);
    addBanner(session_.assetPath("banner.bmp"), desk);
    buildLabels(desk);
    buildButtons(desk);
    buildMenus();
    setFixedSize(484, 526);

    // A new game: every write of the cash shows in the cash field, at once or,
    // during a day, once when the day is over.
    GameState& state = session_.state();
    state.cash.shown = [this](double value) {
        if (cashHeld_)
            cashChanged_ = true;
        else
            lblcash->setValue(value);
    };
    resetForNewGame(state);
    showEndDay();

    placeAtTopCentre(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, &FrmMainGame::dayTick);
    session_.clock().setInterval(GameClock::kNormalInterval);
    session_.clock().attach(Timer1);

    tmrSixty = new QTimer(this);
    tmrSixty->setObjectName("tmrSixty");
    tmrSixty->setInterval(59000);
    connect(tmrSixty, &QTimer::timeout, this, &FrmMainGame::sixtySeconds);
    tmrSixty->start();
    sixtyRetry_ = new QTimer(this);
    sixtyRetry_->setSingleShot(true);
    sixtyRetry_->setInterval(250);
    connect(sixtyRetry_, &QTimer::timeout, this, [this] {
        if (sixtyPending_) sixtySeconds();
    });

    // The music stops however the program ends.
    session_.onEnding = [previous = std::move(session_.onEnding), self = QPointer<FrmMainGame>(this)] {
        if (previous) previous();
        if (self) self->music_.stop();
    };
    // The music is on from the start, but its synthesizer starts only once the
    // window has painted: the player sees the game first and hears it a moment later.
    music_.holdSound(true);
    desk->installEventFilter(this);
    music_.setFile(songFile());
    music_.play();
}

FrmMainGame::~FrmMainGame() {
    session_.state().cash.shown = nullptr;
    session_.clock().detach(Timer1);
}

void FrmMainGame::buildLabels(QWidget* desk) {
    Label33 = label(desk, "Label33", "Total Cash:");
    Label33->setGeometry(336, 4, 146, 16);
    lblcash = new CurrencyField(desk);
    lblcash->setObjectName("lblcash");
    lblcash->setReadOnly(true);
    lblcash->setFocusPolicy(Qt::NoFocus);
    lblcash->setGeometry(336, 20, 140, 20);
    QPalette cashColours = lblcash->palette();
    cashColours.setColor(QPalette::Base, Qt::white);
    cashColours.setColor(QPalette::Text, Qt::black);
    lblcash->setPalette(cashColours);

    Label34 = label(desk, "Label34", "Company Name:");
    Label34->setGeometry(336, 44, 146, 16);
    lblcompanyname = label(desk, "lblcompanyname", "", Qt::yellow, 9);
    lblcompanyname->setGeometry(336, 60, 146, 18);
    QFont bold = lblcompanyname->font();
    bold.setBold(true);
    lblcompanyname->setFont(bold);

    Label2 =
        label(desk, "Label2",
              "This is the main menu for Quarnel. You can use this menu to interact with all of your "
              "employees in the company. Every 30 days, you have to pay rent to Z.E.Z.U. (Bulidings For "
              "Businesses Association). The rent is 5% of your total cash or $500, whichever is greater.",
              Qt::white, 7);
    Label2->setWordWrap(true);
    Label2->setGeometry(4, 70, 350, 54);

    lblEndDay = label(desk, "lblEndDay", "", QColor(190, 190, 190), 7);
    lblEndDay->setAlignment(Qt::AlignCenter);
    lblEndDay->setGeometry(356, 80, 124, 16);

    Label35 = label(desk, "Label35", "Day 0 ", Qt::white, 10);
    Label35->setAlignment(Qt::AlignCenter);
    Label35->setGeometry(356, 98, 124, 22);
    QFont dayFont = Label35->font();
    dayFont.setBold(true);
    Label35->setFont(dayFont);

    Label20 = label(desk, "Label20",
                    "An accountant always helps with the finances, therefore no orders are available.",
                    QColor(255, 160, 0), 7);
    Label20->setWordWrap(true);
    Label20->setAlignment(Qt::AlignCenter);
    Label20->setGeometry(px(2280), rowY(5), kVisibleWidth, kButtonHeight);

    Label22 = label(desk, "Label22", "Company Logo");
    Label22->setGeometry(px(4920), rowY(6), 124, 16);
    Image19 = new QLabel(desk);
    Image19->setObjectName("Image19");
    Image19->setScaledContents(true);
    Image19->setGeometry(px(4920), rowY(6) + 16, px(1860), px(960));
}

void FrmMainGame::buildButtons(QWidget* desk) {
    // A column may leave one row free for a label.
    const auto addColumn = [&](const ButtonRow* rows, int count, int columnX, std::optional<int> skipRow) {
        for (int i = 0, row = 0; i < count; ++i, ++row) {
            if (skipRow && row == *skipRow) ++row;
            const ButtonRow& r = rows[i];
            PictureButton b;
            b.style = r.style;
            b.window = r.window;
            b.onlyWithAdvisor = std::string_view(r.picture) == "Image18";

            b.picture = new QLabel(desk);
            b.picture->setObjectName(r.picture);
            b.picture->setScaledContents(true);
            b.picture->setGeometry(columnX, rowY(row), kVisibleWidth, kButtonHeight);
            const QPixmap normal(session_.assetPath(styleOf(r.style).normal));
            b.builtIn = normal.isNull() ? builtInPicture(r.style) : normal;
            b.picture->setPixmap(b.builtIn);

            // The caption is centred on the button, in as many lines as it needs.
            const Style& look = styleOf(r.style);
            b.caption = label(desk, r.caption, r.text, look.text, 7.5);
            QFont font = b.caption->font();
            font.setBold(true);
            b.caption->setFont(font);
            b.caption->setAlignment(Qt::AlignCenter);
            b.caption->setWordWrap(true);
            const int x = px(r.captionX);
            const int width = 2 * (columnX + kVisibleWidth / 2 - x);
            const int height = QFontMetrics(font)
                                   .boundingRect(QRect(0, 0, width, kButtonHeight),
                                                 Qt::AlignCenter | Qt::TextWordWrap, r.text)
                                   .height();
            const int y = rowY(row) + (kButtonHeight - height) / 2;
            b.captionRest = QPoint(x, y);
            b.caption->setGeometry(x, y, width, height);

            b.picture->installEventFilter(this);
            b.caption->installEventFilter(this);
            buttons_.push_back(b);
        }
    };
    addColumn(kLeft, std::size(kLeft), px(0), std::nullopt);
    addColumn(kMiddle, std::size(kMiddle), px(2280), 5);
    addColumn(kRight, std::size(kRight), px(4560), std::nullopt);
}

QAction* FrmMainGame::entry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* FrmMainGame::entry(QMenu* menu, const char* name, const QString& caption, WindowId window) {
    QAction* action = entry(menu, name, caption);
    opens(action, window);
    return action;
}

void FrmMainGame::opens(QAction* action, WindowId window) {
    action->setProperty("window", qs(windowName(window)));  // the window the entry opens
    connect(action, &QAction::triggered, this, [this, window] { session_.show(window); });
}

void FrmMainGame::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    // The menu bar keeps the desktop's own colours, not the black of the desk.
    const QPalette desktop = QApplication::palette(bar);
    QPalette colours = bar->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                          QPalette::Highlight, QPalette::HighlightedText, QPalette::Light, QPalette::Dark,
                          QPalette::Mid, QPalette::Shadow})
            colours.setColor(group, role, desktop.color(group, role));
    bar->setPalette(colours);

    QMenu* file = bar->addMenu("File");
    file->setObjectName("mnuFile");
    file->menuAction()->setObjectName("mnuFile");
    QMenu* speed = file->addMenu("Time Speed");
    speed->setObjectName("mnuTimeSpeed");
    speed->menuAction()->setObjectName("mnuTimeSpeed");
    const struct {
        const char* name;
        const char* caption;
        int interval;
    } speeds[] = {
        {"mnuSlow", "Slow (4 seconds per day)", 4000},
        {"mnuNormal", "Normal (1.5 seconds per day)", 1500},
        {"mnuFast", "Fast (1 second per day)", 1000},
        {"mnuLightningFast", "Lightning Fast (0.2 seconds per day)", 200},
    };
    for (const auto& s : speeds) {
        QAction* a = entry(speed, s.name, s.caption);
        connect(a, &QAction::triggered, this, [this, interval = s.interval] { setSpeed(interval); });
    }
    mnuPause = entry(speed, "mnuPause", "Pause");
    mnuPause->setCheckable(true);
    mnuPause->setShortcut(QKeySequence(Qt::Key_P));
    connect(mnuPause, &QAction::triggered, this, [this](bool checked) { setPaused(checked); });
    QAction* endDay = entry(file, "mnuEndGameAt", "End Game At ___ Days");
    connect(endDay, &QAction::triggered, this, [this] {
        askEndDay(session_.state(), session_.dialogs());
        showEndDay();
    });
    mnuMusic = entry(file, "mnuMusic", "Music (check = on)");
    mnuMusic->setCheckable(true);
    mnuMusic->setChecked(true);
    connect(mnuMusic, &QAction::triggered, this, &FrmMainGame::toggleMusic);
    entry(file, "mnuSendHighScore", "Send High Score", WindowId::FrmEmailHighScore);
    mnuSaveGame = entry(file, "mnuSaveGame", "Save Game...");
    connect(mnuSaveGame, &QAction::triggered, this, &FrmMainGame::saveGame);
    mnuOpenGame = entry(file, "mnuOpenGame", "Open Game...");
    connect(mnuOpenGame, &QAction::triggered, this, &FrmMainGame::openGame);
    file->addSeparator()->setObjectName("mnuSeparator");
    mnuExit = entry(file, "mnuExit", "Exit");
    connect(mnuExit, &QAction::triggered, this, &FrmMainGame::exitGame);

    QMenu* hire = bar->addMenu("Hire");
    hire->setObjectName("mnuHire");
    hire->menuAction()->setObjectName("mnuHire");
    entry(hire, "mnuHireProgrammers", "Hire Programmers", WindowId::FrmHireProgrammer);
    entry(hire, "mnuHireMarketingPeople", "Hire Marketing People", WindowId::FrmHireMarketing);
    entry(hire, "mnuHireSoundMakers", "Hire Sound Makers", WindowId::FrmHireSoundMakers);
    entry(hire, "mnuHireArtDesigners", "Hire Art Desginers", WindowId::FrmHireArtists);
    entry(hire, "mnuHireVP", "Hire VP", WindowId::FrmHireVP);
    entry(hire, "mnuHireAccountant", "Hire Accountant", WindowId::FrmHireAccountant);
    entry(hire, "mnuHireReceptionist", "Hire Receptionist", WindowId::FrmHireReceptionist);
    entry(hire, "mnuHireAdvisor", "Hire Advisor", WindowId::FrmHireAdvisor);
    entry(hire, "mnuHireTesters", "Hire Testers", WindowId::FrmHireTesters);

    QMenu* order = bar->addMenu("Order/Train");
    order->setObjectName("mnuOrderTrain");
    order->menuAction()->setObjectName("mnuOrderTrain");
    entry(order, "mnuTrainProgrammer", "Train Programmer", WindowId::FrmTrain);
    entry(order, "mnuTrainArtDesigner", "Train Art Designer", WindowId::FrmTrain);
    entry(order, "mnuTrainSoundMaker", "Train Sound Maker", WindowId::FrmTrain);
    entry(order, "mnuSetMarketingBudget", "Set Marketing Budget", WindowId::FrmSetMBudget);
    entry(order, "mnuOrderVPTo", "Order VP To", WindowId::FrmOrderVPTo);
    entry(order, "mnuSetReceptionistAttitude", "Set Receptionist's Attitude", WindowId::FrmRecepAttitude);
    entry(order, "mnuLookAtTips", "Look At Tips", WindowId::FrmAdvisorTips);
    entry(order, "mnuOrderTestersTo", "Order Testers To", WindowId::FrmGetTest);

    QMenu* commands = bar->addMenu("Commands");
    commands->setObjectName("mnuCommands");
    commands->menuAction()->setObjectName("mnuCommands");
    entry(commands, "mnuDistribute", "Distribute Computer Apps", WindowId::FrmDistribute);
    entry(commands, "mnuFindCompletionDate", "Find Package Completion Date", WindowId::FrmReleaseDate);
    entry(commands, "mnuGetEmployeeCount", "Get Employee Count", WindowId::FrmEmployeeCount);
    entry(commands, "mnuGetStats", "Get Stats", WindowId::FrmGetStats);
    entry(commands, "mnuGoPublic", "Go Public", WindowId::FrmGoPublic);
    entry(commands, "mnuViewStatement", "View Statement", WindowId::FrmStatement);
    entry(commands, "mnuFigureOutBudget", "Figure Out Budget", WindowId::FrmBudget);
    entry(commands, "mnuCompanyHistory", "Company History", WindowId::FrmHistory);

    // A menu-bar item with no menu of its own.
    QAction* software = bar->addAction("Get Software For Business");
    software->setObjectName("mnuGetSoftware");
    opens(software, WindowId::FrmBuySoftware);

    QMenu* help = bar->addMenu("Help");
    help->setObjectName("mnuHelp");
    help->menuAction()->setObjectName("mnuHelp");
    entry(help, "mnuContents", "Contents", WindowId::FrmContent);
    entry(help, "mnuAbout", "About", WindowId::frmAbout);
}

bool FrmMainGame::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::Paint && watched == centralWidget()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { music_.holdSound(false); });
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick) {
        for (PictureButton& b : buttons_) {
            if (watched != b.picture && watched != b.caption) continue;
            if (type == QEvent::MouseButtonRelease)
                release(b);
            else
                press(b);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMainGame::press(PictureButton& b) {
    const QPixmap pressed(session_.assetPath(styleOf(b.style).pressed));
    if (!pressed.isNull()) b.picture->setPixmap(pressed);
    b.caption->move(b.captionRest - QPoint(px(kPressShift), 0));
}

void FrmMainGame::release(PictureButton& b) {
    const QPixmap normal(session_.assetPath(styleOf(b.style).normal));
    b.picture->setPixmap(normal.isNull() ? b.builtIn : normal);
    b.caption->move(b.captionRest);
    if (b.onlyWithAdvisor && !session_.state().hasAdvisor) return;
    session_.show(b.window);
}

void FrmMainGame::showCompanyName(const QString& caption) {
    showName(lblcompanyname, caption);
}

void FrmMainGame::loadLogo(const QString& fileName) {
    const QPixmap logo = fileName.isEmpty() ? QPixmap() : QPixmap(fileName);
    if (logo.isNull())
        Image19->clear();
    else
        Image19->setPixmap(logo);
}

// A day writes the cash once for each listing; the field shows it once, when
// the rules are done, while every rule reads the exact value all along.
class FrmMainGame::CashShownOnce {
public:
    explicit CashShownOnce(FrmMainGame& window) : window_(window) {
        window_.cashHeld_ = true;
        window_.cashChanged_ = false;
    }
    ~CashShownOnce() {
        window_.cashHeld_ = false;
        if (window_.cashChanged_) window_.lblcash->setValue(window_.session_.state().cash.value());
    }
    CashShownOnce(const CashShownOnce&) = delete;
    CashShownOnce& operator=(const CashShownOnce&) = delete;

private:
    FrmMainGame& window_;
};

void FrmMainGame::dayTick() {
    if (session_.dialogs().waiting()) return;
    clearUpperVectorState();
    GameState& state = session_.state();
    const TickOutcome outcome = [&] {
        const CashShownOnce once(*this);
        return tick(state, session_.random());
    }();
    if (outcome.verdict) showVerdict(*outcome.verdict);
    showDay();
    if (outcome.disableMainWindow) setEnabled(false);
    finishCourse(state, session_.dialogs());
    if (outcome.monthSettled) autosave();
}

void FrmMainGame::showDay() {
    Label35->setText(QString::fromStdString("Day " + plainNumber(session_.state().currentDay)));
}

void FrmMainGame::showVerdict(const Verdict& verdict) {
    if (auto* view = dynamic_cast<VerdictView*>(session_.show(WindowId::FrmWinLoss))) view->present(verdict);
}

void FrmMainGame::sixtySeconds() {
    // A firing that falls while a box waits for the player runs once the box has closed.
    if (session_.dialogs().waiting()) {
        sixtyPending_ = true;
        sixtyRetry_->start();
        return;
    }
    sixtyPending_ = false;
    if (!sixtySecondEvents(session_.state(), session_.dialogs(), session_.random(), mnuMusic->isChecked()))
        return;
    music_.setFile(songFile());
    music_.stop();
    music_.play();
}

void FrmMainGame::showEndDay() {
    lblEndDay->setText(qs("Ends on day " + plainNumber(session_.state().endDay)));
}

void FrmMainGame::setSpeed(int interval) {
    session_.clock().setInterval(interval);
    if (paused()) setPaused(false);
}

void FrmMainGame::setPaused(bool paused) {
    session_.clock().hold(paused);
    mnuPause->setChecked(paused);
    setWindowTitle(paused ? "Quarnel - Paused" : "Quarnel");
}

bool FrmMainGame::paused() const {
    return session_.clock().held();
}

bool FrmMainGame::saveGameTo(const QString& path) {
    const SavedGame game{session_.state(), session_.clock().interval(), mnuMusic->isChecked()};
    const QString fault = writeFileAtomically(path, saveGameText(game));
    if (fault.isEmpty()) return true;
    session_.dialogs().message(
        saveFailureMessage(QDir::toNativeSeparators(path).toStdString(), fault.toStdString()),
        MessageIcon::Critical);
    return false;
}

bool FrmMainGame::openGameFrom(const QString& path) {
    const SaveReadResult read = readSaveGameFile(QFile::encodeName(path).toStdString());
    if (!read.game) {
        session_.dialogs().message(
            openFailureMessage(QDir::toNativeSeparators(path).toStdString(), read.fault),
            MessageIcon::Critical);
        return false;
    }
    closeGameWindows();
    const SavedGame& game = *read.game;
    quarnel::restoreState(session_.state(), game.state);
    const GameState& state = session_.state();
    showCompanyName(qs(companyCaption(state.options.companyName)));
    loadLogo(QString::fromStdString(state.logoPath));
    showEndDay();
    showDay();
    mnuMusic->setChecked(game.musicOn);
    toggleMusic();
    setSpeed(game.dayInterval);
    autosaveFailureTold_ = false;
    setEnabled(true);
    session_.clock().start();
    return true;
}

// The windows of the game being left go, the set-up windows too. The verdict
// window and the set-up windows are hidden, as closing them ends the program.
void FrmMainGame::closeGameWindows() {
    for (const WindowEntry& w : kWindows) {
        if (w.id == WindowId::FrmMainGame) continue;
        QWidget* open = session_.find(w.id);
        if (!open) continue;
        if (w.id == WindowId::FrmWinLoss || w.id == WindowId::FrmStartUp || w.id == WindowId::FrmStartUp2)
            open->hide();
        else
            open->close();
    }
}

void FrmMainGame::saveGame() {
    session_.clock().pause();
    const QString path = session_.chooseFile(FileChoice::Save, session_.saveFolder());
    if (!path.isEmpty()) saveGameTo(path);
    session_.clock().resume();
}

void FrmMainGame::openGame() {
    session_.clock().pause();
    const QString path = session_.chooseFile(FileChoice::Open, session_.saveFolder());
    if (!path.isEmpty() && openGameFrom(path)) return;
    session_.clock().resume();
}

QString FrmMainGame::autosavePath() const {
    return QDir(session_.saveFolder()).filePath(qs(kAutosaveFileName));
}

void FrmMainGame::autosave() {
    const SavedGame game{session_.state(), session_.clock().interval(), mnuMusic->isChecked()};
    const QString fault = writeFileAtomically(autosavePath(), saveGameText(game));
    if (fault.isEmpty()) {
        autosaveFailureTold_ = false;
        return;
    }
    if (autosaveFailureTold_) return;
    autosaveFailureTold_ = true;
    session_.dialogs().message(
        saveFailureMessage(QDir::toNativeSeparators(autosavePath()).toStdString(), fault.toStdString()) +
            " The game goes on; the next autosave tries again.",
        MessageIcon::Warning);
}

void FrmMainGame::toggleMusic() {
    if (mnuMusic->isChecked())
        music_.play();
    else
        music_.stop();
}

void FrmMainGame::exitGame() {
    music_.stop();
    session_.endProgram();
}

void FrmMainGame::closeEvent(QCloseEvent* event) {
    exitGame();
    event->accept();
}

QString FrmMainGame::songFile() const {
    return session_.assetPath("song.mid");
}

}  // namespace quarnel
