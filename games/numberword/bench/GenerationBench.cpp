// A new puzzle per seed from the shipped word lists, for each level and language: the time from the
// level choice to a puzzle ready to draw (median and 99th percentile over 1000 seeds), the success
// rates of a grid try and of a set of given letters, and the longest single generation step (the
// slice a caller on the user-interface thread cannot split).
#include "Measure.h"
#include "games/numberword/NumberwordGame.h"
#include "games/numberword/PuzzleGenerator.h"

#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <vector>

using namespace numberword;
using numberword::bench::cpuMs;
using numberword::bench::percentile;

namespace {

// Each word-list file is read once per process and kept in a static map keyed by its name, so the
// three levels sharing a file do not pay for loading it inside their timings. A missing file is
// stored too, with status Missing, and every later lookup returns that same entry.
const WordList& list(const char* file) {
    static std::map<std::string, WordList> lists;
    auto it = lists.find(file);
    if (it == lists.end())
        it = lists.emplace(file, LoadWordList(QStringLiteral(MM_PROGRAMS_DIR "/") + file)).first;
    return it->second;
}

// Each iteration builds a fresh generator from seed 1, 2, 3 and so on, so every run of a benchmark
// meets the same 1000 puzzles and runs can be compared.
void BM_NewPuzzle(benchmark::State& state, const char* file, int level) {
    const WordList& words = list(file);
    if (words.status() != WordList::Status::Ready) {
        state.SkipWithError("the shipped word list is missing; build the target wordlists");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms, cpu;
    double longestStep = 0, longestStepCpu = 0;
    long gridTries = 0, grids = 0, givenSets = 0, done = 0, failed = 0, passLimit = 0;
    quint32 seed = 1;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double startCpu = cpuMs();
        PuzzleGenerator generator(words, level, mm::seededRandom(seed++));
        // Steps are timed one by one because the longest step is the slice a caller on the
        // user-interface thread cannot split. The loop ends on the first state other than Running,
        // which is Done or a failure.
        for (;;) {
            const auto before = Clock::now();
            const double beforeCpu = cpuMs();
            const auto s = generator.step();
            longestStepCpu = std::max(longestStepCpu, cpuMs() - beforeCpu);
            longestStep = std::max(longestStep,
                                   std::chrono::duration<double, std::milli>(Clock::now() - before).count());
            if (s != PuzzleGenerator::State::Running) break;
        }
        // A game is started from the finished puzzle inside the timed span, so the figure reaches
        // a puzzle ready to draw. DoNotOptimize on a cross sum keeps the result of that start in
        // use.
        NumberwordGame game;
        if (generator.state() == PuzzleGenerator::State::Done) {
            game.start(generator.puzzle(), *findLevel(level));
            ++done;
        } else {
            ++failed;
        }
        benchmark::DoNotOptimize(game.currentSum(1));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpu.push_back(cpuMs() - startCpu);
        // The statistics are read after the time is taken, so reading them is not counted. grids
        // grows by one per puzzle, so it equals the number of iterations.
        const GenerationStats& st = generator.stats();
        gridTries += st.gridAttempts;
        ++grids;
        givenSets += st.givenAttempts;
        passLimit += st.acceptance == Acceptance::PassLimit ? 1 : 0;
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["cpu_median_ms"] = percentile(cpu, 0.5);
    state.counters["cpu_p99_ms"] = percentile(cpu, 0.99);
    state.counters["longest_step_ms"] = longestStep;
    state.counters["longest_step_cpu_ms"] = longestStepCpu;
    // Puzzles per grid try: 1000 puzzles over 4000 grid tries gives 25 %.
    state.counters["grid_try_success_pct"] = 100.0 * double(grids) / double(gridTries);
    // Only puzzles that reached Done count here, while failed ones still add their sets of given
    // letters to the divisor.
    state.counters["givens_success_pct"] = 100.0 * double(done) / double(givenSets);
    state.counters["accepted_at_pass_limit"] = double(passLimit);
    state.counters["failed"] = double(failed);
}

} // namespace

BENCHMARK_CAPTURE(BM_NewPuzzle, english_easy, "numberword-en/words_e.txt", 36)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NewPuzzle, english_medium, "numberword-en/words_e.txt", 34)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NewPuzzle, english_hard, "numberword-en/words_e.txt", 32)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NewPuzzle, afrikaans_easy, "numberword-af/words_a.txt", 36)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NewPuzzle, afrikaans_medium, "numberword-af/words_a.txt", 34)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NewPuzzle, afrikaans_hard, "numberword-af/words_a.txt", 32)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
