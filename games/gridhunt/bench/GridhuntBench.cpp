// Building a grid from the shipped word list (target: median below 5 ms), and each animation tick through
// the form's handlers with the repaint it asks for (target: below 4 ms): the scramble, the word list
// rolling out, the bonus count, and the marker line following the pointer.
#include "games/gridhunt/BonusWindow.h"
#include "games/gridhunt/GameIdentity.h"
#include "games/gridhunt/GameWindow.h"
#include "games/gridhunt/GridGeometry.h"
#include "games/gridhunt/WordGrid.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using namespace gridhunt;

namespace {

const QString kFolder = QStringLiteral(MM_PROGRAMS_DIR "/gridhunt/");

const WordLists& lists() {
    static const WordLists shipped = LoadWordLists(kFolder + "lib7/lang_A.dat");
    return shipped;
}

// Each grid timed on its own: the median, 99th percentile and longest of the calls, in microseconds.
void BM_MakeGrid(benchmark::State& state) {
    const Level& level = *findLevel(int(state.range(0)));
    if (lists().status() != WordLists::Status::Ready) state.SkipWithError("the word list was not built");
    GridMaker maker(mm::seededRandom(1));
    int failures = 0;
    std::vector<double> us;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        auto grid = maker.MakeGrid(lists(), level.backward);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        failures += grid ? 0 : 1;
        benchmark::DoNotOptimize(grid);
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
    state.counters["failures"] = failures;
}
BENCHMARK(BM_MakeGrid)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_LoadWordLists(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadWordLists(kFolder + "lib7/lang_A.dat"));
}
BENCHMARK(BM_LoadWordLists)->Unit(benchmark::kMillisecond);

// The form on screen with a game in play.
struct Playing {
    Playing() : form(*mm::findGameParams(gridhunt::identities(), u"gridhunt")) {
        form.setDataFolder(kFolder);
        form.setDisplayInfoSource([] { return mm::DisplayInfo{}; });
        form.setWarningPresenter([](const QString&) {});
        form.show();
        form.FormActivate();
        form.option1Click(3);
        for (int i = 0; i < 2000 && !form.playing(); ++i) {
            form.scrambletimerTimer();
            QThread::msleep(1);
        }
        form.pointsTimer()->stop();
        QApplication::processEvents();
    }
    gridhunt::GameWindow form;
};

void BM_ScrambleTick(benchmark::State& state) {
    gridhunt::GameWindow form(*mm::findGameParams(gridhunt::identities(), u"gridhunt"));
    form.setDataFolder(kFolder);
    form.setDisplayInfoSource([] { return mm::DisplayInfo{}; });
    form.show();
    form.FormActivate();
    form.option1Click(1);
    form.scrambleTimer()->stop();
    for (auto _ : state) {
        state.PauseTiming();
        form.option1Click(1); // the count starts again so every tick tumbles the letters
        form.scrambleTimer()->stop();
        state.ResumeTiming();
        form.scrambletimerTimer();
        form.repaint();
    }
}
BENCHMARK(BM_ScrambleTick)->Unit(benchmark::kMicrosecond);

void BM_RollOutTick(benchmark::State& state) {
    Playing p;
    for (auto _ : state) {
        state.PauseTiming();
        p.form.wordbutClick();
        p.form.rolloutTimer()->stop();
        state.ResumeTiming();
        p.form.rollouttimerTimer();
        p.form.repaint();
    }
}
BENCHMARK(BM_RollOutTick)->Unit(benchmark::kMicrosecond);

void BM_MarkerLineMove(benchmark::State& state) {
    Playing p;
    const QPoint origin = kMouseTrack.topLeft();
    p.form.mousetrackMouseDown(letterCentre({1, 1}) - origin);
    int step = 0;
    for (auto _ : state) {
        // Along the top row and back, a new letter each move.
        const int column = 1 + (step % 28 < 14 ? step % 14 + 1 : 14 - step % 14);
        p.form.mousetrackMouseMove(letterCentre({1, column}) - origin);
        p.form.repaint();
        ++step;
    }
}
BENCHMARK(BM_MarkerLineMove)->Unit(benchmark::kMicrosecond);

void BM_BonusTick(benchmark::State& state) {
    Playing p;
    gridhunt::BonusWindow bonus(
        kFolder + "bonus_A.gif", 1 << 30, 5, [&p](int) { p.form.ShowScore(); }, &p.form);
    bonus.show();
    bonus.animateTimer()->stop();
    QApplication::processEvents();
    for (auto _ : state) {
        bonus.banimatetimerTimer();
        bonus.repaint();
        p.form.repaint();
    }
}
BENCHMARK(BM_BonusTick)->Unit(benchmark::kMicrosecond);

} // namespace
