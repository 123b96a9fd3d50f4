/*
 * Holds records in PendingRecords and flushes them through the pending file, retrying every
 * kRetryMs on a repeating timer until a flush completes. tryNow is the only place that updates the
 * waiting and unreachable flags, the timer and the signals.
 */
#include "RetryingAppender.h"

#include <QFileInfo>
#include <QTimer>

namespace mm {

RetryingAppender::RetryingAppender(QString pendingFile, QObject* parent)
    : QObject(parent), pendingFile_(std::move(pendingFile)), timer_(new QTimer(this)) {
    timer_->setInterval(kRetryMs);
    connect(timer_, &QTimer::timeout, this, &RetryingAppender::retryTimer);
    // Records left by a run that ended while waiting are tried at construction.
    if (!pendingFile_.isEmpty() && QFileInfo::exists(pendingFile_)) tryNow(kTryWait);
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
    const bool wasWaiting = waiting_;
    const bool done = pending_.flushThrough(pendingFile_, wait);
    const bool failures = pending_.takeFailures() > 0;
    waiting_ = !done;
    if (done)
        timer_->stop();
    else if (!timer_->isActive())
        timer_->start();
    // Emitted only on a change: a try that ends a wait emits false, and the first unfinished try
    // emits true.
    if (done == wasWaiting) emit waitingChanged(!done);
    const bool toldBefore = unreachable_;
    // Once set, the flag stays until a flush completes, so unreachable is emitted once per spell.
    unreachable_ = !done && (toldBefore || pending_.unreachable());
    if (unreachable_ && !toldBefore) emit unreachable();
    if (failures) return Outcome::Failed;
    return done ? Outcome::Saved : Outcome::Waiting;
}

} // namespace mm
