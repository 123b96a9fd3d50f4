#include "PendingStep.h"

namespace mm {

PendingStep::PendingStep(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PendingStep::fire);
}

void PendingStep::start(int ms, std::function<void()> step) {
    cancel();
    step_ = std::move(step);
    if (ms <= 0)
        fire();
    else
        timer_.start(ms);
}

void PendingStep::cancel() {
    timer_.stop();
    step_ = nullptr;
}

void PendingStep::fire() {
    if (!step_) return;
    timer_.stop();
    // Taken out first: the step may start the next one.
    const std::function<void()> step = std::exchange(step_, nullptr);
    step();
}

} // namespace mm
