#pragma once

#include "PendingRecords.h"

#include <QObject>
#include <QString>
#include <vector>

class QTimer;

namespace mm {

// Appends a program's records without ever waiting long on the window's thread. A record whose lock
// another holder keeps, or whose share is full or out of reach, waits in the pending file (in memory
// when there is none) and is tried again on a timer until it goes in; the program's windows tell the
// child meanwhile (waitingChanged, and once per spell unreachable). An
// appender made with a pending file that holds records (a program closed or killed while waiting)
// appends them first.
class RetryingAppender : public QObject {
    Q_OBJECT

public:
    // How long the first try waits for a lock on the window's thread, how long each later try waits
    // (the window must not stutter while a lock is held for minutes) and how often it is tried.
    static constexpr std::chrono::milliseconds kTryWait{200};
    static constexpr std::chrono::milliseconds kRetryWait{10};
    static constexpr int kRetryMs = 1000;

    enum class Outcome { Saved, Waiting, Failed };

    // pendingFile may be empty: then records still waiting at the end are lost with the program.
    explicit RetryingAppender(QString pendingFile, QObject* parent = nullptr);
    ~RetryingAppender() override;

    // Holds the records (after any still waiting) and tries them at once. Waiting: the records are
    // held and the timer tries again; Failed: at least one could not be written for good.
    Outcome submit(const std::vector<RecordWrite>& writes);
    bool waiting() const { return waiting_; }
    // The records waiting, oldest first.
    std::deque<RecordWrite> pending() const { return pending_.waitingWith(pendingFile_); }

    // The retry timer's handler: tries the held records again.
    void retryTimer();

signals:
    // The appender started or stopped waiting for a lock.
    void waitingChanged(bool waiting);
    // Records tried again after a wait could not be written for good.
    void failed();
    // The records' share became full or out of reach; they wait until it is back. Emitted once until
    // everything waiting has been saved.
    void unreachable();

private:
    Outcome tryNow(std::chrono::milliseconds wait);

    QString pendingFile_;
    PendingRecords pending_;
    bool waiting_ = false;
    bool unreachable_ = false;
    QTimer* timer_ = nullptr;
};

} // namespace mm
