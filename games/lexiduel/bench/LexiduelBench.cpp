// Speed of the word duel's word-list work, the word index against a plain pass over the list side by side:
// loading the list with its index, a player's placement check, the blocks after a move and the computer's
// move, on positions from played games with 60 or more letters on the board.
// The list is the file named by LEXIDUEL_WORDS, else the wbritish dictionary as the tests use it.

#include "games/lexiduel/LexiduelGame.h"
#include "games/lexiduel/testkit/DuelFixtures.h"
#include "games/lexiduel/testkit/PlainScan.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>

using namespace lexiduel;

namespace {

// Positions count only once the board holds this many letters; earlier ones are dropped.
constexpr int kLatePlacements = 60;
// Three levels times this gives 12 games, seeded 500 + 10 * level + game.
constexpr int kGamesPerLevel = 4;
// Probes are drawn with repeats allowed, so a position gives exactly this many unless it has no
// eligible cell, and then none.
constexpr int kProbesPerPosition = 8;

struct Probe {
    // Points into Data::positions, which is filled in full before any probe is made, so the
    // pointers stay valid.
    const fixtures::Position* position;
    Cell cell;
    char letter;
};

struct Data {
    // The list is copied into this folder so that loading reads a real file; the folder goes when
    // Data is destroyed.
    QTemporaryDir dir;
    QString file;
    std::shared_ptr<const WordList> words;
    std::vector<fixtures::Position> positions; // the computer to move, 60+ letters on the board
    std::vector<Probe> probes;                 // cells and letters that reach the word-room check
};

Data& data() {
    // Built on first use and kept for every benchmark in the run.
    static Data d;
    return d;
}

bool prepare() {
    Data& d = data();
    QByteArray text;
    if (const QByteArray named = qgetenv("LEXIDUEL_WORDS"); !named.isEmpty()) {
        QFile f(QString::fromLocal8Bit(named));
        // A file that cannot be opened leaves text empty and ends in the message below.
        if (f.open(QIODevice::ReadOnly)) text = f.readAll();
    } else {
        text = fixtures::dictionaryText();
    }
    if (text.isEmpty()) {
        std::fprintf(stderr, "no word list: install wbritish or set LEXIDUEL_WORDS\n");
        return false;
    }
    d.file = d.dir.filePath("wordsa.txt");
    QFile out(d.file);
    // A short write counts as failure too.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) return false;
    // Closed before loading so the written bytes are in the file.
    out.close();
    d.words = std::make_shared<const WordList>(*WordList::LoadWordList(d.file));

    int games = 0;
    for (int level = 1; level <= 3; ++level)
        for (int g = 0; g < kGamesPerLevel; ++g) {
            auto positions = fixtures::playGame(d.words, level, unsigned(500 + 10 * level + g));
            // Counts, for the report only, the games whose last kept position reached the
            // threshold.
            games += positions.empty() || positions.back().placements < kLatePlacements ? 0 : 1;
            for (auto& p : positions)
                if (p.placements >= kLatePlacements) d.positions.push_back(std::move(p));
        }
    // A fixed seed gives the same probes on every run, so the index and plain variants get
    // identical inputs.
    std::mt19937 rng(3);
    for (const fixtures::Position& p : d.positions) {
        const Board& b = p.game.board();
        std::vector<Cell> cells;
        // Eligible cells are empty, unblocked, pass the position rule, and do not sit just before
        // two letters to the right or below.
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c)
                if (!b.hasLetter(r, c) && !b.isBlocked(r, c) && b.CheckPosition(r, c) &&
                    !(b.hasLetter(r, c + 1) && b.hasLetter(r, c + 2)) &&
                    !(b.hasLetter(r + 1, c) && b.hasLetter(r + 2, c)))
                    cells.push_back({r, c});
        for (int k = 0; k < kProbesPerPosition && !cells.empty(); ++k)
            d.probes.push_back({&p, cells[rng() % cells.size()], letterByte(int(rng() % kLetterCount) + 1)});
    }
    std::fprintf(stderr, "%d words in %d places; %d games reached %d letters: %zu positions, %zu probes\n",
                 d.words->wordCount(), d.words->placeCount(), games, kLatePlacements, d.positions.size(),
                 d.probes.size());
    // With no positions there is nothing to time, and main then exits with 1.
    return !d.positions.empty();
}

using Clock = std::chrono::steady_clock;

// CPU time of this thread in seconds: on a shared machine the wall clock also counts other processes.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void percentiles(benchmark::State& state, std::vector<double>& ms, const std::string& prefix) {
    // ms must not be empty. With 1000 samples: median ms[500], p99 ms[int(999 * 0.99)] = ms[989],
    // max ms[999].
    std::sort(ms.begin(), ms.end());
    state.counters[prefix + "median_ms"] = ms[ms.size() / 2];
    state.counters[prefix + "p99_ms"] = ms[size_t(double(ms.size() - 1) * 0.99)];
    state.counters[prefix + "max_ms"] = ms.back();
}

// Times run(input) alone for every case in turn, wall clock and thread CPU time; their medians, 99th
// percentiles and maxima become counters.
template <class Setup, class Run> void measure(benchmark::State& state, size_t cases, Setup setup, Run run) {
    std::vector<double> wall;
    std::vector<double> cpu;
    size_t i = 0;
    for (auto _ : state) {
        // Setup runs outside the timed span, so copies made there are not measured; i % cases
        // cycles through the cases, and cases must not be zero.
        auto input = setup(i % cases);
        const double c0 = threadSeconds();
        const Clock::time_point t0 = Clock::now();
        run(input);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        cpu.push_back((threadSeconds() - c0) * 1000);
        // Only run's wall time is reported, because each of these benchmarks uses manual time.
        state.SetIterationTime(seconds);
        wall.push_back(seconds * 1000);
        ++i;
    }
    percentiles(state, wall, "");
    percentiles(state, cpu, "cpu_");
}

void loadWordList(benchmark::State& state) {
    for (auto _ : state) {
        // Timed by the library's own clock, without the manual percentiles.
        auto list = WordList::LoadWordList(data().file);
        benchmark::DoNotOptimize(list);
    }
}

template <bool Fast> void placementCheck(benchmark::State& state) {
    const auto& probes = data().probes;
    measure(
        state, probes.size(), [&](size_t i) { return &probes[i]; },
        [&](const Probe* p) {
            const LexiduelGame& g = p->position->game;
            // The work board is copied inside the timed span, alike for both variants.
            Board work = g.board();
            work.place(p->cell.row, p->cell.column, p->letter, false);
            // endPhase is false, so the index variant queries both sides' letters.
            const WordRoom room =
                Fast ? CheckWordRoom(work, p->cell.row, p->cell.column, g.supply(), false, *g.wordList())
                     : plain::CheckWordRoom(work, p->cell.row, p->cell.column, g.supply(), false,
                                            *g.wordList());
            benchmark::DoNotOptimize(room);
        });
}

template <bool Fast> void updateBlocks(benchmark::State& state) {
    const auto& positions = data().positions;
    measure(
        state, positions.size(),
        [&](size_t i) { return std::pair(positions[i].game.board(), &positions[i].game); },
        [](std::pair<Board, const LexiduelGame*>& in) {
            const LexiduelGame& g = *in.second;
            if (Fast)
                UpdateBlocks(in.first, g.supply(), *g.wordList());
            else
                plain::UpdateBlocks(in.first, g.supply(), *g.wordList());
        });
}

template <bool Fast> void computerMove(benchmark::State& state) {
    const auto& positions = data().positions;
    // Always returns the lower bound, so no random choice varies between runs.
    const mm::RandomInt first = [](int lo, int) { return lo; };
    measure(
        state, positions.size(), [&](size_t i) { return positions[i].game; },
        [&](LexiduelGame& g) {
            // The game was copied in setup; board, created words and memory are copied again
            // inside the timed span.
            Board board = g.board();
            CreatedWords created = g.created();
            ComputerMemory memory = g.computerMemory();
            const Runs runs = board.FindRuns();
            const ComputerMoveResult r =
                Fast ? ComputerMove(board, runs, g.supply(), *g.wordList(), created, memory, first)
                     : plain::ComputerMove(board, runs, g.supply(), *g.wordList(), created, memory, first);
            benchmark::DoNotOptimize(r);
        });
}

// The computer's whole turn as the game runs it: its move, the blocks after it, the credit.
void computerTurn(benchmark::State& state) {
    const auto& positions = data().positions;
    // Each game copy is used once, as computerTurn changes it.
    measure(
        state, positions.size(), [&](size_t i) { return positions[i].game; },
        [](LexiduelGame& g) { benchmark::DoNotOptimize(g.computerTurn()); });
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Prepared before registering, since the iteration counts come from the data.
    if (!prepare()) return 1;
    const auto positions = int64_t(data().positions.size());
    const auto probes = int64_t(data().probes.size());
    benchmark::RegisterBenchmark("LoadWordList+index", loadWordList)->Unit(benchmark::kMillisecond);
    // Iterations equal the number of probes, so each probe is timed exactly once.
    benchmark::RegisterBenchmark("PlacementCheck/index", placementCheck<true>)
        ->UseManualTime()
        ->Iterations(probes)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PlacementCheck/plain", placementCheck<false>)
        ->UseManualTime()
        ->Iterations(probes)
        ->Unit(benchmark::kMicrosecond);
    // Likewise, each position is timed once.
    benchmark::RegisterBenchmark("UpdateBlocks/index", updateBlocks<true>)
        ->UseManualTime()
        ->Iterations(positions)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("UpdateBlocks/plain", updateBlocks<false>)
        ->UseManualTime()
        ->Iterations(positions)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ComputerMove/index", computerMove<true>)
        ->UseManualTime()
        ->Iterations(positions)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ComputerMove/plain", computerMove<false>)
        ->UseManualTime()
        ->Iterations(positions)
        ->Unit(benchmark::kMillisecond);
    // Only the index variant has a whole-turn benchmark.
    benchmark::RegisterBenchmark("ComputerTurn/index", computerTurn)
        ->UseManualTime()
        ->Iterations(positions)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
