#include "platform/game_clock.h"

#include <QTimer>

namespace quarnel {

void GameClock::attach(QTimer* timer) {
    timer_ = timer;
    if (!timer_) return;
    timer_->setInterval(interval_);
    apply();
}

void GameClock::detach(QTimer* timer) {
    if (timer_ != timer) return;
    running_ = running_ || timer_->isActive();
    interval_ = interval();
    timer_ = nullptr;
}

void GameClock::start() {
    running_ = true;
    apply();
}

void GameClock::stop() {
    running_ = false;
    apply();
}

bool GameClock::running() const {
    return timer_ ? timer_->isActive() : running_ && !held_;
}

void GameClock::hold(bool held) {
    if (held_ == held) return;
    held_ = held;
    apply();
}

void GameClock::apply() {
    if (!timer_) return;
    if (running_ && !held_)
        timer_->start();
    else
        timer_->stop();
}

int GameClock::interval() const {
    return timer_ ? timer_->interval() : interval_;
}

void GameClock::setInterval(int ms) {
    interval_ = ms;
    if (timer_) timer_->setInterval(ms);
}

void GameClock::pause() {
    runBeforePause_ = running_ || running();
    stop();
}

void GameClock::resume() {
    if (runBeforePause_) start();
    runBeforePause_ = false;
}

}  // namespace quarnel
