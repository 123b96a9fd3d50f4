// LoadTopTen over a full 1000-record score file (target: below 2 ms).
#include "gameshell/TopTen.h"
#include "testsupport/AllGames.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Writes 1000 encoded records, with scores 1..5000 and level codes 4..6, into a fresh temporary
// folder once; each iteration then times only load, which reads and decodes the whole file again.
static void BM_LoadTopTenThousandRecords(benchmark::State& state) {
    QTemporaryDir dir;
    const mm::GameParams& params = *mmtest::findGameParams(u"discstack");
    QFile file(dir.filePath(params.scoreFile));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < mm::TopTen::kMaxRecords; ++i) {
        mm::ScoreRecord r;
        r.setName(QStringLiteral("PLAYER %1").arg(i));
        r.score = (i * 7919) % 5000 + 1;
        r.levelCode = 4 + i % 3;
        file.write(r.encode());
    }
    file.close();
    // A single location, so load reads only this file.
    mm::TopTen table(params, {{dir.path() + "/", true}});
    for (auto _ : state) {
        table.load();
        // Keeps the loaded table from being optimised away.
        benchmark::DoNotOptimize(table.entry(1));
    }
}
BENCHMARK(BM_LoadTopTenThousandRecords)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
