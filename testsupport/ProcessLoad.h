#pragma once

#include <functional>

namespace mm::bench {

// What the whole process has spent so far: CPU time of all its threads and how often any of its
// threads woke (voluntary and involuntary context switches of every thread still alive).
struct ProcessLoad {
    double cpuSeconds = 0;
    long wakeUps = 0;
};
ProcessLoad processLoad();

// The share of a core and the wake-ups per second over a stretch of wall time.
struct LoadRate {
    double cpuPercent = 0;
    double wakeUpsPerSecond = 0;
};

// Runs the event loop for `ms` milliseconds and returns what the process spent in that time.
LoadRate idleLoad(int ms);

// The same for a bare 800 x 600 Qt window (full screen when asked) shown alone in this process: the
// floor every measured window is set against.
LoadRate bareWindowLoad(int ms, bool fullScreen);

// a / b, or 0 when b is 0 (a bare window that did not wake at all).
double ratio(double a, double b);

} // namespace mm::bench
