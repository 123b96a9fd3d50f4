// Reading a clip entry, packing, and our lh5 output against zlib level 9 on the spoken clips.
#include "trainer/practice/content/ContentContainer.h"
#include "trainer/practice/content/Lh5.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace content;

namespace {

// The shipped English audio container; ReadClipEntry opens it by path on every iteration.
const QString kAudio = QStringLiteral(MM_TABLES_DIR "/resources/audio_container_E.ecf");
// Each line is an entry name, a tab, then the path of the file packed under it.
const QString kClipList = QStringLiteral(MM_CONTENT_BUILD_DIR "/speech_E/clips.list");

// A line is kept only when it is non-empty and its file opens; a missing list gives an empty
// vector, and the benchmarks then run over nothing.
std::vector<ContainerItem> spokenClips() {
    std::vector<ContainerItem> items;
    QFile list(kClipList);
    if (!list.open(QIODevice::ReadOnly)) return items;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        QFile clip(text.section('\t', 1));
        if (!text.isEmpty() && clip.open(QIODevice::ReadOnly))
            items.push_back({text.section('\t', 0, 0), clip.readAll()});
    }
    return items;
}

// A clip of about 100 KB.
void ReadClipEntry(benchmark::State& state) {
    const QString name = QStringLiteral("7x3.wav");
    qint64 bytes = 0;
    // Each iteration times a whole ReadContainerEntry call on the file path.
    for (auto _ : state) {
        const ContainerRead r = ReadContainerEntry(kAudio, name);
        if (r.code != Success) state.SkipWithError("the clip does not read");
        bytes = r.content.size();
        benchmark::DoNotOptimize(r);
    }
    // Every iteration reads the same entry, so the last size stands for all.
    state.counters["clip_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ReadClipEntry)->Unit(benchmark::kMillisecond);

void PackSpokenClips(benchmark::State& state) {
    const auto items = spokenClips();
    qint64 total = 0;
    for (const auto& i : items)
        total += i.data.size();
    // DoNotOptimize keeps each built container, so the packing is not optimised away.
    for (auto _ : state)
        benchmark::DoNotOptimize(buildContainer(items));
    // Counts raw clip bytes, so the reported rate is input throughput.
    state.SetBytesProcessed(state.iterations() * total);
}
BENCHMARK(PackSpokenClips)->Unit(benchmark::kMillisecond)->Iterations(2);

// Sizes only: lh5_bytes and zlib9_bytes over all English clips, each compressed on its own.
void Lh5AgainstZlib9(benchmark::State& state) {
    const auto items = spokenClips();
    qint64 raw = 0, lh5 = 0, zlib = 0;
    for (auto _ : state) {
        // Reset each pass so the counters hold the sums of exactly one pass.
        raw = lh5 = zlib = 0;
        for (const auto& i : items) {
            raw += i.data.size();
            lh5 += lh5Compress(i.data).size();
            zlib += qCompress(i.data, 9).size() - 4; // without Qt's length prefix
        }
    }
    state.counters["raw_bytes"] = static_cast<double>(raw);
    state.counters["lh5_bytes"] = static_cast<double>(lh5);
    state.counters["zlib9_bytes"] = static_cast<double>(zlib);
    // Below 1 when lh5 output is smaller; 0 means no zlib bytes, as with an empty clip list.
    state.counters["lh5_over_zlib9"] = zlib > 0 ? static_cast<double>(lh5) / static_cast<double>(zlib) : 0;
}
BENCHMARK(Lh5AgainstZlib9)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
