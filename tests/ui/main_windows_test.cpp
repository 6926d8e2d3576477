/*
 * Checks the main game window: its fixed size, labels, timers, picture buttons, menus and the
 * windows they open, the day tick with its end of game, and the music. The MainWindow helper
 * builds the window over a test session that owns it. Synthetic mouse events and timer slots
 * called directly drive the window without real time passing. WaitingDialogs lets a test hold the
 * dialogs open, to show that ticks and timer work are put off while a box waits for the player.
 */
#include "core/main_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "core/end_of_game_windows.h"
#include "platform/currency_field.h"
#include "support/ui_session.h"

using namespace quarnel;

namespace {

// The window is handed to the session once built, and shown so positions and pixmaps are laid out.
struct MainWindow {
    test::TestSession t;
    FrmMainGame* w = nullptr;
    MainWindow() {
        w = new FrmMainGame(*t);
        t->adopt(w);
        w->show();
    }
};

// Sends a left-button press or release at (5, 5) straight to the widget. A release carries no held
// buttons, as a real one does.
void mouse(QWidget* target, QEvent::Type type) {
    const QPointF at(5, 5);
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Both sides of a picture check go to one pixel format, so images match by their pixels whatever
// format they were loaded in.
QImage shown(QLabel* picture) {
    return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}
QImage file(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A session whose boxes can be made to wait for the player.
class WaitingDialogs : public test::ScriptedDialogs {
public:
    // While `wait` is true, the session reports a box as waiting for the player.
    bool waiting() const override { return wait; }
    bool wait = false;
};

}  // namespace

TEST(FrmMainGame, WindowAndLabels) {
    MainWindow m;
    EXPECT_EQ(m.w->objectName(), "FrmMainGame");
    EXPECT_EQ(m.w->windowTitle(), "Quarnel");
    // The desk's own 484 x 526, and the notices' line along its foot.
    EXPECT_EQ(m.w->size(), QSize(484, 526 + m.w->statusBar()->sizeHint().height()));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(m.w->minimumSize(), m.w->maximumSize());
    EXPECT_TRUE(m.w->findChild<QLabel*>("Label2")->text().startsWith("This is the main menu for Quarnel."));
    EXPECT_EQ(m.w->findChild<QLabel*>("Label33")->text(), "Total Cash:");
    EXPECT_EQ(m.w->findChild<QLabel*>("Label34")->text(), "Company Name:");
    EXPECT_EQ(m.w->findChild<QLabel*>("Label35")->text(), "Day 0 ");
    EXPECT_EQ(m.w->findChild<QLabel*>("Label22")->text(), "Company Logo");
    EXPECT_EQ(m.w->findChild<QLabel*>("Label20")->text(),
              "An accountant always helps with the finances, therefore no orders are available.");
    EXPECT_NE(m.w->findChild<QLabel*>("Image19"), nullptr);
    auto* cash = m.w->findChild<CurrencyField*>("lblcash");
    ASSERT_NE(cash, nullptr);
    EXPECT_TRUE(cash->isReadOnly());

    auto* clock = m.w->findChild<QTimer*>("Timer1");
    ASSERT_NE(clock, nullptr);
    // The day clock starts at 1.5 seconds and stays stopped until play begins. The sixty-second
    // timer runs from the start.
    EXPECT_EQ(clock->interval(), 1500);
    EXPECT_FALSE(clock->isActive());
    auto* sixty = m.w->findChild<QTimer*>("tmrSixty");
    ASSERT_NE(sixty, nullptr);
    EXPECT_EQ(sixty->interval(), 59000);
    EXPECT_TRUE(sixty->isActive());
}

TEST(FrmMainGame, CashFieldShowsEveryWrite) {
    MainWindow m;
    m.t.state().cash.set(1234.5678);
    // The field rounds to cents with thousands separators: 1234.5678 shows as $1,234.57. Taking
    // 1284.5678 leaves -50, shown in brackets as ($50.00).
    EXPECT_EQ(m.w->lblcash->text(), "$1,234.57");
    m.t.state().cash.add(-1284.5678);
    EXPECT_EQ(m.w->lblcash->text(), "($50.00)");
}

// A day with many listings writes the cash once for each of them; the field
// shows the day's last value, written once, and a write outside a day still
// shows at once.
TEST(FrmMainGame, CashFieldShowsADayOnceAtItsEnd) {
    MainWindow m;
    GameState& s = m.t.state();
    s.cash.set(1000);
    s.currentDay = 40;
    for (int i = 0; i < 5; ++i) {
        s.swName[i] = "Listed";
        // Five listings priced 10 to 50 earn 150 in all, so the cash goes from 1000 to 1150.
        s.swPrice[i] = 10 * (i + 1);  // too dear for a draw: each earns its price
        s.swRating[i] = 1;
    }
    int shown = 0;
    QObject::connect(m.w->lblcash, &QLineEdit::textChanged, [&] { ++shown; });
    m.w->dayTick();
    EXPECT_EQ(s.cash.value(), 1150);
    EXPECT_EQ(m.w->lblcash->text(), "$1,150.00");
    EXPECT_EQ(m.w->lblcash->heldText(), "1150");
    // Five writes in the day change the text once.
    EXPECT_EQ(shown, 1);

    // A write outside the day tick updates the field at once, making two changes in all.
    s.cash.add(-200);
    EXPECT_EQ(m.w->lblcash->text(), "$950.00");
    EXPECT_EQ(shown, 2);
}

TEST(FrmMainGame, PictureButtons) {
    MainWindow m;
    const struct {
        const char* picture;
        const char* label;
        const char* caption;
        int labelX;          // twips
        int pictureX;        // twips: the column
        const char* window;  // opened on release
    } buttons[] = {
        {"Image1", "Label3", "Hire Programmer", 600, 0, "FrmHireProgrammer"},
        {"Image2", "Label4", "Hire Marketing People", 480, 0, "FrmHireMarketing"},
        {"Image3", "Label5", "Hire Sound Maker", 480, 0, "FrmHireSoundMakers"},
        {"Image4", "Label6", "Hire Art Designer", 480, 0, "FrmHireArtists"},
        {"Image5", "Label7", "Hire VP ", 480, 0, "FrmHireVP"},
        {"Image6", "Label8", "Hire Accountant ", 480, 0, "FrmHireAccountant"},
        {"Image7", "Label9", "Hire Receptionist", 480, 0, "FrmHireReceptionist"},
        {"Image8", "Label10", "Hire Advisor", 480, 0, "FrmHireAdvisor"},
        {"Image9", "Label13", "Train Programmer", 2760, 2280, "FrmTrain"},
        {"Image12", "Label1", "Set Marketing Budget", 2760, 2280, "FrmSetMBudget"},
        {"Image13", "Label14", "Train Sound Maker", 2750, 2280, "FrmTrain"},
        {"Image14", "Label15", "Train Art Designer", 2760, 2280, "FrmTrain"},
        {"Image15", "Label18", "Order VP To", 2760, 2280, "FrmOrderVPTo"},
        {"Image17", "Label16", "Receptionist's Attitude", 2760, 2280, "FrmRecepAttitude"},
        {"Image18", "Label19", "Look At Tips", 2760, 2280, "FrmAdvisorTips"},
        {"Image21", "Label25", "Hire Tester", 5040, 4560, "FrmHireTesters"},
        {"Image22", "Label26", "Order Tester To", 5040, 4560, "FrmGetTest"},
        {"Image25", "Label31", "Fire Somebody", 5040, 4560, "FrmFire"},
        {"Image23", "Label27", "Buy Offices", 5040, 4560, "FrmBuyOffices"},
        {"Image24", "Label28", "Have Yourself Do", 5040, 4560, "FrmHaveYourSelf"},
        {"Image26", "Label32", "Start A Project", 5040, 4560, "FrmProject"},
    };
    EXPECT_EQ(m.w->pictureButtons().size(), std::size(buttons));
    QLabel* previous = nullptr;
    for (const auto& b : buttons) {
        auto* picture = m.w->findChild<QLabel*>(b.picture);
        auto* label = m.w->findChild<QLabel*>(b.label);
        ASSERT_NE(picture, nullptr) << b.picture;
        ASSERT_NE(label, nullptr) << b.label;
        EXPECT_EQ(label->text(), b.caption);
        EXPECT_FALSE(picture->pixmap().isNull()) << b.picture;
        // Positions in the table are in twips, at 15 to a pixel, and adding 7 rounds to the
        // nearest pixel: 2760 twips gives 2767 / 15 = 184 pixels.
        EXPECT_EQ(label->x(), (b.labelX + 7) / 15) << b.label;
        EXPECT_TRUE(picture->geometry().contains(label->geometry().center())) << b.label;
        // Every word of the caption shows.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << b.label;
        EXPECT_EQ(picture->x(), (b.pictureX + 7) / 15) << b.picture;
        // Top to bottom within a column, in the order of the table.
        if (previous && previous->x() == picture->x()) {
            EXPECT_GT(picture->y(), previous->y()) << b.picture;
        }
        previous = picture;
        const auto& wired = m.w->pictureButtons();
        // The window's list of wired buttons must pair this picture with its window and its
        // caption.
        const auto button =
            std::find_if(wired.begin(), wired.end(), [&](const auto& w) { return w.picture == picture; });
        ASSERT_NE(button, wired.end()) << b.picture;
        EXPECT_EQ(windowName(button->window), b.window) << b.picture;
        EXPECT_EQ(button->caption, label) << b.picture;
    }
}

TEST(FrmMainGame, PressAndReleaseSwapThePictureAndMoveTheCaption) {
    MainWindow m;
    const struct {
        const char* picture;
        const char* label;
        const char* normal;
        const char* pressed;
        bool pressCaption;
    } cases[] = {
        {"Image1", "Label3", "Main Button.bmp", "Main Button Pressed.bmp", false},
        {"Image9", "Label13", "Main Button 2.bmp", "Main Button 2 Pressed.bmp", true},
        {"Image23", "Label27", "Main Button 3.bmp", "Main Button 3 Pressed.bmp", false},
        {"Image25", "Label31", "Main Button 4.bmp", "Main Button 4 Pressed.bmp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        auto* picture = m.w->findChild<QLabel*>(c.picture);
        auto* label = m.w->findChild<QLabel*>(c.label);
        const QImage normal = file(m.t->assetPath(c.normal));
        const QImage pressed = file(m.t->assetPath(c.pressed));
        ASSERT_NE(normal, pressed);
        EXPECT_EQ(shown(picture), normal);
        const QPoint rest = label->pos();

        // Some cases press the caption instead of the picture. Both must swap the picture the same
        // way.
        QWidget* target = c.pressCaption ? static_cast<QWidget*>(label) : picture;
        mouse(target, QEvent::MouseButtonPress);
        EXPECT_EQ(shown(picture), pressed);
        // While pressed, the caption moves one pixel left, then returns on release.
        EXPECT_EQ(label->pos(), rest - QPoint(1, 0));

        mouse(target, QEvent::MouseButtonRelease);
        EXPECT_EQ(shown(picture), normal);
        EXPECT_EQ(label->pos(), rest);
    }
}

TEST(FrmMainGame, MissingBitmapsLeaveTheBuiltInPicture) {
    QTemporaryDir empty;
    // The session reads its assets from an empty folder, so no button bitmap is found.
    Session session(std::make_unique<test::ScriptedDialogs>(), std::make_unique<test::ScriptedRandom>(),
                    empty.path());
    auto* w = new FrmMainGame(session);
    session.adopt(w);
    auto* picture = w->findChild<QLabel*>("Image1");
    const QImage builtIn = shown(picture);
    ASSERT_FALSE(builtIn.isNull());
    mouse(picture, QEvent::MouseButtonPress);
    // With no pressed bitmap found, pressing keeps the picture that was already there.
    EXPECT_EQ(shown(picture), builtIn);
    mouse(picture, QEvent::MouseButtonRelease);
    EXPECT_EQ(shown(picture), builtIn);
}

// The texts read as the game has them; a mnemonic's "&" is no part of them.
QString read(const QAction* a) {
    return QString(a->text()).remove('&');
}

TEST(FrmMainGame, Menus) {
    MainWindow m;
    QStringList titles;
    for (QAction* a : m.w->menuBar()->actions()) titles << read(a);
    EXPECT_EQ(titles,
              (QStringList{"File", "Hire", "Order/Train", "Commands", "Get Software For Business", "Help"}));

    // An empty entry stands for the separator in the File menu.
    const std::pair<const char*, QStringList> menus[] = {
        {"mnuFile",
         {"New Game", "Time Speed", "End Game At ___ Days", "Music (check = on)", "Send High Score",
          "Save Game...", "Open Game...", "Recent Games", "Hall of Fame", "", "Exit"}},
        {"mnuTimeSpeed",
         {"Slow (4 seconds per day)", "Normal (1.5 seconds per day)", "Fast (1 second per day)",
          "Lightning Fast (0.2 seconds per day)", "Pause"}},
        {"mnuHire",
         {"Hire Programmers", "Hire Marketing People", "Hire Sound Makers", "Hire Art Desginers", "Hire VP",
          "Hire Accountant", "Hire Receptionist", "Hire Advisor", "Hire Testers"}},
        {"mnuOrderTrain",
         {"Train Programmer", "Train Art Designer", "Train Sound Maker", "Set Marketing Budget",
          "Order VP To", "Set Receptionist's Attitude", "Look At Tips", "Order Testers To"}},
        {"mnuCommands",
         {"Distribute Computer Apps", "Find Package Completion Date", "Get Employee Count", "Get Stats",
          "Go Public", "View Statement", "Figure Out Budget", "Company History", "Products"}},
        {"mnuHelp", {"Contents", "About"}},
    };
    for (const auto& [name, entries] : menus) {
        auto* menu = m.w->findChild<QMenu*>(name);
        ASSERT_NE(menu, nullptr) << name;
        QStringList shown;
        for (QAction* a : menu->actions()) {
            shown << read(a);
            // Every entry other than a separator has an object name starting with "mnu", which the
            // lookups below rely on.
            EXPECT_TRUE(a->isSeparator() || a->objectName().startsWith("mnu")) << a->text().toStdString();
        }
        EXPECT_EQ(shown, entries) << name;
    }
    auto* exit = m.w->findChild<QAction*>("mnuExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(read(exit), "Exit");
    auto* music = m.w->findChild<QAction*>("mnuMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isCheckable());
    EXPECT_TRUE(music->isChecked());
    for (QAction* speed : m.w->findChild<QMenu*>("mnuTimeSpeed")->actions())
        EXPECT_EQ(speed->isCheckable(), speed->objectName() == "mnuPause") << speed->text().toStdString();
}

TEST(FrmMainGame, MenuEntriesOpenTheirWindows) {
    MainWindow m;
    const std::pair<const char*, const char*> entries[] = {
        {"mnuSendHighScore", "FrmEmailHighScore"},
        {"mnuHireProgrammers", "FrmHireProgrammer"},
        {"mnuHireMarketingPeople", "FrmHireMarketing"},
        {"mnuHireSoundMakers", "FrmHireSoundMakers"},
        {"mnuHireArtDesigners", "FrmHireArtists"},
        {"mnuHireVP", "FrmHireVP"},
        {"mnuHireAccountant", "FrmHireAccountant"},
        {"mnuHireReceptionist", "FrmHireReceptionist"},
        {"mnuHireAdvisor", "FrmHireAdvisor"},
        {"mnuHireTesters", "FrmHireTesters"},
        {"mnuTrainProgrammer", "FrmTrain"},
        {"mnuTrainArtDesigner", "FrmTrain"},
        {"mnuTrainSoundMaker", "FrmTrain"},
        {"mnuSetMarketingBudget", "FrmSetMBudget"},
        {"mnuOrderVPTo", "FrmOrderVPTo"},
        {"mnuSetReceptionistAttitude", "FrmRecepAttitude"},
        {"mnuLookAtTips", "FrmAdvisorTips"},
        {"mnuOrderTestersTo", "FrmGetTest"},
        {"mnuDistribute", "FrmDistribute"},
        {"mnuFindCompletionDate", "FrmReleaseDate"},
        {"mnuGetEmployeeCount", "FrmEmployeeCount"},
        {"mnuGetStats", "FrmGetStats"},
        {"mnuGoPublic", "FrmGoPublic"},
        {"mnuViewStatement", "FrmStatement"},
        {"mnuFigureOutBudget", "FrmBudget"},
        {"mnuCompanyHistory", "FrmHistory"},
        {"mnuGetSoftware", "FrmBuySoftware"},
        {"mnuContents", "FrmContent"},
        {"mnuAbout", "frmAbout"},
    };
    for (const auto& [name, window] : entries) {
        auto* action = m.w->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        // Each entry names the window it opens through its "window" property.
        EXPECT_EQ(action->property("window").toString(), window) << name;
    }
    // The rest of the File menu does its work in the main window.
    for (const char* name : {"mnuEndGameAt", "mnuMusic", "mnuExit", "mnuSlow", "mnuNormal", "mnuFast",
                             "mnuLightningFast", "mnuPause", "mnuSaveGame", "mnuOpenGame"})
        EXPECT_FALSE(m.w->findChild<QAction*>(name)->property("window").isValid()) << name;
}

TEST(FrmMainGame, SpeedChangesOnlyTheInterval) {
    MainWindow m;
    const std::pair<const char*, int> speeds[] = {
        {"mnuSlow", 4000}, {"mnuLightningFast", 200}, {"mnuFast", 1000}, {"mnuNormal", 1500}};
    for (const auto& [name, interval] : speeds) {
        m.w->findChild<QAction*>(name)->trigger();
        EXPECT_EQ(m.w->Timer1->interval(), interval) << name;
        // Picking a speed changes only the interval. A stopped clock stays stopped.
        EXPECT_FALSE(m.w->Timer1->isActive()) << name;
    }
    m.w->Timer1->start();
    m.w->dayTick();
    m.w->dayTick();
    for (const auto& [name, interval] : speeds) {
        m.w->findChild<QAction*>(name)->trigger();
        EXPECT_EQ(m.w->Timer1->interval(), interval) << name;
        EXPECT_TRUE(m.w->Timer1->isActive()) << name;
        // With the clock running, a speed change keeps it running and adds no day. Two ticks leave
        // the day at 2, and the label has no trailing space, unlike the "Day 0 " shown at the
        // start.
        EXPECT_EQ(m.t.state().currentDay, 2) << name;
        EXPECT_EQ(m.w->Label35->text(), "Day 2") << name;
    }
}

TEST(FrmMainGame, EndGameAtDays) {
    const struct {
        std::optional<std::string> answer;
        double endDay;
        const char* title;
    } cases[] = {
        {"400", 400, "Game Will End"},
        {"12.5", 12.5, "Game Will End"},
        {"abc", 1095, "Error"},
        {std::nullopt, 1095, "Error"},
    };
    for (const auto& c : cases) {
        MainWindow m;
        m.t.dialogs->type(c.answer);
        m.w->findChild<QAction*>("mnuEndGameAt")->trigger();
        EXPECT_EQ(m.t.state().endDay, c.endDay);
        // The prompt is always followed by one box giving the result.
        ASSERT_EQ(m.t.dialogs->shown.size(), 2u);
        EXPECT_EQ(m.t.dialogs->shown[0].text, "Please type in the day you wish the game to end.");
        EXPECT_EQ(m.t.dialogs->shown[1].title, c.title);
        if (c.endDay == 12.5) {
            EXPECT_EQ(m.t.dialogs->shown[1].text, "The game will end at day 12.5");
        }
    }
}

TEST(FrmMainGame, DayTickCountsAndEndsTheGameOnTheEndDay) {
    MainWindow m;
    m.t.state().cash.set(100000);
    m.t.state().endDay = 2;
    m.w->dayTick();
    EXPECT_EQ(m.w->Label35->text(), "Day 1");
    EXPECT_TRUE(m.w->isEnabled());
    m.w->dayTick();
    EXPECT_EQ(m.w->Label35->text(), "Day 2");
    // Reaching the end day disables the whole window.
    EXPECT_FALSE(m.w->isEnabled());
}

TEST(FrmMainGame, VerdictShowsTheCashAsTheDayBegins) {
    MainWindow m;
    m.t.state().options.companyName = "Tarnwick";
    m.t.state().cash.set(-100);
    m.t.state().currentDay = 29;  // the rent of day 30 is still to come
    m.w->dayTick();
    // Day 30's rent takes 500, so -100 becomes -600, yet the verdict lists -$100.00, the cash as
    // the day began. The main window stays enabled.
    EXPECT_EQ(m.t.state().cash.value(), -600);
    EXPECT_TRUE(m.w->isEnabled());
    FrmWinLoss* verdict = m.t->find<FrmWinLoss>(WindowId::FrmWinLoss);
    ASSERT_NE(verdict, nullptr);
    QListWidget* list = verdict->List1;
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Tarnwick - -$100.00");
}

TEST(FrmMainGame, TimersWaitWhileABoxWaits) {
    auto dialogs = std::make_unique<WaitingDialogs>();
    WaitingDialogs* boxes = dialogs.get();
    Session session(std::move(dialogs), std::make_unique<test::ScriptedRandom>(), QUARNEL_ASSETS_DIR);
    auto* w = new FrmMainGame(session);
    session.adopt(w);
    session.state().salesMood = "almost";

    boxes->wait = true;
    // With a box waiting, neither the day tick nor the sixty-second work runs: the day stays 0 and
    // the sales mood keeps its value.
    w->dayTick();
    w->sixtySeconds();
    EXPECT_EQ(session.state().currentDay, 0);
    EXPECT_EQ(w->Label35->text(), "Day 0 ");
    EXPECT_EQ(session.state().salesMood, "almost");

    boxes->wait = false;
    w->dayTick();
    w->sixtySeconds();
    EXPECT_EQ(session.state().currentDay, 1);
    EXPECT_EQ(session.state().salesMood, "");
}

TEST(FrmMainGame, MusicEntryAndExit) {
    MainWindow m;
    MusicPlayer& music = m.w->SimpleMM2();
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(music.file(), m.t->assetPath("song.mid"));
    m.w->mnuMusic->trigger();
    EXPECT_FALSE(m.w->mnuMusic->isChecked());
    EXPECT_FALSE(music.playing());
    // The sixty-second timer does not restart the song while music is off.
    m.w->sixtySeconds();  // music off: the song stays silent
    EXPECT_FALSE(music.playing());
    m.w->mnuMusic->trigger();
    EXPECT_TRUE(music.playing());

    // Exit stops the music and records that the program ended.
    m.w->mnuExit->trigger();
    EXPECT_FALSE(music.playing());
    EXPECT_TRUE(m.t.programEnded);
}

TEST(FrmMainGame, CloseBoxEndsTheProgram) {
    MainWindow m;
    m.w->close();
    EXPECT_TRUE(m.t.programEnded);
    EXPECT_FALSE(m.w->SimpleMM2().playing());
}

TEST(FrmMainGame, AnEventFiringDuringABoxRunsOnceTheBoxCloses) {
    auto dialogs = std::make_unique<WaitingDialogs>();
    WaitingDialogs* boxes = dialogs.get();
    Session session(std::move(dialogs), std::make_unique<test::ScriptedRandom>(), QUARNEL_ASSETS_DIR);
    auto* w = new FrmMainGame(session);
    session.adopt(w);
    session.state().salesMood = "almost";

    boxes->wait = true;
    // The sixty-second work fired while a box waited is held, not dropped. For 600 ms of events it
    // still does not run.
    w->sixtySeconds();
    EXPECT_EQ(session.state().salesMood, "almost");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(session.state().salesMood, "almost") << "still waiting for the player";

    boxes->wait = false;
    clock.restart();
    // Once the box stops waiting, the held work runs from the event loop, polled here for up to 2
    // seconds.
    while (session.state().salesMood == "almost" && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(session.state().salesMood, "") << "the held firing ran";
}

TEST(FrmMainGame, TheEndDayShowsBesideTheDay) {
    MainWindow m;
    EXPECT_EQ(m.w->lblEndDay->text(), "Ends on day 1095");
    m.t.dialogs->type("400");
    m.w->findChild<QAction*>("mnuEndGameAt")->trigger();
    EXPECT_EQ(m.w->lblEndDay->text(), "Ends on day 400");
    EXPECT_EQ(m.w->Label35->text(), "Day 0 ");
    // A rejected answer leaves the shown end day at the last accepted one.
    m.t.dialogs->type("abc");
    m.w->findChild<QAction*>("mnuEndGameAt")->trigger();
    EXPECT_EQ(m.w->lblEndDay->text(), "Ends on day 400");
}
