#pragma once

namespace letterring {

// The wheel's turn that brings one letter under the pointer, one tick (20 ms) at a time: the wheel
// starts at 0 degrees with the speed of the letter's position, slows down by 0.125 degrees per tick on
// every second tick down to half a degree, and stops once it has turned twice, come near the letter
// (within 10 degrees at 5 degrees per tick or slower) and within half a degree of it.
class WheelSpin {
public:
    void start(int position);
    // One tick; true when the letter arrived on this tick (the wheel stops at angle()).
    bool tick();

    bool running() const { return running_; }
    double angle() const { return angle_; }
    int fullTurns() const { return turns_; }

private:
    double angle_ = 0;
    double speed_ = 0;
    double target_ = 0;
    int turns_ = 0;
    int ticks_ = 0;
    bool near_ = false;
    bool running_ = false;
};

} // namespace letterring
