/*
 * start must run before tick; each tick adds the speed to the angle, and reaching 360 counts one
 * turn and sets the angle back to 0, dropping any overshoot.
 */
#include "WheelSpin.h"

#include "Letters.h"

#include <cmath>

namespace letterring {

void WheelSpin::start(int position) {
    angle_ = 0;
    turns_ = 0;
    ticks_ = 0;
    near_ = false;
    target_ = targetAngle(position);
    speed_ = startSpeed(position);
    running_ = speed_ > 0;
}

bool WheelSpin::tick() {
    if (!running_) return false;
    if (near_ && std::abs(target_ - angle_) <= 0.5) {
        running_ = false;
        return true;
    }
    // Judged from the angle before this tick's move, so the stop test above only acts on the
    // following tick.
    near_ = turns_ >= 2 && std::abs(target_ - angle_) <= 10 && speed_ <= 5;
    angle_ += speed_;
    if (++ticks_ % 2 == 0 && speed_ > 0.5) speed_ -= 0.125;
    if (angle_ >= 360) {
        angle_ = 0;
        ++turns_;
    }
    return false;
}

} // namespace letterring
