#pragma once

// FIFOs put where the programs expect their files: a test makes them, runs the code under test and
// checks that it comes back instead of blocking on one.
#include <QFile>
#include <QString>
#include <QStringList>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace mmtest {

// Makes a FIFO at path (removing a file there first); false on failure.
inline bool makeFifo(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());
    return ::mkfifo(name.constData(), 0666) == 0;
}

// Runs job on a thread and waits up to limit for it. A job still running then is stuck on one of the
// FIFOs: it is freed by opening their other ends (so the test can end) and false is returned.
inline bool finishesDespiteFifos(const QStringList& fifos, const std::function<void()>& job,
                                 std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::future<void> running = std::async(std::launch::async, job);
    if (running.wait_for(limit) == std::future_status::ready) return true;
    while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        for (const QString& fifo : fifos) {
            // Opening both ends never blocks; a reader stuck in open or read sees a writer come and go.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
            if (fd < 0) continue;
            char drain[4096];
            while (::read(fd, drain, sizeof drain) > 0) {
            }
            ::close(fd);
        }
    return false;
}

} // namespace mmtest
