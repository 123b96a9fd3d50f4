// The letter-swap game's speed targets: "is any move left" below 5 ms, one exchange with the removals
// it sets off below 16 ms, one animation step below 4 ms.
#include "games/swaptile/GameIdentity.h"
#include "games/swaptile/GameWindow.h"
#include "games/swaptile/testkit/Boards.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace swaptile;
using namespace swaptile::testkit;

namespace {

const WordList& shippedWords() {
    static const WordList words = WordList::load(QStringLiteral(MM_PROGRAMS_DIR "/swaptile"));
    return words;
}

} // namespace

// Reading the shipped word lists (once, at the first game).
static void BM_LoadWords(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WordList::load(QStringLiteral(MM_PROGRAMS_DIR "/swaptile")).size());
}
BENCHMARK(BM_LoadWords)->Unit(benchmark::kMillisecond);

// Boards as play deals them, and the board without moves.
static void BM_AnyMoveLeft(benchmark::State& state) {
    const WordList& words = shippedWords();
    std::vector<Board> boards;
    if (state.range(0) == 0) {
        boards.push_back(latinBoard());
    } else {
        const LetterBag bag = LetterBag::weigh(words, int(state.range(0)));
        const mm::RandomInt random = mm::seededRandom(5);
        for (int i = 0; i < 64; ++i)
            boards.push_back(bag.newBoard(random));
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(anyMoveLeft(boards[i % boards.size()], words));
        ++i;
    }
}
BENCHMARK(BM_AnyMoveLeft)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The hint's whole search: every word on the board, and the exchanges when there is none.
static void BM_Hint(benchmark::State& state) {
    SwaptileGame game(mm::seededRandom(9), [] { return qint64(0); });
    game.setWords(shippedWords());
    game.start(1);
    const Board board = game.board();
    for (auto _ : state) {
        game.setBoard(board);
        benchmark::DoNotOptimize(game.hint());
    }
}
BENCHMARK(BM_Hint)->Unit(benchmark::kMicrosecond);

// An exchange that puts three in a line, with the removals it sets off.
static void BM_ExchangeWithRemovals(benchmark::State& state) {
    SwaptileGame game(mm::seededRandom(3), [] { return qint64(0); });
    game.setWords(shippedWords());
    game.start(3);
    Board start = latinBoard();
    start.set({5, 1}, 'X');
    start.set({5, 2}, 'X');
    start.set({6, 3}, 'X');
    size_t removals = 0;
    for (auto _ : state) {
        game.setBoard(start);
        const Exchange e = game.exchange({5, 3}, {6, 3});
        removals += e.removals.size();
    }
    state.counters["removals"] = benchmark::Counter(double(removals), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExchangeWithRemovals)->Unit(benchmark::kMicrosecond);

// One step of sliding or falling tiles on the form, with the repaint it asks for.
static void BM_AnimationStep(benchmark::State& state) {
    GameWindow form(*mm::findGameParams(swaptile::identities(), u"swaptile"));
    form.setDisplayInfoSource([] { return mm::DisplayInfo{96, {1024, 768}}; });
    form.setProgramFolder(QStringLiteral(MM_PROGRAMS_DIR "/swaptile"));
    form.show();
    form.FormActivate();
    form.option1Click(3);
    Board start = latinBoard();
    start.set({5, 1}, 'X');
    start.set({5, 2}, 'X');
    start.set({6, 3}, 'X');
    const QPoint from((3 - 1) * GameWindow::kTile + 20, (5 - 1) * GameWindow::kTile + 20);
    const QPoint to = from + QPoint(0, GameWindow::kTile);
    for (auto _ : state) {
        if (!form.busy()) {
            state.PauseTiming();
            form.game().setBoard(start);
            form.showBoard();
            form.mousemoveMouseDown(from, Qt::LeftButton);
            form.mousemoveMouseUp(to, Qt::LeftButton);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        form.movetimerTimer();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMicrosecond);
