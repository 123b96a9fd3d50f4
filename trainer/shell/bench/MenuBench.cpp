// Speed of the main menu: building the window with its first frame, composing one board frame, and one
// step of the drifting clouds as the idle menu shows it, in a window and full screen on a larger screen;
// the whole process's load with the default settings on the idle main menu, during the intro tune and
// on the idle games menu, each beside a bare window's.
#include "common/AudioDevice.h"
#include "common/BoardSpot.h"
#include "common/BoardView.h"
#include "common/WaitWithEvents.h"
#include "testsupport/ProcessLoad.h"
#include "trainer/launcher/Tgameform.h"
#include "trainer/shell/MenuBoard.h"
#include "trainer/shell/Tmenuform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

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
    Tmenuform menu(QStringLiteral(MM_TABLES_FOLDER "/"));
    menu.show();
    menu.setLoggedIn(QStringLiteral("Anna"), 1);
    menu.applyFullscreen(fullScreen);
    QApplication::processEvents();
    for (auto _ : state) {
        menu.movecloudstimerTimer();
        QApplication::processEvents();
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(menu.width()).arg(menu.height()).toStdString());
}
BENCHMARK(BM_CloudStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

namespace {

const QString programFolder = QStringLiteral(MM_TABLES_FOLDER "/");

// The trainer as a child finds it with the default settings (music, sounds, full screen): the intro
// tune started, the child logged in.
std::unique_ptr<Tmenuform> startedMenu() {
    auto menu = std::make_unique<Tmenuform>(programFolder);
    menu->show();
    menu->FormActivate([] { return QChar('E'); });
    menu->setLoggedIn(QStringLiteral("Anna"), 1);
    // The tune is read off the window's thread and plays once read.
    mm::waitWithEvents(5000, [&menu] { return menu->sounds().music().isPlaying(); });
    return menu;
}

// The tune played to its end and the sound device closed again, as on a menu left alone.
void waitTillQuiet(const Tmenuform& menu) {
    mm::waitWithEvents(180000, [&menu] { return !menu.sounds().music().isPlaying(); });
    mm::waitWithEvents(mm::AudioDevice::IdleCloseMs + 500);
}

// One second of the event loop per iteration: the share of a core and the wake-ups of the whole
// process, beside those of a bare window measured in this run before any menu was built.
void measureIdle(benchmark::State& state, const mm::bench::LoadRate& bare) {
    double cpu = 0, wakes = 0;
    int seconds = 0;
    for (auto _ : state) {
        const mm::bench::LoadRate load = mm::bench::idleLoad(1000);
        cpu += load.cpuPercent;
        wakes += load.wakeUpsPerSecond;
        ++seconds;
    }
    state.counters["cpu_percent"] = cpu / seconds;
    state.counters["wakeups_per_s"] = wakes / seconds;
    state.counters["bare_cpu_percent"] = bare.cpuPercent;
    state.counters["bare_wakeups_per_s"] = bare.wakeUpsPerSecond;
    state.counters["cpu_x_bare"] = mm::bench::ratio(cpu / seconds, bare.cpuPercent);
}

QString shownSize(const QWidget& window) {
    return QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
}

} // namespace

// The logged-in main menu left alone with the default settings once the intro tune is over.
static void BM_IdleMenu(benchmark::State& state) {
    const bool fullScreen = state.range(0) != 0;
    const mm::bench::LoadRate bare = mm::bench::bareWindowLoad(3000, fullScreen);
    auto menu = startedMenu();
    if (!fullScreen) menu->applyFullscreen(false);
    waitTillQuiet(*menu);
    measureIdle(state, bare);
    state.SetLabel(shownSize(*menu).toStdString());
}
BENCHMARK(BM_IdleMenu)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

// The main menu while the intro tune plays (full screen).
static void BM_IntroTune(benchmark::State& state) {
    const mm::bench::LoadRate bare = mm::bench::bareWindowLoad(3000, true);
    auto menu = startedMenu();
    if (!menu->sounds().music().isPlaying()) {
        state.SkipWithError("the intro tune does not play (no sound font?)");
        return;
    }
    measureIdle(state, bare);
}
BENCHMARK(BM_IntroTune)->Iterations(5)->Unit(benchmark::kMillisecond);

// The games menu left open with the default settings, the tune over: in a window or full screen.
static void BM_IdleGamesMenu(benchmark::State& state) {
    const bool fullScreen = state.range(0) != 0;
    const mm::bench::LoadRate bare = mm::bench::bareWindowLoad(3000, fullScreen);
    auto menu = startedMenu();
    if (!fullScreen) menu->applyFullscreen(false);
    waitTillQuiet(*menu);
    QTimer::singleShot(0, [&] {
        Tgameform* games = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Tgameform*>(w)) games = form;
        if (!games) {
            state.SkipWithError("no games menu");
            return;
        }
        mm::waitWithEvents(500);
        measureIdle(state, bare);
        const QGraphicsProxyWidget* proxy = games->graphicsProxyWidget();
        state.SetLabel(shownSize(*proxy->scene()->views().first()->window()).toStdString());
        games->closetimerTimer(); // closes the menu
    });
    menu->spot(shell::GamesHotspot)->click();
}
BENCHMARK(BM_IdleGamesMenu)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

// One tick of the games menu and the repaint of what moved, full screen: the window thread's share of
// what the idle games menu costs.
static void BM_GamesMenuTick(benchmark::State& state) {
    Tmenuform menu(programFolder);
    menu.show();
    menu.setLoggedIn(QStringLiteral("Anna"), 1);
    menu.applyFullscreen(true);
    QTimer::singleShot(0, [&] {
        Tgameform* games = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Tgameform*>(w)) games = form;
        if (!games) {
            state.SkipWithError("no games menu");
            return;
        }
        games->moveballstimer.stop();
        QApplication::processEvents();
        for (auto _ : state) {
            games->moveballstimerTimer();
            QApplication::processEvents();
        }
        games->closetimerTimer();
    });
    menu.spot(shell::GamesHotspot)->click();
}
BENCHMARK(BM_GamesMenuTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // An offscreen screen of an old school laptop, larger than the scene, so that full screen scales it.
    QTemporaryDir screens;
    QFile screen(screens.filePath("screen.json"));
    if (screen.open(QIODevice::WriteOnly))
        screen.write(R"({"screens": [{"name": "Wide", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir shared;
    qputenv("MM_SHARED_DIR", QFile::encodeName(shared.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
