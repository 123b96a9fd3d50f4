/*
 * Waits a given time. On the application's thread it runs a nested event loop, ending it on a
 * deadline timer, on a stop poll or when the application quits. Without an application, or off its
 * thread, it sleeps in short steps instead. Both paths check `stop` every 10 ms.
 */
#include "WaitWithEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace mm {

namespace {

constexpr int pollMs = 10;

bool sleepWatching(int ms, const std::function<bool()>& stop) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (stop && stop()) return false;
        // Each step sleeps at most pollMs and shorter for the last one: a 25 ms wait sleeps 10,
        // 10, then about 5.
        QThread::msleep(std::min<qint64>(pollMs, ms - clock.elapsed()));
    }
    return true;
}

} // namespace

bool waitWithEvents(int ms, const std::function<bool()>& stop) {
    if (stop && stop()) return false;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return sleepWatching(ms, stop);
    if (QCoreApplication::closingDown()) return false;
    // A zero or negative wait handles pending events once, then reports whether `stop` has fired.
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return !(stop && stop());
    }

    QEventLoop loop;
    bool ranOut = false;
    bool stopped = false;
    bool quitting = false;
    // The three flags record why the loop ended; only the deadline firing by itself counts as a
    // full wait.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        ranOut = true;
        loop.quit();
    });
    QTimer poll;
    if (stop) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (stop()) {
                stopped = true;
                loop.quit();
            }
        });
        poll.start(pollMs);
    }
    // Without this, a quit requested during the wait would leave the loop running until the
    // deadline.
    QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, [&] {
        quitting = true;
        loop.quit();
    });
    deadline.start(ms);
    // exec() returns at once when the application has been asked to quit already.
    loop.exec();
    return ranOut && !stopped && !quitting;
}

} // namespace mm
