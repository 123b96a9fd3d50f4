/*
 * Implements the block reader and the write helpers of the result files. RecordReader fills a
 * buffer of several whole blocks from the file and hands them out one block at a time, and
 * ReplaceFile drives it block by block. recordFor pairs a record with its file and that folder's
 * lock file, and appendRecord passes these on to mm::appendRecord.
 */
#include "StoreFiles.h"

#include "AtomicFile.h"
#include "common/RecordAppend.h"
#include "common/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace store {
namespace {

// Bytes fetched from a file at a time, in whole blocks.
constexpr qsizetype kReadAhead = 256 * 1024;

} // namespace

RecordReader::RecordReader(int recordSize, int blockRecords, qint64 maxRecords)
    : recordSize_(recordSize), blockRecords_(blockRecords), maxRecords_(maxRecords) {}

RecordReader::~RecordReader() = default;

bool RecordReader::open(const QString& path) {
    file_ = mm::openRegularFile(path, QIODevice::ReadOnly | QIODevice::Unbuffered);
    done_ = !file_;
    failed_ = false;
    block_ = next_ = filled_ = 0;
    size_ = file_ ? file_->size() : 0;
    // Only whole records count: with 20-byte records a 2010-byte file counts as 100 records, so a
    // trailing partial record never makes a file too large.
    tooLarge_ = size_ / recordSize_ > maxRecords_;
    if (tooLarge_) {
        file_.reset();
        done_ = true;
    }
    if (file_) {
        const qsizetype blockBytes = qsizetype(recordSize_) * blockRecords_;
        // The buffer holds as many whole blocks as fit in kReadAhead, and at least one. For
        // example, 20-byte records in blocks of 257 give 5140-byte blocks, so the buffer holds 51
        // blocks, or 262140 bytes.
        buffer_.resize(blockBytes * qMax<qsizetype>(1, kReadAhead / blockBytes));
    }
    return bool(file_);
}

int RecordReader::readBlock() {
    if (next_ == filled_) {
        if (done_) return 0;
        filled_ = 0;
        // A read may return fewer bytes than asked, so this loops until the buffer is full, the
        // file ends or a read fails.
        while (filled_ < buffer_.size()) {
            const qint64 n = file_->read(buffer_.data() + filled_, buffer_.size() - filled_);
            if (n < 0) failed_ = true;
            if (n <= 0) break;
            filled_ += n;
        }
        if (filled_ < buffer_.size()) done_ = true;
        next_ = 0;
    }
    const qsizetype blockBytes = qsizetype(recordSize_) * blockRecords_;
    const qsizetype size = qMin(blockBytes, filled_ - next_);
    block_ = next_;
    next_ += size;
    if (size < blockBytes) { // a short block ends the file
        done_ = true;
        next_ = filled_;
    }
    return int(size / recordSize_);
}

mm::RecordWrite recordFor(const QString& path, const QByteArray& record) {
    return {path, record, QFileInfo(path).path() + QLatin1Char('/') + kLockFile};
}

mm::Appended appendRecord(const mm::RecordWrite& write) {
    return mm::appendRecord(write.path, write.record, write.lockPath, write.links);
}

bool ReplaceFile(const QString& target, const QString& temporary, int recordSize, int blockRecords,
                 qint64 maxRecords, const std::function<bool(const char* record)>& keep) {
    RecordReader reader(recordSize, blockRecords, maxRecords);
    if (!reader.open(target)) return false;
    AtomicFile out(target, temporary);
    if (!out.open()) return false;
    while (const int n = reader.readBlock())
        for (int i = 0; i < n; ++i)
            if (keep(reader.record(i)) && !out.write(reader.record(i), recordSize)) return false;
    // The new file is not committed after a read error.
    return !reader.failed() && out.commit();
}

} // namespace store
