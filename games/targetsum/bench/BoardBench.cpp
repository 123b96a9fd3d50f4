// One redraw of the board as the blink and cursor timers ask for it: the ten lines evaluated, the board
// drawn and shown (target: below 5 ms).
#include "games/targetsum/BoardGeometry.h"
#include "games/targetsum/GameIdentity.h"
#include "games/targetsum/GameWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_BoardRedraw(benchmark::State& state) {
    targetsum::GameWindow form(*mm::findGameParams(targetsum::identities(), u"targetsum"));
    form.setDisplayInfoSource([] { return mm::DisplayInfo{}; });
    form.setWaits(0, 0);
    form.show();
    form.FormActivate();
    form.option1Click(int(state.range(0)));
    // A cell selected, so the cursor blinks on every redraw.
    const targetsum::Puzzle& p = form.game().puzzle();
    for (int r = 1; r <= targetsum::kSize && !form.game().hasSelection(); ++r)
        for (int c = 1; c <= targetsum::kSize; ++c)
            if (p.open.number(r, c) || (c <= targetsum::kOperators && p.open.rowOperator(r, c))) {
                form.gridMouseDown(p.open.number(r, c) ? targetsum::numberCentre(r, c)
                                                       : targetsum::rowOperatorCentre(r, c));
                break;
            }
    for (auto _ : state) {
        form.cursortimerTimer();
        QApplication::processEvents(); // the repaint the redraw asks for
    }
}
BENCHMARK(BM_BoardRedraw)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
