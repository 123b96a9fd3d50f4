#pragma once

#include "RecordAppend.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <deque>

namespace mm {

// One record to append to a shared record file (appendRecord's arguments).
struct RecordWrite {
    QString path;
    QByteArray record;
    QString lockPath;
    Links links = Links::NoFollow;
    // Where in the file a copy of the record can first lie: the file's size when the record was first
    // kept in a pending file (it was not appended before that); -1 until then.
    qint64 notBefore = -1;
};

// Records a program has made and not yet appended, kept in the order they were made: while another
// holder keeps a lock they wait, never dropped. Records that wait are kept in a per-user pending file
// as soon as they wait, so a program that is killed loses none; the next try of any program of the
// account that shares the file (or its next start) appends them.
class PendingRecords {
public:
    // A pending file larger than this is not one of ours: a child's longest run of unsaved work (a
    // day of worksheets, about 2,500 records of at most 100 bytes with their paths) is far below it.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    // How far into a record file a pending record is looked for: several years of a school's sessions.
    static constexpr qint64 kMaxLookBack = 16 * 1024 * 1024;

    void add(RecordWrite write) { records_.push_back(std::move(write)); }
    bool empty() const { return records_.empty(); }
    const std::deque<RecordWrite>& records() const { return records_; }
    size_t size() const { return records_.size(); }

    // Appends the records in order, each waiting up to `wait` for its lock, and stops at the first
    // whose lock is busy or whose share is full or out of reach (it stays, with those after it). A
    // record that fails for good (no access, not a file) is dropped and counted. True when nothing is
    // left waiting.
    bool flush(std::chrono::milliseconds wait);
    // As flush, for the records of the pending file followed by these, under the file's own lock (so
    // the account's programs sharing it neither lose nor repeat a record). A record of the pending file
    // already in its file (appended by a program killed before it could rewrite the pending file) is
    // not appended again: it is looked for from its notBefore, up to kMaxLookBack bytes on. What is left
    // waiting is written back to the file and this list emptied; nothing left removes the file. When the file
    // cannot be locked or written, the records stay in this list. A file that is too large or damaged
    // adds nothing and is left in place for a person to see. True when nothing is left waiting.
    bool flushThrough(const QString& file, std::chrono::milliseconds wait);
    // The records of the pending file followed by these: all that wait, oldest first.
    std::deque<RecordWrite> waitingWith(const QString& file) const;
    // The number of records dropped by failures since the last call.
    int takeFailures();
    // Whether the last flush stopped at a share that was full or out of reach (not at a busy lock).
    bool unreachable() const { return unreachable_; }

    // Adds these records after those of the pending file (replacing the file atomically) and empties
    // this list. False, keeping the list, when it cannot be written.
    bool saveTo(const QString& file);

private:
    std::deque<RecordWrite> records_;
    int failures_ = 0;
    bool unreachable_ = false;
};

// The pending file of the program for the current account, in its private data folder
// ($XDG_DATA_HOME/multiply-meadow, 0700); empty when that folder cannot be made.
QString pendingRecordsFile(const QString& program);

} // namespace mm
