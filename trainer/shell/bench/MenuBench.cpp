// Speed of the main menu: building the window with its first frame, composing one board frame, and one
// step of the drifting clouds as the idle menu shows it, in a window and full screen on a larger screen.
#include "common/BoardView.h"
#include "common/WaitWithEvents.h"
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/Settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

static void BM_BuildMenuAndPaintFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Tmenuform menu(QDir::tempPath() + "/");
        benchmark::DoNotOptimize(menu.grab());
    }
}
BENCHMARK(BM_BuildMenuAndPaintFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_ComposeBoardWithAllLayers(benchmark::State& state) {
    Tmenuform menu(QDir::tempPath() + "/");
    mm::LayeredBoard& board = menu.board()->board();
    board.setLayerOpacity(200, 128); // caption cloud half faded in: every layer is drawn
    QImage frame(board.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&frame);
        board.compose(painter, board.rect());
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeBoardWithAllLayers)->Unit(benchmark::kMillisecond);

// One cloud step painted and put on the screen: what the idle menu does every 150 ms.
static void BM_CloudStep(benchmark::State& state) {
    const bool fullScreen = state.range(0) != 0;
    Tmenuform menu(QDir::tempPath() + "/");
    menu.show();
    if (fullScreen) menu.applyFullscreen(true);
    QApplication::processEvents();
    for (auto _ : state) {
        menu.movecloudstimerTimer();
        QApplication::processEvents();
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(menu.width()).arg(menu.height()).toStdString());
}
BENCHMARK(BM_CloudStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

namespace {

// Context switches of every thread of the process: how often its threads woke.
long wakeUps() {
    long total = 0;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/self/task/%1/status").arg(task));
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return total;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

} // namespace

// The logged-in main menu left alone with sound effects and music off, one second of its event loop
// per iteration: the CPU share and the wake-ups of the whole process, clouds drifting as the menu asks.
static void BM_IdleMenu(benchmark::State& state) {
    const bool fullScreen = state.range(0) != 0;
    Tmenuform menu(QDir::tempPath() + "/");
    menu.show();
    if (fullScreen) menu.applyFullscreen(true);
    menu.setLoggedIn(QStringLiteral("Anna"), 1);
    mm::waitWithEvents(500);
    double cpu = 0, seconds = 0;
    long wakes = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        const long wakes0 = wakeUps();
        QElapsedTimer wall;
        wall.start();
        mm::waitWithEvents(1000);
        seconds += wall.elapsed() / 1000.0;
        cpu += processCpuSeconds() - cpu0;
        wakes += wakeUps() - wakes0;
    }
    state.counters["cpu_percent"] = 100 * cpu / seconds;
    state.counters["wakeups_per_s"] = wakes / seconds;
    state.SetLabel(QStringLiteral("%1x%2").arg(menu.width()).arg(menu.height()).toStdString());
}
BENCHMARK(BM_IdleMenu)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // An offscreen screen larger than the scene, so that full screen scales it.
    QTemporaryDir screens;
    QFile screen(screens.filePath("screen.json"));
    if (screen.open(QIODevice::WriteOnly))
        screen.write(R"({"screens": [{"name": "Wide", "x": 0, "y": 0, "width": 1280, "height": 1024}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir shared;
    qputenv("MM_SHARED_DIR", QFile::encodeName(shared.path()));
    QApplication app(argc, argv);
    store::SaveSettings(store::TablesSettings{false, false, false});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
