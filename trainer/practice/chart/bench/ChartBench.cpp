// Speed of the chart: opening the screen to its first drawn frame, drawing the 144 numbers, a typed
// digit up to the redrawn answer box, reading and starting a clip, and building the drill's lists.
#include "common/RandomInt.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/practice/chart/ChartLists.h"
#include "trainer/practice/chart/ChartWindow.h"

#include <QDialog>
#include <QLabel>
#include <benchmark/benchmark.h>

namespace {

// Anna over the built program folder, with its chart pictures and spoken sums.
struct BenchHost : host::FakeTrainerHost {
    BenchHost() {
        key = 1;
        folder = QStringLiteral(MM_TABLES_DIR) + "/";
    }
};

// A chart drill waiting for the answer to a two-digit product.
void waitForTwoDigits(chart::ChartWindow& form) {
    form.beginbutClick();
    form.startlabelClick();
    while (form.drill().current().product() < 10) {
        form.FormKeyDown(Qt::Key_Return); // nothing typed: ignored
        form.nexttimerTimer();
    }
}

} // namespace

static void BM_OpenChartToFirstFrame(benchmark::State& state) {
    BenchHost host;
    for (auto _ : state) {
        chart::ChartWindow form(host);
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(BM_OpenChartToFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_DrawChartNumbers(benchmark::State& state) {
    BenchHost host;
    chart::ChartWindow form(host);
    for (auto _ : state)
        form.drawChartNumbers();
}
BENCHMARK(BM_DrawChartNumbers)->Unit(benchmark::kMillisecond);

static void BM_TypedDigitToRedrawnBox(benchmark::State& state) {
    BenchHost host;
    chart::ChartWindow form(host);
    form.setRandom(mm::seededRandom(7));
    waitForTwoDigits(form);
    const int first = form.drill().current().product() / 10 == 9 ? 1 : 9; // never the right first digit
    auto* box = form.findChild<QLabel*>("cursor");
    for (auto _ : state) {
        form.FormKeyDown(Qt::Key_0 + first);
        benchmark::DoNotOptimize(form.grab(box->geometry()));
        state.PauseTiming();
        form.FormKeyDown(Qt::Key_Backspace);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypedDigitToRedrawnBox)->Unit(benchmark::kMillisecond);

static void BM_ReadAndStartClip(benchmark::State& state) {
    BenchHost host;
    chart::ChartWindow form(host);
    int m = 0;
    for (auto _ : state)
        form.PlayClip(QStringLiteral("%1x7.wav").arg(1 + m++ % 12));
}
BENCHMARK(BM_ReadAndStartClip)->Unit(benchmark::kMillisecond);

static void BM_BuildDrillLists(benchmark::State& state) {
    chart::TableSelection all;
    all.fill(true);
    const chart::RandomInt random = mm::seededRandom(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(chart::buildQuestionList(all, random));
        benchmark::DoNotOptimize(chart::buildMultiplesList(all, random));
    }
}
BENCHMARK(BM_BuildDrillLists)->Unit(benchmark::kMillisecond);
