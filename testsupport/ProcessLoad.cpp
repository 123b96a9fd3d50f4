/*
 * Measures how busy the process is while nothing is asked of it. It samples CPU time and the
 * context switches of every thread, then runs the event loop for a while and turns the differences
 * into CPU percent and wake-ups per second. bareWindowLoad gives the same figures for a plain
 * shown window.
 */
#include "ProcessLoad.h"

#include "common/WaitWithEvents.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <ctime>

namespace mm::bench {

ProcessLoad processLoad() {
    ProcessLoad load;
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    load.cpuSeconds = double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/self/task/%1/status").arg(task));
        if (!status.open(QIODevice::ReadOnly)) continue; // the thread has just ended
        // Both voluntary and involuntary switches count as wake-ups, summed over all threads alive
        // at the sample.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                load.wakeUps += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return load;
}

LoadRate idleLoad(int ms) {
    const ProcessLoad before = processLoad();
    QElapsedTimer wall;
    wall.start();
    waitWithEvents(ms);
    const ProcessLoad after = processLoad();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    // CPU as a percentage of wall time: 0.05 s over 1 s gives 5, and 300 switches in that second
    // give 300 per second.
    return {100 * (after.cpuSeconds - before.cpuSeconds) / seconds,
            double(after.wakeUps - before.wakeUps) / seconds};
}

LoadRate bareWindowLoad(int ms, bool fullScreen) {
    QWidget window;
    window.resize(800, 600);
    if (fullScreen)
        window.showFullScreen();
    else
        window.show();
    // The 200 ms before measuring keep showing and painting out of the figures.
    waitWithEvents(200); // shown and painted
    return idleLoad(ms);
}

double ratio(double a, double b) {
    // Gives 0 rather than dividing by zero or a negative base.
    return b > 0 ? a / b : 0;
}

} // namespace mm::bench
