/*
 * Writes a replacement file under a temporary name in the target's folder and renames it over the
 * target only once every byte has reached the disk. open() opens the folder once and creates the
 * temporary file relative to that folder with O_EXCL. write() collects bytes in a buffer that goes
 * to the file once it holds 256 KiB. commit() flushes the buffer, syncs the file, closes it,
 * renames it inside the same folder and syncs the folder. Any failure, or dropping the writer
 * unopened or uncommitted, unlinks the temporary file.
 */
#include "AtomicFile.h"

#include "common/Folders.h"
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
    if (folder_ >= 0) ::close(folder_);
}

// Calling open() again discards the earlier temporary file and resets the failure flag and buffer,
// but keeps the folder descriptor from the first call.
bool AtomicFile::open() {
    discard();
    failed_ = false;
    buffer_.clear();
    // Both names are taken in the folder opened here, so a link put in the folder's place meanwhile
    // changes nothing.
    if (folder_ < 0) folder_ = mm::openRealFolder(QFileInfo(target_).absolutePath(), O_RDONLY);
    if (folder_ < 0) return false;
    ::unlinkat(folder_, temporaryName().constData(), 0);
    fd_ = mm::openRegularFdAt(folder_, QFileInfo(temporary_).fileName(), O_WRONLY | O_CREAT | O_EXCL);
    if (fd_ >= 0) mm::shareWithGroup(fd_, temporary_);
    return fd_ >= 0;
}

QByteArray AtomicFile::temporaryName() const {
    return QFile::encodeName(QFileInfo(temporary_).fileName());
}

namespace {

// Bytes gathered before they go to the file: a rewrite writes one record at a time.
constexpr qsizetype kBufferBytes = 256 * 1024;

} // namespace

bool AtomicFile::write(const char* data, qsizetype size) {
    if (fd_ < 0 || failed_) return false;
    buffer_.append(data, size);
    // For example, 56-byte records stay in memory until the buffer reaches 262,144 bytes; only
    // then does flush() run, and its result becomes the return value.
    return buffer_.size() < kBufferBytes || flush();
}

bool AtomicFile::flush() {
    const char* data = buffer_.constData();
    qsizetype size = buffer_.size();
    // A short write advances past the bytes written, EINTR retries, and 0 or -1 sets failed_,
    // after which every later write() and commit() returns false.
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
    // fd_ is reset before close, so the descriptor is not closed a second time; a failed close or
    // rename removes the temporary file here instead.
    fd_ = -1;
    if (::close(fd) != 0 || ::renameat(folder_, temporaryName().constData(), folder_,
                                       QFile::encodeName(QFileInfo(target_).fileName()).constData()) != 0) {
        ::unlinkat(folder_, temporaryName().constData(), 0);
        return false;
    }
    ::fsync(folder_); // make the rename itself durable
    return true;
}

void AtomicFile::discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlinkat(folder_, temporaryName().constData(), 0);
}

bool writeFileAtomically(const QString& path, const QString& temporary, const QByteArray& bytes) {
    AtomicFile file(path, temporary);
    return file.open() && file.write(bytes) && file.commit();
}

} // namespace store
