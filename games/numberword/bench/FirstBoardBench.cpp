// A new puzzle through the form, for each level and language with the shipped word lists: the time from
// the level choice to the first drawn board (median and 99th percentile over 1000 seeds), made in
// slices between window events, and the longest slice the window waited for. The machine the
// benchmark runs on is shared, so the thread's CPU time is given beside the wall time: the wall time
// also counts the time other programs took the cores.
#include "Measure.h"
#include "games/numberword/GameIdentity.h"
#include "games/numberword/GameWindow.h"
#include "gameshell/GameMain.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using numberword::bench::cpuMs;
using numberword::bench::percentile;

void BM_FirstBoard(benchmark::State& state, const char* deliverable, const char* list, int level) {
    const mm::GameParams* params =
        mm::findGameParams(numberword::identities(), QString::fromLatin1(deliverable));
    mm::setUpGameApplication(*params);
    numberword::GameWindow form(*params);
    form.setDisplayInfoSource([] { return mm::DisplayInfo{}; });
    form.setWarningPresenter([](const QString&) {});
    form.LoadWordList(QStringLiteral(MM_PROGRAMS_DIR "/") + QLatin1StringView(list));
    if (form.wordList().status() != numberword::WordList::Status::Ready) {
        state.SkipWithError("the shipped word list is missing; build the target wordlists");
        return;
    }
    form.show();
    form.FormActivate();
    QApplication::processEvents();

    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<double> ms, cpu, sliceMs, sliceCpu;
    long failed = 0;
    quint32 seed = 1;
    for (auto _ : state) {
        form.setRandomSeed(seed++);
        const auto start = Clock::now();
        const double startCpu = cpuMs();
        form.menu_op1Click(level);
        // The slices as slicetimer runs them, each timed, with the window's events between them.
        form.sliceTimer()->stop();
        while (form.generating()) {
            const auto sliceStart = Clock::now();
            const double sliceStartCpu = cpuMs();
            form.slicetimerTimer();
            sliceMs.push_back(since(sliceStart));
            sliceCpu.push_back(cpuMs() - sliceStartCpu);
            QApplication::processEvents();
        }
        ms.push_back(since(start));
        cpu.push_back(cpuMs() - startCpu);
        if (!form.started()) ++failed;
        benchmark::DoNotOptimize(form.boardImage().constBits());
        QApplication::processEvents(); // the board is painted before the next choice
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["cpu_median_ms"] = percentile(cpu, 0.5);
    state.counters["cpu_p99_ms"] = percentile(cpu, 0.99);
    state.counters["slices_per_puzzle"] = double(sliceMs.size()) / double(ms.size());
    state.counters["slice_p99_ms"] = percentile(sliceMs, 0.99);
    state.counters["longest_slice_ms"] = percentile(sliceMs, 1.0);
    state.counters["longest_slice_cpu_ms"] = percentile(sliceCpu, 1.0);
    state.counters["failed"] = double(failed);
}

} // namespace

BENCHMARK_CAPTURE(BM_FirstBoard, english_easy, "numberword-en", "numberword-en/words_e.txt", 36)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstBoard, english_medium, "numberword-en", "numberword-en/words_e.txt", 34)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstBoard, english_hard, "numberword-en", "numberword-en/words_e.txt", 32)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstBoard, afrikaans_easy, "numberword-af", "numberword-af/words_a.txt", 36)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstBoard, afrikaans_medium, "numberword-af", "numberword-af/words_a.txt", 34)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstBoard, afrikaans_hard, "numberword-af", "numberword-af/words_a.txt", 32)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
