#include "RecordAppend.h"

#include "FileLock.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mm {
namespace {

// The data file's descriptor; declared before the lock so that the lock is dropped before it closes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    bool close() {
        const int rc = ::close(fd);
        fd = -1;
        return rc == 0;
    }
};

qint64 writeOnce(int fd, QByteArrayView bytes) {
    ssize_t n;
    do {
        n = ::write(fd, bytes.data(), size_t(bytes.size()));
    } while (n < 0 && errno == EINTR);
    return n;
}

// Errors of a share that is full or out of reach for now: the append may succeed later.
bool passing(int error) {
    switch (error) {
    case EIO:
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case ESTALE:
    case ETIMEDOUT:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return true;
    default:
        return false;
    }
}

// What the last failing call's errno makes of an append that did not go in.
Appended failure() {
    return {passing(errno) ? Appended::Unreachable : Appended::Failed};
}

qint64 fileSize(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// Takes out the n bytes that a short write of ours left at start, moving any later bytes down.
// Called under the exclusive lock, so no appender of ours is writing meanwhile.
void removeOwnBytes(int fd, qint64 start, qint64 n) {
    const qint64 end = fileSize(fd);
    if (start < 0 || end < start + n) return;
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_APPEND); // with O_APPEND, pwrite(2) would write at the end
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 from = start + n;
    qint64 to = start;
    bool moved = true;
    while (moved && from < end) {
        const ssize_t got = ::pread(fd, buffer.data(), size_t(qMin<qint64>(buffer.size(), end - from)), from);
        moved = got > 0 && ::pwrite(fd, buffer.constData(), size_t(got), to) == got;
        from += got;
        to += got;
    }
    if (moved) (void)::ftruncate(fd, end - n);
    ::fcntl(fd, F_SETFL, flags);
}

// What a write that put n of its bytes in makes of the append (n < 0: none, and errno says why). A write
// cut short ran out of room; the next write would have said so.
Appended notWritten(qint64 n) {
    return n < 0 ? failure() : Appended{Appended::Unreachable};
}

// Writes bytes at the end; a partial write is taken out again (the exclusive lock must be held).
Appended appendWhole(int fd, QByteArrayView bytes) {
    const qint64 n = writeOnce(fd, bytes);
    if (n == bytes.size()) return {Appended::Written};
    const Appended why = notWritten(n);
    if (n > 0) removeOwnBytes(fd, ::lseek(fd, 0, SEEK_CUR) - n, n);
    return why;
}

// Takes the lock exclusive. The change lets other processes in between, so a rewrite may have replaced
// the file meanwhile: then the current file is opened (and locked, when it is its own lock) and
// *replaced is set. False when that fails.
bool lockExclusive(FileLock& lock, Descriptor& data, const QString& path, Links links, bool lockFile,
                   std::chrono::milliseconds wait, bool* replaced) {
    if (!lock.change(FileLock::Exclusive, wait)) return false;
    *replaced = !isFileAt(data.fd, path, links);
    if (!*replaced) return true;
    if (!lockFile) lock.unlock();
    ::close(data.fd);
    data.fd = openRegularFd(path, O_RDWR | O_APPEND | O_CREAT, links);
    return data.fd >= 0 && (lockFile || lock.lockDescriptor(data.fd, FileLock::Exclusive, wait));
}

} // namespace

Appended appendRecord(const QString& path, QByteArrayView record, const QString& lockPath, Links links,
                      std::chrono::milliseconds wait) {
    const Appended written{Appended::Written};
    const qint64 size = record.size();
    if (size <= 0) return {Appended::Failed};
    Descriptor data;
    FileLock lock;
    // The lock file is locked before the data file is opened: a rewrite that replaced the data file
    // meanwhile has finished, and the file opened is the current one.
    const bool lockFile = !lockPath.isEmpty() && lock.lock(lockPath, FileLock::Shared, wait);
    // Nothing is written while another holder keeps the lock: that is no failure, only "not yet".
    const auto notNow = [&lock] { return lock.busy() ? Appended{Appended::Busy} : failure(); };
    if (lock.busy()) return notNow();
    data.fd = openRegularFd(path, O_RDWR | O_APPEND | O_CREAT, links);
    if (data.fd < 0) return failure();
    if (!lockFile && !lock.lockDescriptor(data.fd, FileLock::Shared, wait)) return notNow();

    // Usually the file ends on a record boundary and one write appends the record. The length can
    // also seem torn while another appender's write is half done, which the exclusive lock waits out.
    const qint64 before = fileSize(data.fd);
    if (before < 0) return failure();
    bool replaced = false;
    if (before % size == 0) {
        const qint64 n = writeOnce(data.fd, record);
        if (n == size) {
            lock.unlock();
            return data.close() ? written : failure();
        }
        const Appended cut = notWritten(n);
        // A replaced file was rewritten from whole records, without our part of one.
        const qint64 end = ::lseek(data.fd, 0, SEEK_CUR);
        if (n > 0 && lockExclusive(lock, data, path, links, lockFile, wait, &replaced) && !replaced)
            removeOwnBytes(data.fd, end - n, n);
        return cut;
    }

    // A stray tail: restore the record boundary while no appender of ours is writing.
    if (!lockExclusive(lock, data, path, links, lockFile, wait, &replaced)) return notNow();
    const qint64 now = fileSize(data.fd);
    if (now < 0) return failure();
    if (now % size != 0)
        if (const Appended filled = appendWhole(data.fd, QByteArray(size - now % size, kFillerByte)); !filled)
            return filled;
    if (const Appended appended = appendWhole(data.fd, record); !appended) return appended;
    lock.unlock();
    return data.close() ? written : failure();
}

} // namespace mm
