#pragma once

#include <chrono>
#include <functional>
#include <future>

namespace mm {

// Waits `ms` milliseconds while the application goes on handling its events (painting, timers,
// input), so the window stays live. `stop` is checked about every 10 ms and once before the wait;
// when it returns true the wait ends early. Returns true when the full time ran, false when the wait
// ended early: stop() turned true or the application is quitting (then no waiting happens at all).
//
// Re-entrancy: everything the event loop does runs inside the wait, including the caller's own
// timers and clicks. After the wait returns, the caller's state may have changed in any way:
// - the object that called it may be destroyed: guard with a QPointer and pass
//   `[&] { return guard.isNull(); }` as stop, and return at once when the wait ended early;
// - a handler may start a second wait inside this one; the outer wait then returns only after the
//   inner one has ended, so it may last longer than asked;
// - the application may quit; the wait returns false straight away and later waits do not wait.
// Without a running application object (or off its thread) it simply sleeps, still watching stop.
bool waitWithEvents(int ms, const std::function<bool()>& stop = {});

// Waits for a result being made on another thread while the application goes on handling its events
// (the same re-entrancy rules apply), and returns it. When the application is quitting it simply waits.
template <class T> T waitWithEvents(std::future<T>& result) {
    const auto ready = [&result] {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    while (!ready())
        if (!waitWithEvents(50, ready) && !ready()) result.wait();
    return result.get();
}

} // namespace mm
