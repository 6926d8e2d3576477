/*
 * Runs the attached timer only while the game is started and no reason holds it, keeping one bit
 * per ClockHold. Every change goes through apply, which starts or stops the timer and emits
 * changed.
 */
#include "platform/game_clock.h"

#include <QTimer>

#include "state/day_speeds.h"

namespace quarnel {

GameClock::GameClock() : interval_(kNormalDayInterval) {}

void GameClock::attach(QTimer* timer) {
    timer_ = timer;
    // Attaching nullptr only forgets the timer.
    if (!timer_) return;
    timer_->setInterval(interval_);
    apply();
}

void GameClock::detach(QTimer* timer) {
    // A window detaching a timer that is no longer attached leaves the current one in place.
    if (timer_ == timer) timer_ = nullptr;
}

void GameClock::start() {
    started_ = true;
    apply();
}

void GameClock::stop() {
    started_ = false;
    apply();
}

bool GameClock::running() const {
    return started_ && !held();
}

void GameClock::setInterval(int ms) {
    interval_ = ms;
    if (timer_) timer_->setInterval(ms);
}

void GameClock::setSpeed(int ms) {
    setInterval(ms);
    release(ClockHold::PlayerPause);
}

void GameClock::hold(ClockHold reason) {
    if (heldFor(reason)) return;
    holds_ |= bit(reason);
    apply();
}

void GameClock::release(ClockHold reason) {
    if (!heldFor(reason)) return;
    holds_ &= static_cast<std::uint8_t>(~bit(reason));
    apply();
}

void GameClock::apply() {
    if (timer_) {
        // The isActive check matters because QTimer::start restarts an active timer, and that
        // would cut the current day short.
        if (running() && !timer_->isActive())
            timer_->start();
        else if (!running())
            timer_->stop();
    }
    emit changed();
}

}  // namespace quarnel
