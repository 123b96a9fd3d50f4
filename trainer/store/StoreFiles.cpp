#include "StoreFiles.h"

#include "AtomicFile.h"
#include "Folders.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace store {

RecordReader::RecordReader(int recordSize, int blockRecords)
    : recordSize_(recordSize), blockRecords_(blockRecords) {}

RecordReader::~RecordReader() = default;

bool RecordReader::open(const QString& path) {
    file_ = mm::openNoFollow(path, QIODevice::ReadOnly | QIODevice::Unbuffered);
    done_ = !file_;
    if (file_) buffer_.resize(qsizetype(recordSize_) * blockRecords_);
    return bool(file_);
}

int RecordReader::readBlock() {
    if (done_) return 0;
    const qsizetype want = buffer_.size();
    qsizetype got = 0;
    while (got < want) {
        const qint64 n = file_->read(buffer_.data() + got, want - got);
        if (n < 0) failed_ = true;
        if (n <= 0) break;
        got += n;
    }
    if (got < want) done_ = true;
    return int(got / recordSize_);
}

bool AppendRecord(const QString& path, const QByteArray& record) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ssize_t n;
    do {
        n = ::write(fd, record.constData(), size_t(record.size()));
    } while (n < 0 && errno == EINTR);
    const bool closed = ::close(fd) == 0;
    return n == record.size() && closed;
}

bool ReplaceFile(const QString& target, const QString& temporary, int recordSize, int blockRecords,
                 const std::function<bool(const char* record)>& keep) {
    RecordReader reader(recordSize, blockRecords);
    if (!reader.open(target)) return false;
    AtomicFile out(target, temporary);
    if (!out.open()) return false;
    while (const int n = reader.readBlock())
        for (int i = 0; i < n; ++i)
            if (keep(reader.record(i)) && !out.write(reader.record(i), recordSize)) return false;
    return !reader.failed() && out.commit();
}

} // namespace store
