/*
 * Turns the events of one outside game's run into steps for the menu: hide the trainer, bring it
 * back, or do nothing. launching() resets the run, started() and the game's messages move it on,
 * and ended() returns it to Idle. heard_ lets started() skip the hide delay when the game spoke
 * first. broughtBack_ keeps closing() and ended() from both bringing the menu back.
 */
#include "GameRun.h"

namespace launcher {

void GameRun::launching() {
    phase_ = Phase::Starting;
    heard_ = false;
    broughtBack_ = false;
}

bool GameRun::started() {
    phase_ = Phase::Running;
    return !heard_;
}

GameRun::Step GameRun::focussed() {
    if (phase_ == Phase::Idle) return Step::None;
    heard_ = true;
    // Clearing broughtBack_ after a hide lets a later closing() or ended() bring the menu back
    // again.
    broughtBack_ = false;
    return Step::Hide;
}

GameRun::Step GameRun::hideDelayPassed() {
    if (phase_ == Phase::Idle) return Step::None;
    broughtBack_ = false;
    return Step::Hide;
}

GameRun::Step GameRun::closing() {
    if (phase_ == Phase::Idle) return Step::None;
    heard_ = true;
    return bringBack();
}

GameRun::Step GameRun::ended() {
    phase_ = Phase::Idle;
    return bringBack();
}

GameRun::Step GameRun::bringBack() {
    if (broughtBack_) return Step::None;
    broughtBack_ = true;
    return Step::BringBack;
}

} // namespace launcher
