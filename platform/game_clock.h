#pragma once

#include <QObject>
#include <cstdint>

class QTimer;

namespace quarnel {

// Why the day clock stands still. Each caller holds it for its own reason and
// releases only that one, so two holds never undo each other.
enum class ClockHold : std::uint8_t {
    PlayerPause,  // File > Time Speed > Pause (P)
    Statement,    // "View Statement" is open
    FileDialog,   // the player is choosing a saved game's file
};

// The day clock: the main window attaches its timer `Timer1`; the set-up,
// statement and file windows start it or hold it through here. The timer runs
// while the game is meant to run and no reason holds it. Without a timer
// attached (a window opened on its own) the clock only remembers.
class GameClock : public QObject {
    Q_OBJECT
public:
    GameClock();

    void attach(QTimer* timer);
    void detach(QTimer* timer);

    // The game is meant to run (a game begins or is opened) or not.
    void start();
    void stop();
    bool started() const { return started_; }
    bool running() const;

    int interval() const { return interval_; }
    void setInterval(int ms);
    // A speed from the Time Speed menu: the interval, and the player's pause ends.
    void setSpeed(int ms);

    void hold(ClockHold reason);
    void release(ClockHold reason);
    bool heldFor(ClockHold reason) const { return (holds_ & bit(reason)) != 0; }
    bool held() const { return holds_ != 0; }

signals:
    // The clock started, stopped, was held or released.
    void changed();

private:
    static constexpr std::uint8_t bit(ClockHold reason) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(reason));
    }
    void apply();

    QTimer* timer_ = nullptr;
    bool started_ = false;
    std::uint8_t holds_ = 0;  // one bit for each reason holding the clock
    int interval_;
};

// Holds the clock for one reason while it lives.
class ClockHeld {
public:
    ClockHeld(GameClock& clock, ClockHold reason) : clock_(clock), reason_(reason) { clock_.hold(reason_); }
    ~ClockHeld() { clock_.release(reason_); }
    ClockHeld(const ClockHeld&) = delete;
    ClockHeld& operator=(const ClockHeld&) = delete;

private:
    GameClock& clock_;
    ClockHold reason_;
};

}  // namespace quarnel
