// Speed of the main menu: building the window with its first frame, and composing one board frame.
#include "common/BoardView.h"
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/Settings.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
