#pragma once

class QTimer;

namespace quarnel {

// The day clock as the other windows see it: the main window attaches its
// timer `Timer1`; the set-up, statement and stats windows start, pause, resume
// or read it through here. Without a timer attached (a window opened on its
// own) the clock only remembers what it was told.
class GameClock {
public:
    static constexpr int kNormalInterval = 1500;  // ms per game day

    void attach(QTimer* timer);
    void detach(QTimer* timer);

    void start();
    void stop();
    bool running() const;

    int interval() const;
    void setInterval(int ms);

    // The timer behind the clock, for a window that follows the days; nothing
    // while no timer is attached.
    QTimer* timer() const { return timer_; }

    // Stops the clock and remembers whether it ran; resume() restarts it only then.
    void pause();
    void resume();

    // The player's pause: while held the clock stands still whatever else
    // starts or resumes it, and runs again on release if it was meant to.
    void hold(bool held);
    bool held() const { return held_; }

private:
    void apply();

    QTimer* timer_ = nullptr;
    bool running_ = false;  // meant to run, leaving the player's pause aside
    bool held_ = false;
    int interval_ = kNormalInterval;
    bool runBeforePause_ = false;
};

}  // namespace quarnel
