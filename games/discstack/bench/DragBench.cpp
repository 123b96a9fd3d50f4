// One mouse move while a disc is dragged, through the form's handler (target: below 1 ms).
#include "games/discstack/GameIdentity.h"
#include "games/discstack/GameWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_DragMouseMove(benchmark::State& state) {
    discstack::GameWindow form(*mm::findGameParams(discstack::identities(), u"discstack"));
    form.setDisplayInfoSource([] { return mm::DisplayInfo{}; });
    form.show();
    form.FormActivate();
    form.option1Click(6);
    const QPoint top(127, 477 - 32 * 5 + 16 - 265);
    form.mousetrackerMouseDown(top);
    int step = 0;
    for (auto _ : state) {
        form.mousetrackerMouseMove(top + QPoint(step % 400, -(step % 40)));
        QApplication::processEvents(); // the repaint the move asks for
        ++step;
    }
}
BENCHMARK(BM_DragMouseMove)->Unit(benchmark::kMicrosecond);
