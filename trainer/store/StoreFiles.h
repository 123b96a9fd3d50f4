#pragma once

#include "common/PendingRecords.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QFile;

namespace store {

// The result files of the data folder and the temporary names used while rewriting them.
inline const QString kUserFile = QStringLiteral("times_tables.stu");
inline const QString kSessionFile = QStringLiteral("times_tables.pro");
inline const QString kUserTemporary = QStringLiteral("tempstudents.tmp");
inline const QString kSessionTemporary = QStringLiteral("tempresults.tmp");
// The user file as it was before its last repair.
inline const QString kUserBackup = QStringLiteral("times_tables.stu.bak");
// The advisory lock of the data folder's files: appenders (the trainer and the outside games) hold it
// shared, rewrites and deletions hold it exclusive.
inline const QString kLockFile = QStringLiteral("times_tables.lock");

// Records per read of the user file and of the other result files.
inline constexpr int kUserBlock = 101;
inline constexpr int kResultBlock = 257;

// Reads a file of fixed-size records from its start in blocks of whole records. A trailing partial
// record is ignored; reading stops at the first short block. Only a regular file is read, never through
// a symbolic link, and only when it holds at most maxRecords records (a larger one is damaged: a real
// school never makes it, and reading it would take hours). Several blocks are fetched from the file at
// a time, which keeps large files fast.
class RecordReader {
public:
    RecordReader(int recordSize, int blockRecords, qint64 maxRecords);
    ~RecordReader();
    // False when the file is missing, not a regular file, cannot be opened or is too large (tooLarge).
    bool open(const QString& path);
    bool tooLarge() const { return tooLarge_; }
    // The file's size when it was opened.
    qint64 size() const { return size_; }
    // Reads the next block; returns its number of whole records, 0 at the end.
    int readBlock();
    const char* record(int index) const {
        return buffer_.constData() + block_ + qsizetype(index) * recordSize_;
    }
    // True when a read failed before the end of the file.
    bool failed() const { return failed_; }

private:
    int recordSize_;
    int blockRecords_;
    qint64 maxRecords_;
    bool tooLarge_ = false;
    bool done_ = false;
    bool failed_ = false;
    QByteArray buffer_;
    qsizetype block_ = 0; // start of the current block in the buffer
    qsizetype next_ = 0;  // start of the next block
    qsizetype filled_ = 0;
    qint64 size_ = 0;
    std::unique_ptr<QFile> file_;
};

// What became of reading a file: missing (or not a regular file), read, or not read for its size.
enum class FileRead { Missing, Read, TooLarge };

// Calls each(const char* record) for every whole record of a file of at most maxRecords records. A
// reader on another thread can be stopped between blocks by setting *stop; the records passed so far
// are then all the caller gets.
template <class Each>
FileRead forEachRecord(const QString& path, int recordSize, int blockRecords, qint64 maxRecords, Each&& each,
                       const std::atomic_bool* stop = nullptr) {
    RecordReader reader(recordSize, blockRecords, maxRecords);
    if (!reader.open(path)) return reader.tooLarge() ? FileRead::TooLarge : FileRead::Missing;
    while (const int n = reader.readBlock()) {
        if (stop && stop->load(std::memory_order_relaxed)) break;
        for (int i = 0; i < n; ++i)
            each(reader.record(i));
    }
    return FileRead::Read;
}

// forEachRecord over the records of one kind that can be real (Record::isReal), in a file of at most
// Record::kMaxRecords records; the others are skipped.
template <class Record, class Each>
FileRead forEachReal(const QString& path, int blockRecords, Each&& each,
                     const std::atomic_bool* stop = nullptr) {
    return forEachRecord(
        path, Record::kSize, blockRecords, Record::kMaxRecords,
        [&](const char* r) {
            if (Record::isReal(r)) each(r);
        },
        stop);
}

// One record for the file at path, appended under the shared lock of the file's folder (kLockFile).
mm::RecordWrite recordFor(const QString& path, const QByteArray& record);
// Appends it with mm::appendRecord: one write to the file opened for appending (created when missing),
// after restoring the record boundary of a file with a stray tail; a short write takes itself out
// again. Busy when another holder keeps the lock for the whole wait (mm::kLockWait).
mm::Appended appendRecord(const mm::RecordWrite& write);

// Rewrites target through the temporary file (both full paths), keeping the records for which keep()
// is true; the temporary file then replaces the target atomically. A partial record at the end is not
// kept. The caller holds the folder's lock exclusive. False, leaving the target as it was, when the
// target cannot be read, holds more than maxRecords records or the new file cannot be written.
bool ReplaceFile(const QString& target, const QString& temporary, int recordSize, int blockRecords,
                 qint64 maxRecords, const std::function<bool(const char* record)>& keep);

} // namespace store
