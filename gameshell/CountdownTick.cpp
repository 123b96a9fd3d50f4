/*
 * Turns one countdown result into timer and display actions; on timeout the zero is shown before
 * timeUp runs, so the end shows 0.
 */
#include "CountdownTick.h"

#include <QTimer>

namespace mm {

void showCountdownTick(TickResult tick, QTimer* timer, int score, const std::function<void(int)>& show,
                       const std::function<void()>& timeUp) {
    switch (tick) {
    case TickResult::Stopped:
        timer->stop();
        return;
    case TickResult::Counted:
        show(score);
        return;
    case TickResult::TimeOut:
        timer->stop();
        show(0);
        timeUp();
        return;
    }
}

} // namespace mm
