#include "FileLock.h"

#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mm {
namespace {

bool flockWaiting(int fd, FileLock::Mode mode) {
    const int op = mode == FileLock::Shared ? LOCK_SH : LOCK_EX;
    int rc;
    do {
        rc = ::flock(fd, op);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

} // namespace

FileLock::~FileLock() {
    unlock();
}

bool FileLock::lock(const QString& path, Mode mode) {
    unlock();
    // A lock file that someone else replaces at every try would keep us here; a few rounds suffice.
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd = openRegularFd(path, O_RDWR | O_CREAT);
        // flock needs no write access: a lock file of another account that we may only read serves.
        if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = openRegularFd(path, O_RDONLY);
        if (fd < 0) return false;
        if (!flockWaiting(fd, mode)) {
            ::close(fd);
            return false;
        }
        if (isFileAt(fd, path)) {
            fd_ = fd;
            ownsFd_ = true;
            return true;
        }
        ::close(fd);
    }
    return false;
}

bool FileLock::lockDescriptor(int fd, Mode mode) {
    unlock();
    if (!flockWaiting(fd, mode)) return false;
    fd_ = fd;
    ownsFd_ = false;
    return true;
}

bool FileLock::change(Mode mode) {
    return held() && flockWaiting(fd_, mode);
}

void FileLock::unlock() {
    if (fd_ < 0) return;
    if (ownsFd_)
        ::close(fd_); // closing drops the lock
    else
        ::flock(fd_, LOCK_UN);
    fd_ = -1;
}

} // namespace mm
