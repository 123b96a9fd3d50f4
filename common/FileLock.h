#pragma once

#include <QString>
#include <chrono>

namespace mm {

// How long a lock is waited for before the caller hears that someone else holds it. Any account of the
// group can hold the data folder's lock as long as it likes, so no wait is without end; a window that
// waits stays frozen no longer than this.
inline constexpr std::chrono::milliseconds kLockWait{2000};

// An advisory lock (flock(2)) on a file, held until unlock() or destruction. Processes that append to
// a shared file hold it shared; one that rewrites, repairs or deletes the file holds it exclusive, so
// no append is in flight meanwhile. Locks of two descriptors conflict also within one process.
class FileLock {
public:
    enum Mode { Shared, Exclusive };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens the lock file at path (a regular file, created when missing, never through a symbolic
    // link) and waits up to `wait` until the lock is granted. A lock file replaced while waiting is
    // opened again, so the lock always belongs to the file the path names. False when the file cannot
    // be opened or the wait ran out (then busy() is true).
    bool lock(const QString& path, Mode mode, std::chrono::milliseconds wait = kLockWait);
    // Locks a descriptor the caller keeps open (a data file that is its own lock), waiting up to
    // `wait`; false on failure or when the wait ran out (busy()).
    bool lockDescriptor(int fd, Mode mode, std::chrono::milliseconds wait = kLockWait);
    // Changes the mode of the held lock; the change is not atomic: other processes may take and drop
    // the lock in between, so state read under the old mode must be read again. A change that fails
    // leaves no lock held (flock(2) drops the old one first); busy() tells whether the wait ran out.
    bool change(Mode mode, std::chrono::milliseconds wait = kLockWait);
    void unlock();

    bool held() const { return fd_ >= 0; }
    // True when the last lock, lockDescriptor or change failed because another holder kept the lock
    // for the whole wait.
    bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool ownsFd_ = false;
    bool busy_ = false;
};

} // namespace mm
