/*
 * Builds and runs the game's main window: a fixed-size black desk with the cash, company, day and
 * logo labels, three columns of picture buttons, the menu bar and a news line along the bottom.
 * Each picture button is a pair of labels, a face and a caption, whose mouse and key events the
 * window filters itself: a press swaps in the pressed bitmap and shifts the caption, and a release
 * restores both and asks the session to show the button's window. Timer1, driven through the
 * session's clock, runs dayTick, which ticks the state while the cash field is held and then
 * presents the outcome in order. A 59-second timer runs the sixty-second events, put off while a
 * dialog waits, and the music's sound is held back until the desk first paints.
 */
#include "core/main_windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <optional>

#include "core/clock.h"
#include "core/end_day.h"
#include "core/end_of_game_windows.h"
#include "core/events.h"
#include "core/setup.h"
#include "platform/currency_field.h"
#include "platform/form_parts.h"
#include "platform/session.h"
#include "platform/vector_state.h"
#include "platform/window_look.h"
#include "state/day_speeds.h"
#include "state/file_kind.h"
#include "state/numbers.h"

namespace quarnel {

namespace {

// Positions are kept in twips, 15 to the pixel.
int px(int twips) {
    // Rounds to the nearest pixel: 22 twips is 1.47 pixels and gives (22 + 7) / 15 = 1, 23 twips
    // gives 2, and 2280 gives 152.
    return (twips + 7) / 15;
}

constexpr int kButtonWidth = 175;  // the bitmaps' size
constexpr int kButtonHeight = 44;
constexpr int kVisibleWidth = 148;  // a column's width; narrow black strips lie between the columns
constexpr int kPanelTop = 126;      // the first row of buttons
constexpr int kRowPitch = 47;
constexpr int kPressShift = 20;  // twips the caption moves while the button is down

// Rows are 47 pixels apart for 44-pixel buttons, which leaves 3 between them: row 5 starts at 126
// + 5 × 47 = 361.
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
    // (style - 1) & 3 turns styles 1 to 4 into rows 0 to 3 and wraps any other number into the
    // table: 5 reads as style 1 and 0 as style 4.
    return styles[(style - 1) & 3];
}

// The picture a button shows while none of its bitmaps can be loaded.
QPixmap builtInPicture(int style) {
    // Lighter at the top and darker at the bottom, with light top and left edges and dark bottom
    // and right ones, so the face looks raised. The same picture serves the pressed state, since
    // press leaves it in place when no pressed bitmap loads.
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

// Label may be any label type with these calls, NameLabel among them. Plain text keeps a name's
// own markup characters from being read as rich text.
template <class Label = QLabel>
Label* label(QWidget* parent, const char* name, const QString& text, const QColor& color = Qt::white,
             qreal points = 9) {
    auto* l = new Label(parent);
    l->setText(text);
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

// picture and caption are the object names of the face and its caption label; style picks a row of
// styleOf, and window is what the button asks the session to show.
struct ButtonRow {
    const char* picture;
    const char* caption;
    const char* text;
    int style;
    int captionX;  // twips, the caption's left edge at rest
    WindowId window;
    const char* tip;  // what the button opens or does
};

// By column, top to bottom.
const ButtonRow kLeft[] = {
    {"Image1", "Label3", "Hire Programmer", 1, 600, WindowId::FrmHireProgrammer,
     "Hire programmers into your vacant offices."},
    {"Image2", "Label4", "Hire Marketing People", 1, 480, WindowId::FrmHireMarketing,
     "Hire marketing people, who raise the demand for your products."},
    {"Image3", "Label5", "Hire Sound Maker", 1, 480, WindowId::FrmHireSoundMakers,
     "Hire sound makers for games and multimedia."},
    {"Image4", "Label6", "Hire Art Designer", 1, 480, WindowId::FrmHireArtists,
     "Hire art designers for games and multimedia."},
    {"Image5", "Label7", "Hire VP ", 1, 480, WindowId::FrmHireVP,
     "Hire a vice president, who can do jobs for you."},
    {"Image6", "Label8", "Hire Accountant ", 1, 480, WindowId::FrmHireAccountant, "Hire accountants."},
    {"Image7", "Label9", "Hire Receptionist", 1, 480, WindowId::FrmHireReceptionist,
     "Hire receptionists, who raise the demand for your products."},
    {"Image8", "Label10", "Hire Advisor", 1, 480, WindowId::FrmHireAdvisor,
     "Hire an advisor, who gives you tips."},
};
// Seven buttons over eight rows: the column skips row 5, where Label20 stands, so the last two sit
// in rows 6 and 7.
const ButtonRow kMiddle[] = {
    {"Image9", "Label13", "Train Programmer", 2, 2760, WindowId::FrmTrain, "Train your programmers."},
    {"Image12", "Label1", "Set Marketing Budget", 2, 2760, WindowId::FrmSetMBudget,
     "Set the yearly marketing budget."},
    {"Image13", "Label14", "Train Sound Maker", 2, 2750, WindowId::FrmTrain, "Train your sound makers."},
    {"Image14", "Label15", "Train Art Designer", 2, 2760, WindowId::FrmTrain, "Train your art designers."},
    {"Image15", "Label18", "Order VP To", 2, 2760, WindowId::FrmOrderVPTo, "Give your VP a job."},
    {"Image17", "Label16", "Receptionist's Attitude", 2, 2760, WindowId::FrmRecepAttitude,
     "Set your receptionists' attitude."},
    {"Image18", "Label19", "Look At Tips", 2, 2760, WindowId::FrmAdvisorTips,
     "Read your advisor's tips (with an advisor only)."},
};
// Six buttons fill rows 0 to 5; the logo's title and picture take row 6 beneath them.
const ButtonRow kRight[] = {
    {"Image21", "Label25", "Hire Tester", 1, 5040, WindowId::FrmHireTesters,
     "Hire testers, who test your products."},
    {"Image22", "Label26", "Order Tester To", 2, 5040, WindowId::FrmGetTest,
     "Order your testers to test a product."},
    {"Image25", "Label31", "Fire Somebody", 4, 5040, WindowId::FrmFire, "Let staff go."},
    {"Image23", "Label27", "Buy Offices", 3, 5040, WindowId::FrmBuyOffices,
     "Buy vacant offices for your staff."},
    {"Image24", "Label28", "Have Yourself Do", 4, 5040, WindowId::FrmHaveYourSelf,
     "Do a job yourself: make software, learn a product, make a web page, market or test."},
    {"Image26", "Label32", "Start A Project", 3, 5040, WindowId::FrmProject,
     "Start a project with your team."},
};

// A picture button's face: its bitmap stretched over the label, darkened
// while the window is disabled (behind the set-up windows), and framed in gold
// while it has the keyboard focus. Drawn here rather than by a style sheet and
// a grey copy of each picture, which made the start noticeably slower.
class PictureFace : public QLabel {
public:
    explicit PictureFace(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, shownPicture());
        // A black of alpha 110 over the face darkens it while leaving it readable.
        if (!isEnabled()) painter.fillRect(rect(), QColor(0, 0, 0, 110));
        if (hasFocus()) {
            painter.setPen(QPen(QColor(0xff, 0xd7, 0x00), 2));
            // Pulled in one pixel so the two-pixel pen, centred on the rectangle's edge, stays
            // inside the face.
            painter.drawRect(rect().adjusted(1, 1, -1, -1));
        }
    }

private:
    // The bitmap squeezed to the button's width, made once for all the
    // buttons that show the same bitmap.
    QPixmap shownPicture() const {
        QPixmap picture = pixmap();
        if (picture.size() == size()) return picture;
        // A picture already at the face's size is drawn as it is. The key joins the source's cache
        // key with the target size, so faces that share a bitmap and a size share one scaled copy,
        // and a new size makes a new copy.
        const QString key =
            QStringLiteral("quarnel-face-%1-%2x%3").arg(picture.cacheKey()).arg(width()).arg(height());
        QPixmap shown;
        if (!QPixmapCache::find(key, &shown)) {
            // scaled ignores the aspect ratio by default: a 175 by 44 bitmap becomes 148 by 44.
            shown = picture.scaled(size());
            QPixmapCache::insert(key, shown);
        }
        return shown;
    }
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
    buildNews();
    // The status bar exists only once buildNews has run, so its height is taken after that and
    // added to the desk's 526 pixels.
    setFixedSize(484, 526 + statusBar()->sizeHint().height());

    // A new game: every write of the cash shows in the cash field, at once or,
    // during a day, once when the day is over.
    GameState& state = session_.state();
    // While a day runs, cashHeld_ is set and the hook only notes that the cash changed;
    // CashShownOnce writes the field when the day ends.
    state.cash.shown = [this](double value) {
        if (cashHeld_)
            cashChanged_ = true;
        else
            lblcash->setValue(value);
    };
    // The hook is set before resetForNewGame, so any cash the reset writes reaches the field.
    resetForNewGame(state);
    showEndDay();

    placeAtTopCentre(this);

    tmrSixty = new QTimer(this);
    tmrSixty->setObjectName("tmrSixty");
    // 59 000 ms. showClock stops this timer whenever anything holds the clock and starts it again
    // once nothing does.
    tmrSixty->setInterval(59000);
    connect(tmrSixty, &QTimer::timeout, this, &FrmMainGame::sixtySeconds);
    tmrSixty->start();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, &FrmMainGame::dayTick);
    // The interval comes back from the preferences, where the speed menu stores each choice.
    // Timer1 is attached to the clock here and detached in the destructor.
    session_.clock().setInterval(session_.preferences().dayInterval());
    session_.clock().attach(Timer1);
    connect(&session_.clock(), &GameClock::changed, this, &FrmMainGame::showClock);
    connect(&session_, &Session::gameOpened, this, &FrmMainGame::showOpenedGame);
    connect(&session_, &Session::gameReset, this, &FrmMainGame::showNewGame);
    connect(&session_, &Session::musicChanged, this, &FrmMainGame::toggleMusic);
    // A single 250 ms retry: sixtySeconds starts it again each time it finds a dialog waiting, and
    // it does nothing once no firing is pending.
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
    // The desk's first paint ends the hold: eventFilter removes itself from the desk and releases
    // the sound on the next turn of the event loop.
    desk->installEventFilter(this);
    music_.setFile(songFile());
    music_.play();
}

FrmMainGame::~FrmMainGame() {
    // The cash hook captures this window, so it is cleared before the window goes; later writes of
    // the cash then reach no field.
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
    lblcompanyname = label<NameLabel>(desk, "lblcompanyname", "", Qt::yellow, 9);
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

    Label35 = label(desk, "Label35", "Day 0 ", Qt::white, 13);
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
    // Label20 fills the middle column's free row 5, at that column's x and at a button's size.
    Label20->setGeometry(px(2280), rowY(5), kVisibleWidth, kButtonHeight);

    Label22 = label(desk, "Label22", "Company Logo");
    Label22->setGeometry(px(4920), rowY(6), 124, 16);
    Image19 = new QLabel(desk);
    Image19->setObjectName("Image19");
    Image19->setScaledContents(true);
    // px(1860) = 124 and px(960) = 64: the logo is stretched to 124 by 64 pixels, under its
    // 16-pixel title.
    Image19->setGeometry(px(4920), rowY(6) + 16, px(1860), px(960));
}

void FrmMainGame::buildButtons(QWidget* desk) {
    // A column may leave one row free for a label.
    const auto addColumn = [&](const ButtonRow* rows, int count, int columnX, std::optional<int> skipRow) {
        // i walks the table and row walks the grid; row steps once more at the skipped row, so
        // every later button moves down by one.
        for (int i = 0, row = 0; i < count; ++i, ++row) {
            if (skipRow && row == *skipRow) ++row;
            const ButtonRow& r = rows[i];
            PictureButton b;
            b.style = r.style;
            b.window = r.window;
            // Only the Look At Tips face, Image18, is marked; release opens its window only when
            // the company has an advisor.
            b.onlyWithAdvisor = std::string_view(r.picture) == "Image18";

            b.picture = new PictureFace(desk);
            b.picture->setObjectName(r.picture);
            b.picture->setGeometry(columnX, rowY(row), kVisibleWidth, kButtonHeight);
            const QPixmap normal(session_.assetPath(styleOf(r.style).normal));
            // builtIn keeps the loaded bitmap, or the drawn face when the file is missing; release
            // falls back on it.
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
            // The caption is centred on the column's middle: its width is twice the distance from
            // its left edge to that middle. In the left column the middle is 74, so captionX 480
            // gives x = 32 and a width of 84, while captionX 600 gives x = 40 and a width of 68.
            const int width = 2 * (columnX + kVisibleWidth / 2 - x);
            const int height = QFontMetrics(font)
                                   .boundingRect(QRect(0, 0, width, kButtonHeight),
                                                 Qt::AlignCenter | Qt::TextWordWrap, r.text)
                                   .height();
            // The height is what the wrapped text needs at that width, and y centres that height
            // on the 44-pixel row.
            const int y = rowY(row) + (kButtonHeight - height) / 2;
            b.captionRest = QPoint(x, y);
            b.caption->setGeometry(x, y, width, height);

            // The keyboard reaches it as the mouse does, and the focus shows plainly.
            b.picture->setFocusPolicy(Qt::StrongFocus);
            b.picture->setToolTip(r.tip);
            b.caption->setToolTip(r.tip);
            b.picture->setAccessibleName(QString(r.text).trimmed());
            b.picture->setAccessibleDescription(r.tip);

            // Both are filtered, so a click on the caption presses the button just as a click on
            // the face does.
            b.picture->installEventFilter(this);
            b.caption->installEventFilter(this);
            buttons_.push_back(b);
        }
    };
    addColumn(kLeft, std::size(kLeft), px(0), std::nullopt);
    addColumn(kMiddle, std::size(kMiddle), px(2280), 5);
    // The columns start at px(0) = 0, px(2280) = 152 and px(4560) = 304 pixels.
    addColumn(kRight, std::size(kRight), px(4560), std::nullopt);
}

// The latest notice, along the bottom of the window.
void FrmMainGame::buildNews() {
    QStatusBar* news = statusBar();
    news->setObjectName("staNews");
    news->setSizeGripEnabled(false);
    lblNews = new NameLabel(news);
    lblNews->setObjectName("lblNews");
    QPalette colours = lblNews->palette();
    colours.setColor(QPalette::WindowText, QColor(255, 215, 0));
    lblNews->setPalette(colours);
    news->addWidget(lblNews, 1);
    connect(&session_, &Session::noticesChanged, this, &FrmMainGame::showNews);
}

void FrmMainGame::showNews() {
    const auto& notices = session_.notices();
    lblNews->setName(notices.empty() ? QString() : notices.front());
}

// Space or Enter presses the picture button that has the focus; the arrow
// keys move the focus from button to button.
bool FrmMainGame::pictureButtonKey(PictureButton& b, QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Press and then release at once: the face returns to its normal bitmap and the window
            // opens, as after a click.
            press(b);
            release(b);
            return true;
        case Qt::Key_Left:
        // The arrows move along the focus chain; the key counts as handled only when a widget to
        // move to was found.
        case Qt::Key_Up: return focusNextPrevChild(false);
        case Qt::Key_Right:
        case Qt::Key_Down: return focusNextPrevChild(true);
        default: return false;
    }
}

bool FrmMainGame::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Keys reach only the faces, since caption labels never take the focus.
    if (type == QEvent::KeyPress)
        for (PictureButton& b : buttons_)
            if (watched == b.picture && pictureButtonKey(b, static_cast<QKeyEvent*>(event))) return true;
    if (type == QEvent::Paint && watched == centralWidget()) {
        // The filter removes itself at the desk's first paint; returning false lets that paint go
        // on, and the sound starts after it.
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { music_.holdSound(false); });
        return false;
    }
    // A press and a double-click both press. Qt sends the release to the widget that took the
    // press, so letting go anywhere releases the button and opens its window.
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
    // The pressed bitmap is read from disk at each press; when it cannot load, the face stays as
    // it is. The caption moves left by px(20) = 1 pixel.
    const QPixmap pressed(session_.assetPath(styleOf(b.style).pressed));
    if (!pressed.isNull()) b.picture->setPixmap(pressed);
    b.caption->move(b.captionRest - QPoint(px(kPressShift), 0));
}

void FrmMainGame::release(PictureButton& b) {
    const QPixmap normal(session_.assetPath(styleOf(b.style).normal));
    // The normal bitmap is read again; when it cannot load, the face kept in builtIn is shown.
    b.picture->setPixmap(normal.isNull() ? b.builtIn : normal);
    b.caption->move(b.captionRest);
    // Without an advisor, Look At Tips returns to rest and opens nothing.
    if (b.onlyWithAdvisor && !session_.state().hasAdvisor) return;
    session_.show(b.window);
}

void FrmMainGame::showCompanyName(const QString& caption) {
    lblcompanyname->setName(caption);
}

void FrmMainGame::loadLogo(const QString& fileName) {
    // The logo of a saved game may since have become a named pipe or a device,
    // whose reading could wait for ever: only a file is opened.
    const bool file = !fileName.isEmpty() && !notARegularFile(QFile::encodeName(fileName).toStdString());
    const QPixmap logo = file ? QPixmap(fileName) : QPixmap();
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
        // Written once, from the cash as it stands, and only when the tick wrote the cash at all.
        if (window_.cashChanged_) window_.lblcash->setValue(window_.session_.state().cash.value());
    }
    CashShownOnce(const CashShownOnce&) = delete;
    CashShownOnce& operator=(const CashShownOnce&) = delete;

private:
    FrmMainGame& window_;
};

void FrmMainGame::dayTick() {
    // While a dialog waits for the player, the tick is skipped and the day does not advance.
    if (session_.dialogs().waiting()) return;
    clearUpperVectorState();
    const TickOutcome outcome = [&] {
        // The guard lives only inside this lambda, so the cash field is brought up to date before
        // present shows the day's verdict, messages and notices.
        const CashShownOnce once(*this);
        return tick(session_.state(), session_.random());
    }();
    present(outcome);
    session_.announceDay();
}

// What the day produced, in the order the player meets it.
void FrmMainGame::present(const TickOutcome& outcome) {
    // The verdict comes first: gameOver records the result and the win-or-loss window opens before
    // the day label, the disabling, the messages and the notices.
    if (outcome.verdict) showVerdict(*outcome.verdict);
    showDay();
    if (outcome.disableMainWindow) setEnabled(false);
    for (const std::string& text : outcome.messages) session_.dialogs().message(text);
    session_.addNotices(session_.state().currentDay, outcome.notices);
    // The autosave runs only on the tick that settled a month.
    if (outcome.monthSettled) session_.savedGames().autosave();
}

void FrmMainGame::showDay() {
    Label35->setText(QString::fromStdString("Day " + plainNumber(session_.state().currentDay)));
}

void FrmMainGame::showVerdict(const Verdict& verdict) {
    session_.savedGames().gameOver(resultOf(verdict));
    // The result is recorded even when show returns no window; only present depends on the window.
    if (auto* window = session_.show<FrmWinLoss>(WindowId::FrmWinLoss)) window->present(verdict);
}

void FrmMainGame::sixtySeconds() {
    // A firing that falls while a box waits for the player runs once the box has closed.
    if (session_.dialogs().waiting()) {
        // The pending flag and the retry put the firing off: every 250 ms it checks again, and it
        // runs once the dialog has closed. A second firing while one is pending still runs only
        // once.
        sixtyPending_ = true;
        sixtyRetry_->start();
        return;
    }
    sixtyPending_ = false;
    // The music is touched only when the events return true: the song file is set again, and the
    // music is stopped and played again.
    if (!sixtySecondEvents(session_.state(), session_.dialogs(), session_.random(), session_.musicOn()))
        return;
    music_.setFile(songFile());
    music_.stop();
    music_.play();
}

void FrmMainGame::showEndDay() {
    lblEndDay->setText(qs("Ends on day " + plainNumber(session_.state().endDay)));
}

void FrmMainGame::setPaused(bool paused) {
    // Only the player's own hold is set or released; holds of other kinds stay on the clock.
    if (paused)
        session_.clock().hold(ClockHold::PlayerPause);
    else
        session_.clock().release(ClockHold::PlayerPause);
}

bool FrmMainGame::paused() const {
    return session_.clock().heldFor(ClockHold::PlayerPause);
}

// The caption and the Pause entry tell the player's pause; the event timer
// waits whatever holds the clock.
void FrmMainGame::showClock() {
    const bool playerPause = paused();
    mnuPause->setChecked(playerPause);
    setWindowTitle(playerPause ? "Quarnel - Paused" : "Quarnel");
    if (session_.clock().held())
        tmrSixty->stop();
    else if (!tmrSixty->isActive())
        tmrSixty->start();
}

// A new game is being set up: the desk shows a company yet to be registered.
void FrmMainGame::showNewGame() {
    lblcompanyname->clear();
    lblcompanyname->setToolTip(QString());
    loadLogo(QString());
    showEndDay();
    showDay();
}

// A saved game took the place of the one played: the desk shows it.
void FrmMainGame::showOpenedGame() {
    const GameState& state = session_.state();
    showCompanyName(qs(companyCaption(state.options.companyName)));
    loadLogo(QString::fromStdString(state.logoPath));
    showEndDay();
    showDay();
    // The window is enabled again, undoing a day's outcome that disabled it in the game played
    // before.
    setEnabled(true);
}

void FrmMainGame::toggleMusic() {
    mnuMusic->setChecked(session_.musicOn());
    if (session_.musicOn())
        music_.play();
    else
        music_.stop();
}

bool FrmMainGame::exitGame() {
    // When unsaved work is not settled, the music plays on and the program does not end.
    if (!session_.savedGames().settleUnsaved()) return false;
    music_.stop();
    session_.endProgram();
    return true;
}

void FrmMainGame::closeEvent(QCloseEvent* event) {
    // Once the program is ending, the close is accepted without asking about unsaved work again;
    // otherwise exitGame decides.
    if (session_.ended() || exitGame())
        event->accept();
    else
        event->ignore();
}

QString FrmMainGame::songFile() const {
    return session_.assetPath("song.mid");
}

}  // namespace quarnel
