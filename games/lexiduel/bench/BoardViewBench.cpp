// One redraw of the board view while it scrolls: the 15 x 15 cells of the next window drawn into the
// view's picture and painted on screen, on boards from played games with 60 or more letters. The list
// is the file named by LEXIDUEL_WORDS, else the wbritish dictionary as the tests use it.

#include "games/lexiduel/DuelPictures.h"
#include "games/lexiduel/testkit/DuelFixtures.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>

using namespace lexiduel;

namespace {

constexpr int kLatePlacements = 60;

std::vector<Board>& boards() {
    static std::vector<Board> b;
    return b;
}

bool prepare() {
    std::shared_ptr<const WordList> words;
    if (const QByteArray named = qgetenv("LEXIDUEL_WORDS"); !named.isEmpty()) {
        QFile f(QString::fromLocal8Bit(named));
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray text = f.readAll();
        words = std::make_shared<const WordList>(WordList::fromText({text.constData(), size_t(text.size())}));
    } else {
        words = fixtures::dictionaryList();
    }
    for (int level = 1; level <= 3; ++level)
        for (unsigned seed = 0; seed < 3; ++seed)
            for (const auto& p : fixtures::playGame(words, level, 700 + 10 * unsigned(level) + seed))
                if (p.placements >= kLatePlacements) boards().push_back(p.game.board());
    std::fprintf(stderr, "%zu boards with %d or more letters\n", boards().size(), kLatePlacements);
    return !boards().empty();
}

// CPU time of this thread in milliseconds: on a shared machine the wall clock also counts other processes.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void percentiles(benchmark::State& state, std::vector<double>& ms, const std::string& prefix) {
    std::sort(ms.begin(), ms.end());
    state.counters[prefix + "median_ms"] = ms[ms.size() / 2];
    state.counters[prefix + "p99_ms"] = ms[size_t(double(ms.size() - 1) * 0.99)];
    state.counters[prefix + "max_ms"] = ms.back();
}

// The origin sweeps down and back up, then right and back, one step per redraw.
ViewOrigin sweep(size_t i) {
    const int n = int(i % size_t(4 * kMaxOrigin));
    const int along = n % (2 * kMaxOrigin);
    const int v = along < kMaxOrigin ? along : 2 * kMaxOrigin - along;
    return n < 2 * kMaxOrigin ? ViewOrigin{v, 12} : ViewOrigin{12, v};
}

void redrawWhileScrolling(benchmark::State& state) {
    QLabel view;
    view.resize(kViewPixels, kViewPixels);
    view.show();
    QImage image;
    std::vector<double> ms;
    std::vector<double> cpu;
    size_t i = 0;
    for (auto _ : state) {
        const Board& board = boards()[(i / size_t(4 * kMaxOrigin)) % boards().size()];
        const double c0 = threadMs();
        const auto t0 = std::chrono::steady_clock::now();
        drawBoardView(image, board, sweep(i), Cell{22, 22}, i % 2 == 0);
        view.setPixmap(QPixmap::fromImage(image));
        view.repaint();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu.push_back(threadMs() - c0);
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000);
        ++i;
    }
    percentiles(state, ms, "");
    percentiles(state, cpu, "cpu_");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!prepare()) return 1;
    benchmark::RegisterBenchmark("BoardView/redrawWhileScrolling", redrawWhileScrolling)
        ->UseManualTime()
        ->Iterations(2000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
