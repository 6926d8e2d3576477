// The main window's menu bar: File, Hire, Order/Train, Commands, the
// business software entry and Help.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "core/end_day.h"
#include "core/main_windows.h"
#include "platform/form_parts.h"
#include "platform/session.h"
#include "state/day_speeds.h"

namespace quarnel {

// Adds a plain entry and gives it the object name it can be found by; the caller connects what it
// does, as the File entries below show.
QAction* FrmMainGame::entry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// An entry that opens a window: the same plain entry, then wired by opens to that window.
QAction* FrmMainGame::entry(QMenu* menu, const char* name, const QString& caption, WindowId window) {
    QAction* action = entry(menu, name, caption);
    opens(action, window);
    return action;
}

// Used by the menu entries and by the bar's own Get Software item. The window property carries the
// window's name on the action, and each trigger asks the session to show the window by its id,
// which the lambda captures by value.
void FrmMainGame::opens(QAction* action, WindowId window) {
    action->setProperty("window", qs(windowName(window)));  // the window the entry opens
    connect(action, &QAction::triggered, this, [this, window] { session_.show(window); });
}

void FrmMainGame::buildSpeedMenu(QMenu* file) {
    QMenu* speed = file->addMenu("Time Speed");
    speed->setObjectName("mnuTimeSpeed");
    speed->menuAction()->setObjectName("mnuTimeSpeed");
    // Each speed changes the running clock and is also stored in the preferences, which the
    // constructor reads back to set the clock's interval at the next start.
    for (const DaySpeed& s : kDaySpeeds) {
        QAction* a = entry(speed, s.menuName, s.caption);
        connect(a, &QAction::triggered, this, [this, interval = s.interval] {
            session_.clock().setSpeed(interval);
            session_.preferences().setDayInterval(interval);
        });
    }
    // Pause is checkable: a click flips the check and passes the new state to setPaused. Each time
    // the clock changes, showClock sets the check again from the clock, so the entry follows the
    // player's pause wherever it was set.
    mnuPause = entry(speed, "mnuPause", "Pause");
    mnuPause->setCheckable(true);
    mnuPause->setShortcut(QKeySequence(Qt::Key_P));
    connect(mnuPause, &QAction::triggered, this, [this](bool checked) { setPaused(checked); });
}

// The eight games last saved or opened, newest first.
void FrmMainGame::fillRecentGames() {
    // Rebuilt from nothing each time the submenu is about to show, so it follows the saves and
    // opens made since; the clear keeps earlier entries from piling up.
    mnuRecentGames->clear();
    const QStringList recent = session_.savedGames().recentGames();
    for (int i = 0; i < recent.size(); ++i) {
        QString shown = QDir::toNativeSeparators(recent[i]);
        shown.replace('&', "&&");  // a name's own "&" is no mnemonic
        // The number before the path is the mnemonic: the third entry reads "&3" and the path, so
        // Alt and 3 picks it, while the doubled ampersands of the path show as text.
        QAction* game = mnuRecentGames->addAction(QString("&%1 %2").arg(i + 1).arg(shown));
        game->setObjectName(QString("mnuRecentGame%1").arg(i + 1));
        // The lambda keeps the path as stored, not the shown text with native separators and
        // doubled ampersands.
        connect(game, &QAction::triggered, this,
                [this, path = recent[i]] { session_.savedGames().openRecent(path); });
    }
    // With no games the submenu still opens, on one disabled line that says why it is empty.
    if (recent.isEmpty()) mnuRecentGames->addAction("No games saved or opened yet")->setEnabled(false);
}

void FrmMainGame::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    // The menu bar keeps the desktop's own colours, not the black of the desk.
    const QPalette desktop = QApplication::palette(bar);
    // The application's palette for a menu bar holds the desktop's colours, not the black the
    // window passes down. Only these ten roles are copied, in all three colour groups; any other
    // role stays as the bar inherited it.
    QPalette colours = bar->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                          QPalette::Highlight, QPalette::HighlightedText, QPalette::Light, QPalette::Dark,
                          QPalette::Mid, QPalette::Shadow})
            colours.setColor(group, role, desktop.color(group, role));
    bar->setPalette(colours);

    QMenu* file = bar->addMenu("File");
    file->setObjectName("mnuFile");
    // The popup and its item on the bar carry the same object name, so either can be found by it;
    // each menu below does the same.
    file->menuAction()->setObjectName("mnuFile");
    mnuNewGame = entry(file, "mnuNewGame", "New Game");
    mnuNewGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuNewGame, &QAction::triggered, this, [this] { session_.savedGames().newGame(); });
    buildSpeedMenu(file);
    QAction* endDay = entry(file, "mnuEndGameAt", "End Game At ___ Days");
    connect(endDay, &QAction::triggered, this, [this] {
        // askEndDay asks the player through the session's dialogs; showEndDay then rewrites the
        // desk's label from state.endDay, whether or not it changed.
        askEndDay(session_.state(), session_.dialogs());
        showEndDay();
    });
    mnuMusic = entry(file, "mnuMusic", "Music (check = on)");
    mnuMusic->setCheckable(true);
    // The check starts from the session's setting; toggleMusic sets it again whenever the session
    // reports that the music changed.
    mnuMusic->setChecked(session_.musicOn());
    connect(mnuMusic, &QAction::triggered, this, [this](bool on) { session_.setMusicOn(on); });
    entry(file, "mnuSendHighScore", "Send High Score", WindowId::FrmEmailHighScore);
    mnuSaveGame = entry(file, "mnuSaveGame", "Save Game...");
    mnuSaveGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSaveGame, &QAction::triggered, this, [this] { session_.savedGames().save(); });
    mnuOpenGame = entry(file, "mnuOpenGame", "Open Game...");
    mnuOpenGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuOpenGame, &QAction::triggered, this, [this] { session_.savedGames().open(); });
    mnuRecentGames = file->addMenu("Recent Games");
    mnuRecentGames->setObjectName("mnuRecentGames");
    mnuRecentGames->menuAction()->setObjectName("mnuRecentGames");
    connect(mnuRecentGames, &QMenu::aboutToShow, this, &FrmMainGame::fillRecentGames);
    // Filled once now, before the first aboutToShow, so the submenu already holds its entries when
    // giveMnemonics runs at the end of buildMenus.
    fillRecentGames();
    mnuHallOfFame = entry(file, "mnuHallOfFame", "Hall of Fame", WindowId::FrmHallOfFame);
    file->addSeparator()->setObjectName("mnuSeparator");
    mnuExit = entry(file, "mnuExit", "Exit");
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // exitGame returns false when unsaved work is not settled; the menu ignores the result, and
    // the game goes on.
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
    // entry returns the action, so the shortcut is set on it in place: F2 opens the Products
    // window.
    entry(commands, "mnuProducts", "Products", WindowId::FrmProducts)->setShortcut(QKeySequence(Qt::Key_F2));

    // A menu-bar item with no menu of its own.
    QAction* software = bar->addAction("Get Software For Business");
    software->setObjectName("mnuGetSoftware");
    // Triggering the bar's own item opens the window at once, with no menu in between.
    opens(software, WindowId::FrmBuySoftware);

    QMenu* help = bar->addMenu("Help");
    help->setObjectName("mnuHelp");
    help->menuAction()->setObjectName("mnuHelp");
    entry(help, "mnuContents", "Contents", WindowId::FrmContent);
    entry(help, "mnuAbout", "About", WindowId::frmAbout);

    // Given after every menu is built, so each menu picks its letters knowing all of its entries.
    giveMnemonics();
    // F10 opens the menu bar, as on most desktops.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Making the bar's first item active opens the File menu; the check keeps an empty bar from
    // being read past its end.
    connect(f10, &QShortcut::activated, this, [bar] {
        if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
    });
}

namespace {

// Marks the first letter of the text not used yet in its menu ("&File"); the
// text reads the same without the mark.
void markMnemonic(QAction* action, QString& used) {
    // Letters are compared in lower case, and other characters are passed over. In the Hire menu,
    // "Hire Programmers" takes h, "Hire Marketing People" passes h and takes i, and "Hire Sound
    // Makers" takes r. A text whose letters are all taken keeps no mark.
    QString text = action->text();
    for (int i = 0; i < text.size(); ++i) {
        const QChar letter = text[i].toLower();
        if (!letter.isLetter() || used.contains(letter)) continue;
        used += letter;
        text.insert(i, '&');
        action->setText(text);
        return;
    }
}

// used starts empty on each call, so the bar and each menu have their own letters: on the bar,
// Help finds h taken by Hire and takes e.
void markMnemonics(const QList<QAction*>& actions) {
    QString used;
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        markMnemonic(action, used);
        // A submenu is marked with a fresh set of letters, after its item on the parent has taken
        // one.
        if (QMenu* sub = action->menu()) markMnemonics(sub->actions());
    }
}

}  // namespace

// Alt and a letter for every menu and entry, no two alike in one menu. The
// recent games are numbered instead.
void FrmMainGame::giveMnemonics() {
    markMnemonics(menuBar()->actions());
}

}  // namespace quarnel
