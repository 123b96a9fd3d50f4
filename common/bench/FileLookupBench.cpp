// A top ten is looked up at every display in a shared folder that may hold 300,000 files.
#include "common/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <utime.h>

namespace {

void BM_FindMissingScoreFileAmong300000(benchmark::State& state) {
    QTemporaryDir dir;
    for (int i = 0; i < 300000; ++i) {
        QFile f(dir.path() + QStringLiteral("/tables_%1.tdw").arg(i, 16, 16, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly)) state.SkipWithError("cannot fill the folder");
    }
    // A folder settled long ago, as a school's is between two new children.
    const struct utimbuf old { 1000000000, 1000000000 };
    ::utime(QFile::encodeName(dir.path()).constData(), &old);
    for (auto _ : state)
        benchmark::DoNotOptimize(mm::findFileNoCase(dir.path(), QStringLiteral("sumfire_highscores.dat")));
}
BENCHMARK(BM_FindMissingScoreFileAmong300000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
