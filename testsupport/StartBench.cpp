/*
 * Measures the CPU a fresh process spends up to its first frame by starting this benchmark program
 * again with an environment variable naming a role. A started process sees the role, does its
 * work, prints the figure after a marker on standard output and ends at once. The parent reads
 * that line back. Each iteration starts one bare process and one program process, and the medians
 * over all iterations become the counters.
 */
#include "StartBench.h"

#include "ProcessLoad.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mm::bench {

namespace {

constexpr char kRole[] = "MM_FIRST_FRAME_OF";
constexpr char kMarker[] = "first-frame-cpu-ms ";

// In a started process: what the process has spent up to the first frame, then the end of it.
[[noreturn]] void reportAndEnd() {
    // Seconds times 1000 give milliseconds with three decimals: 0.0425 s prints the marker
    // followed by 42.500.
    std::printf("%s%.3f\n", kMarker, 1000 * processLoad().cpuSeconds);
    // _Exit runs no destructors or exit handlers and need not flush stdio, so the line is flushed
    // first or the parent could find no figure.
    std::fflush(stdout);
    std::_Exit(0);
}

// Starts this benchmark program again as `role` and returns its figure; negative when it gave none.
double firstFrameCpuMs(const std::string& name, const char* role) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The role travels in the environment, and the started process reads it at the top of
    // measureStartToFirstFrame.
    env.insert(QString::fromLatin1(kRole), QString::fromLatin1(role));
    process.setProcessEnvironment(env);
    // Standard error goes straight to the parent's, so only standard output is captured and
    // searched for the marker.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--benchmark_filter=^%1/").arg(QString::fromStdString(name))});
    // Waits up to 60 s; a process still running then is killed and counts as giving no figure.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith(kMarker)) return line.mid(int(sizeof kMarker) - 1).toDouble();
    return -1;
}

// Takes a copy so sorting leaves the caller's vector alone; v must not be empty. An even count
// gives the upper middle: {3, 1, 4, 2} sorts to 1 2 3 4 and yields 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

void showFirstFrame(QWidget& window) {
    window.show();
    // grab paints the widget into a pixmap, forcing the first frame to be drawn; DoNotOptimize
    // keeps that work from being dropped.
    benchmark::DoNotOptimize(window.grab());
}

void measureStartToFirstFrame(benchmark::State& state, const std::string& name,
                              const std::function<void()>& start) {
    // In a started process one of the branches below runs and reportAndEnd never returns, so the
    // loop only runs in the parent.
    const QByteArray role = qgetenv(kRole);
    if (role == "bare") {
        QWidget window;
        window.resize(800, 600);
        showFirstFrame(window);
        reportAndEnd();
    }
    if (role == "program") {
        start();
        reportAndEnd();
    }
    std::vector<double> program, bare;
    for (auto _ : state) {
        bare.push_back(firstFrameCpuMs(name, "bare"));
        program.push_back(firstFrameCpuMs(name, "program"));
        // The first process without a figure ends the run, and no counters are set.
        if (bare.back() < 0 || program.back() < 0) {
            state.SkipWithError("a started process gave no figure");
            return;
        }
    }
    state.counters["cpu_ms"] = median(program);
    state.counters["bare_cpu_ms"] = median(bare);
    // ratio gives 0 when the bare median is 0.
    state.counters["x_bare"] = ratio(median(program), median(bare));
}

} // namespace mm::bench
