// Speed of the games menu's model: one animation tick.
#include "trainer/launcher/MenuAnimation.h"

#include <benchmark/benchmark.h>
#include <random>

static void BM_AnimationTick(benchmark::State& state) {
    std::mt19937 engine(1);
    launcher::MenuAnimation animation([&engine](int max) { return int(engine() % unsigned(max + 1)); });
    int hovered = 1;
    for (auto _ : state) {
        animation.tick(hovered);
        hovered = hovered % 7 + 1;
        benchmark::DoNotOptimize(animation.ball(1).pos);
    }
}
BENCHMARK(BM_AnimationTick);

BENCHMARK_MAIN();
