// A new puzzle through the form, for each level and language with the shipped word lists: the time from
// the level choice to the first drawn board (median and 99th percentile over 1000 seeds), made in
// slices between window events, and the longest slice the window waited for.
#include "games/numberword/TForm1.h"
#include "gameshell/GameMain.h"

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_FirstBoard(benchmark::State& state, const char* deliverable, const char* list, int level) {
    const mm::GameParams* params = mm::findGameParams(QString::fromLatin1(deliverable));
    mm::setUpGameApplication(*params);
    TForm1 form(*params);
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
    std::vector<double> ms;
    long failed = 0;
    quint32 seed = 1;
    for (auto _ : state) {
        form.setRandomSeed(seed++);
        const auto start = Clock::now();
        form.menu_op1Click(level);
        while (form.generating())
            QApplication::processEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!form.started()) ++failed;
        benchmark::DoNotOptimize(form.boardImage().constBits());
        QApplication::processEvents(); // the board is painted before the next choice
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["longest_slice_ms"] = form.longestSliceMs();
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
