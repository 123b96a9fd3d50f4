// A tile set accepted for a level (target: median below 10 ms, 99th percentile below 50 ms), decided by
// the fast count and, side by side from the same seeds, by the count over all 9! orders. Each
// repetition makes one set from its own seed.
#include "games/tilematch/Tiles.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

double percentile99(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, size_t(double(s.size()) * 0.99))];
}

double maximum(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

void generate(benchmark::State& state, tilematch::Counting counting) {
    const int maxValue = tilematch::findLevel(int(state.range(0)))->maxValue;
    static quint32 seeds[2][4] = {};
    quint32& seed = seeds[counting == tilematch::Counting::AllOrders][state.range(0)];
    for (auto _ : state) {
        const tilematch::TileSet tiles =
            tilematch::generateTiles(maxValue, mm::seededRandom(++seed), counting);
        benchmark::DoNotOptimize(tiles);
    }
}

void BM_TileSetBacktracking(benchmark::State& state) {
    generate(state, tilematch::Counting::Backtracking);
}

void BM_TileSetAllOrders(benchmark::State& state) {
    generate(state, tilematch::Counting::AllOrders);
}

} // namespace

BENCHMARK(BM_TileSetBacktracking)
    ->DenseRange(1, 3)
    ->Iterations(1)
    ->Repetitions(1000)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", percentile99)
    ->ComputeStatistics("max", maximum)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileSetAllOrders)
    ->DenseRange(1, 3)
    ->Iterations(1)
    ->Repetitions(100)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", percentile99)
    ->ComputeStatistics("max", maximum)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
