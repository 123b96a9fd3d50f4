#include "FileLock.h"

#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace mm {
namespace {

using Clock = std::chrono::steady_clock;

// How often a held lock is tried again while waiting: soon at first, since most holders let go within
// milliseconds, and at most this often.
constexpr std::chrono::microseconds kFirstRetry{500};
constexpr std::chrono::microseconds kRetryEvery{8000};

enum class Flock { Granted, Busy, Failed };

// flock(2) without blocking, tried again until the wait runs out.
Flock flockWithin(int fd, FileLock::Mode mode, std::chrono::milliseconds wait) {
    const int op = (mode == FileLock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    const Clock::time_point end = Clock::now() + wait;
    std::chrono::microseconds pause = kFirstRetry;
    for (;;) {
        if (::flock(fd, op) == 0) return Flock::Granted;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return Flock::Failed;
        const Clock::time_point now = Clock::now();
        if (now >= end) return Flock::Busy;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, end - now));
        pause = std::min(pause * 2, kRetryEvery);
    }
}

} // namespace

FileLock::~FileLock() {
    unlock();
}

bool FileLock::lock(const QString& path, Mode mode, std::chrono::milliseconds wait) {
    unlock();
    const Clock::time_point end = Clock::now() + wait;
    // A lock file that someone else replaces at every try would keep us here; a few rounds suffice.
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd = openRegularFd(path, O_RDWR | O_CREAT);
        // flock needs no write access: a lock file of another account that we may only read serves.
        if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = openRegularFd(path, O_RDONLY);
        if (fd < 0) return false;
        const Flock got =
            flockWithin(fd, mode,
                        std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::max<Clock::duration>(Clock::duration::zero(), end - Clock::now())));
        if (got != Flock::Granted) {
            ::close(fd);
            busy_ = got == Flock::Busy;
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

bool FileLock::lockDescriptor(int fd, Mode mode, std::chrono::milliseconds wait) {
    unlock();
    const Flock got = flockWithin(fd, mode, wait);
    busy_ = got == Flock::Busy;
    if (got != Flock::Granted) return false;
    fd_ = fd;
    ownsFd_ = false;
    return true;
}

bool FileLock::change(Mode mode, std::chrono::milliseconds wait) {
    if (!held()) return false;
    const Flock got = flockWithin(fd_, mode, wait);
    if (got == Flock::Granted) return true;
    unlock();
    busy_ = got == Flock::Busy;
    return false;
}

void FileLock::unlock() {
    busy_ = false;
    if (fd_ < 0) return;
    if (ownsFd_)
        ::close(fd_); // closing drops the lock
    else
        ::flock(fd_, LOCK_UN);
    fd_ = -1;
}

} // namespace mm
