#include "platform/game_clock.h"

#include <QTimer>

namespace quarnel {

void GameClock::attach(QTimer* timer) {
    timer_ = timer;
    if (!timer_) return;
    timer_->setInterval(interval_);
    if (running_) timer_->start();
}

void GameClock::detach(QTimer* timer) {
    if (timer_ != timer) return;
    running_ = running();
    interval_ = interval();
    timer_ = nullptr;
}

void GameClock::start() {
    running_ = true;
    if (timer_) timer_->start();
}

void GameClock::stop() {
    running_ = false;
    if (timer_) timer_->stop();
}

bool GameClock::running() const {
    return timer_ ? timer_->isActive() : running_;
}

int GameClock::interval() const {
    return timer_ ? timer_->interval() : interval_;
}

void GameClock::setInterval(int ms) {
    interval_ = ms;
    if (timer_) timer_->setInterval(ms);
}

void GameClock::pause() {
    runBeforePause_ = running();
    stop();
}

void GameClock::resume() {
    if (runBeforePause_) start();
    runBeforePause_ = false;
}

}  // namespace quarnel
