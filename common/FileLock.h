#pragma once

#include <QString>

namespace mm {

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
    // link) and waits until the lock is granted. A lock file replaced while waiting is opened again,
    // so the lock always belongs to the file the path names. False when the file cannot be opened.
    bool lock(const QString& path, Mode mode);
    // Locks a descriptor the caller keeps open (a data file that is its own lock); false on failure.
    bool lockDescriptor(int fd, Mode mode);
    // Changes the mode of the held lock; the change is not atomic: other processes may take and drop
    // the lock in between, so state read under the old mode must be read again.
    bool change(Mode mode);
    void unlock();

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    bool ownsFd_ = false;
};

} // namespace mm
