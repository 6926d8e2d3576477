#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <vector>

#include "platform/music_player.h"
#include "platform/name_label.h"
#include "state/window_id.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QTimer;

namespace quarnel {

class CurrencyField;
struct TickOutcome;
struct Verdict;
class Session;

// The game's desk: cash, company name, logo and day, the day clock and the
// event timer, the background music, and every command through its menus
// and 21 picture buttons. Loading it sets up a new game.
class FrmMainGame : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMainGame(Session& session, QWidget* parent = nullptr);
    ~FrmMainGame() override;

    // Shows the company name chosen on the first set-up window.
    void showCompanyName(const QString& caption);
    // Shows the logo picture; a file that cannot be loaded leaves the logo empty.
    void loadLogo(const QString& fileName);

    // The day clock and the event timer.
    void dayTick();
    void sixtySeconds();

    MusicPlayer& SimpleMM2() { return music_; }

    // The player's pause: the day clock stands still and the caption says so.
    void setPaused(bool paused);
    bool paused() const;

    // One picture button: its picture, its caption and what it does.
    struct PictureButton {
        QLabel* picture = nullptr;
        QLabel* caption = nullptr;
        int style = 1;       // 1 red, 2 green, 3 blue, 4 black
        QPoint captionRest;  // where the caption sits while the button is up
        QPixmap builtIn;     // the picture shown until a bitmap is loaded
        WindowId window = WindowId::FrmMainGame;
        bool onlyWithAdvisor = false;
    };
    const std::vector<PictureButton>& pictureButtons() const { return buttons_; }

    // Controls under their names.
    QLabel* Label2 = nullptr;
    QLabel* Label33 = nullptr;
    CurrencyField* lblcash = nullptr;
    QLabel* Label34 = nullptr;
    NameLabel* lblcompanyname = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* lblEndDay = nullptr;  // "Ends on day 1095", under the company name
    QLabel* Label20 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Image19 = nullptr;
    NameLabel* lblNews = nullptr;  // the latest notice, in the status bar staNews
    QTimer* Timer1 = nullptr;
    QTimer* tmrSixty = nullptr;
    QAction* mnuMusic = nullptr;
    QAction* mnuSaveGame = nullptr;
    QAction* mnuOpenGame = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuNewGame = nullptr;
    QMenu* mnuRecentGames = nullptr;
    QAction* mnuHallOfFame = nullptr;
    QAction* mnuExit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLabels(QWidget* desk);
    void buildButtons(QWidget* desk);
    void buildMenus();
    void buildNews();
    void showNews();
    void giveMnemonics();
    bool pictureButtonKey(PictureButton& button, QKeyEvent* key);
    void buildSpeedMenu(QMenu* file);
    QAction* entry(QMenu* menu, const char* name, const QString& caption);
    QAction* entry(QMenu* menu, const char* name, const QString& caption, WindowId window);
    void opens(QAction* action, WindowId window);
    void present(const TickOutcome& outcome);
    void showVerdict(const Verdict& verdict);
    void showClock();
    void showOpenedGame();
    void showNewGame();
    void press(PictureButton& button);
    void release(PictureButton& button);
    void showEndDay();
    void showDay();
    void toggleMusic();
    void fillRecentGames();
    bool exitGame();
    QString songFile() const;

    class CashShownOnce;

    Session& session_;
    MusicPlayer music_;
    QTimer* sixtyRetry_ = nullptr;  // runs a firing of tmrSixty that fell while a box was open
    bool sixtyPending_ = false;
    bool cashHeld_ = false;     // a day is running: the cash field waits for its end
    bool cashChanged_ = false;  // the cash was written while the field waited
    std::vector<PictureButton> buttons_;
};

}  // namespace quarnel
