// CPU of the whole process from building Numberword's window to its first frame, beside a bare 800 x 600
// Qt window built and drawn in the same run: the application object, the catalogues and the process's
// own start are not in either figure.
#include "games/numberword/GameIdentity.h"
#include "games/numberword/GameWindow.h"
#include "gameshell/GameMain.h"
#include "testsupport/ProcessLoad.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Process CPU milliseconds of one build-and-draw.
double firstFrameCpuMs(const std::function<void()>& buildAndDraw) {
    const double before = mm::bench::processLoad().cpuSeconds;
    buildAndDraw();
    return 1000 * (mm::bench::processLoad().cpuSeconds - before);
}

void bareWindow() {
    QWidget window;
    window.resize(800, 600);
    window.show();
    benchmark::DoNotOptimize(window.grab());
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const mm::GameParams* params = mm::findGameParams(numberword::identities(), u"numberword-en");
    mm::setUpGameApplication(*params);
    double game = 0, bare = 0;
    for (auto _ : state) {
        bare += firstFrameCpuMs(bareWindow);
        game += firstFrameCpuMs([params] {
            numberword::GameWindow form(*params);
            form.setDisplayInfoSource([] { return mm::DisplayInfo{}; });
            form.setWarningPresenter([](const QString&) {});
            form.show();
            benchmark::DoNotOptimize(form.grab());
        });
        QApplication::processEvents();
    }
    const double n = double(state.iterations());
    state.counters["cpu_ms"] = game / n;
    state.counters["bare_cpu_ms"] = bare / n;
    state.counters["x_bare"] = mm::bench::ratio(game, bare);
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
