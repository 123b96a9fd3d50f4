#include "AtomicFile.h"

#include "common/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace store {

AtomicFile::AtomicFile(QString target, QString temporary)
    : target_(std::move(target)), temporary_(std::move(temporary)) {}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::open() {
    discard();
    failed_ = false;
    buffer_.clear();
    const QByteArray name = QFile::encodeName(temporary_);
    ::unlink(name.constData());
    fd_ = mm::openRegularFd(temporary_, O_WRONLY | O_CREAT | O_EXCL);
    return fd_ >= 0;
}

namespace {

// Bytes gathered before they go to the file: a rewrite writes one record at a time.
constexpr qsizetype kBufferBytes = 256 * 1024;

} // namespace

bool AtomicFile::write(const char* data, qsizetype size) {
    if (fd_ < 0 || failed_) return false;
    buffer_.append(data, size);
    return buffer_.size() < kBufferBytes || flush();
}

bool AtomicFile::flush() {
    const char* data = buffer_.constData();
    qsizetype size = buffer_.size();
    while (size > 0 && !failed_) {
        const ssize_t n = ::write(fd_, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        failed_ = n <= 0;
        data += qMax<ssize_t>(n, 0);
        size -= qMax<ssize_t>(n, 0);
    }
    buffer_.clear();
    return !failed_;
}

bool AtomicFile::commit() {
    if (fd_ < 0 || failed_ || !flush() || ::fsync(fd_) != 0) {
        discard();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 ||
        ::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0) {
        ::unlink(QFile::encodeName(temporary_).constData());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void AtomicFile::discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(QFile::encodeName(temporary_).constData());
}

bool WriteFileAtomically(const QString& path, const QString& temporary, const QByteArray& bytes) {
    AtomicFile file(path, temporary);
    return file.open() && file.write(bytes) && file.commit();
}

} // namespace store
