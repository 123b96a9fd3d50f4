// A new puzzle for a level: generation and blanking (target: median below 5 ms, 99th percentile below
// 50 ms). Each repetition makes one puzzle from its own seed.
#include "games/targetsum/Puzzle.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

double percentile99(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, size_t(double(s.size()) * 0.99))];
}

void BM_NewPuzzle(benchmark::State& state) {
    static quint32 seed = 0;
    const int level = int(state.range(0));
    for (auto _ : state) {
        const mm::RandomInt random = mm::seededRandom(++seed);
        targetsum::Puzzle puzzle = targetsum::makePuzzle(random);
        targetsum::hideForLevel(puzzle, level, random);
        benchmark::DoNotOptimize(puzzle);
    }
}

} // namespace

BENCHMARK(BM_NewPuzzle)
    ->DenseRange(1, 3)
    ->Iterations(1)
    ->Repetitions(2000)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", percentile99)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
