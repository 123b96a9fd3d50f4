#include "RetryingAppender.h"

#include <QTimer>

namespace mm {

RetryingAppender::RetryingAppender(QString pendingFile, QObject* parent)
    : QObject(parent), pendingFile_(std::move(pendingFile)), timer_(new QTimer(this)) {
    timer_->setInterval(kRetryMs);
    connect(timer_, &QTimer::timeout, this, &RetryingAppender::retryTimer);
    pending_.loadFrom(pendingFile_);
    if (!pending_.empty()) tryNow(kTryWait);
}

RetryingAppender::~RetryingAppender() {
    if (!pending_.empty()) pending_.saveTo(pendingFile_);
}

RetryingAppender::Outcome RetryingAppender::submit(const std::vector<RecordWrite>& writes) {
    for (const RecordWrite& w : writes)
        pending_.add(w);
    return tryNow(kTryWait);
}

void RetryingAppender::retryTimer() {
    if (tryNow(kRetryWait) == Outcome::Failed) emit failed();
}

RetryingAppender::Outcome RetryingAppender::tryNow(std::chrono::milliseconds wait) {
    const bool wasWaiting = timer_->isActive();
    const bool done = pending_.flush(wait);
    const bool failures = pending_.takeFailures() > 0;
    if (done)
        timer_->stop();
    else if (!wasWaiting)
        timer_->start();
    if (done == wasWaiting) emit waitingChanged(!done);
    if (failures) return Outcome::Failed;
    return done ? Outcome::Saved : Outcome::Waiting;
}

} // namespace mm
