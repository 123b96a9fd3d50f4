#include "GameRun.h"

namespace launcher {

void GameRun::launching() {
    running_ = false;
    broughtBack_ = false;
}

void GameRun::started() {
    running_ = true;
}

GameRun::Step GameRun::focussed() {
    if (!running_) return Step::None;
    broughtBack_ = false;
    return Step::Hide;
}

GameRun::Step GameRun::hideDelayPassed() {
    return focussed();
}

GameRun::Step GameRun::closing() {
    return running_ ? bringBack() : Step::None;
}

GameRun::Step GameRun::ended() {
    running_ = false;
    return bringBack();
}

GameRun::Step GameRun::bringBack() {
    if (broughtBack_) return Step::None;
    broughtBack_ = true;
    return Step::BringBack;
}

} // namespace launcher
