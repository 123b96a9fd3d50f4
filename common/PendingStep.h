#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

namespace mm {

// The next step of a sequence that goes on after a pause while the window stays live: a single-shot
// timer whose handler runs the step, in place of a wait inside a handler (which would let a second
// click run that same handler again half-way through the first). At most one step is pending:
// starting another replaces it and cancel() drops it, so a sequence that was left never goes on.
// Tests call fire() instead of waiting.
class PendingStep : public QObject {
public:
    explicit PendingStep(QObject* parent);

    // Runs `step` after `ms` milliseconds (at once when ms <= 0) in place of any pending step.
    void start(int ms, std::function<void()> step);
    void cancel();
    bool isPending() const { return bool(step_); }
    // Runs the pending step now; nothing when none is pending.
    void fire();
    const QTimer& timer() const { return timer_; }

private:
    QTimer timer_;
    std::function<void()> step_;
};

} // namespace mm
