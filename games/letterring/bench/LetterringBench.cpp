// Drawing a level's letters with the computer's words from the shipped lists (median and 99th
// percentile over 1000 seeds, wall and CPU time, and the longest single attempt: the step a slice on the
// user-interface thread cannot split), and scoring a typed word late in a round.
#include "games/letterring/LetterDraw.h"
#include "games/letterring/Round.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <map>
#include <vector>

using namespace letterring;

namespace {

// The two lists of one wheel and language, shared by every draw and round built from them.
struct Lists {
    std::shared_ptr<const SourceList> source;
    std::shared_ptr<const Dictionary> dictionary;
};

// Loads each language and wheel once per run. When a file cannot be read it returns nullptr and
// leaves the cache entry empty, so a later call tries again.
const Lists* lists(bool english, int number) {
    static std::map<std::pair<bool, int>, Lists> cache;
    Lists& l = cache[{english, number}];
    if (!l.source) {
        const Wheel& w = wheel(number);
        const auto language = english ? ListLanguage::English : ListLanguage::Afrikaans;
        const QString folder =
            QStringLiteral(MM_PROGRAMS_DIR "/") + (english ? "letterring/" : "letterkring/");
        QStringList source, dictionary;
        // The file names come from the wheel for the chosen language, under the English or
        // Afrikaans program folder.
        if (!readWordFile(folder + QLatin1StringView(w.sourceListFile(language)), &source) ||
            !readWordFile(folder + QLatin1StringView(w.dictionaryFile(language)), &dictionary))
            return nullptr;
        l.source = std::make_shared<const SourceList>(source);
        l.dictionary = std::make_shared<const Dictionary>(dictionary);
    }
    return &l;
}

// CPU time of this thread: the machine is shared, so wall time also counts other programs' turns.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds to milliseconds: 2 s and 500000 ns give 2000.5.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Sorts a copy and takes the value at floor(p × n), clamped to the last one. With 1000 values, p
// 0.5 picks index 500 and p 0.99 index 990. Needs at least one value.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_DrawLetters(benchmark::State& state, bool english, int number, int tag) {
    const Lists* l = lists(english, number);
    if (!l) {
        state.SkipWithError("the shipped word lists are missing; build the target wordlists");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms, cpu;
    double longestStep = 0;
    long attempts = 0, failed = 0;
    // Seeds run 1, 2, 3 and on, so each run with its fixed 1000 iterations draws the same letters.
    quint32 seed = 1;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double startCpu = cpuMs();
        LetterDraw draw(l->source, wheel(number), *findLevel(tag), mm::seededRandom(seed++));
        for (;;) {
            const double before = cpuMs();
            const auto s = draw.step();
            // The CPU time of the slowest single step over all draws of this benchmark.
            longestStep = std::max(longestStep, cpuMs() - before);
            if (s != LetterDraw::State::Running) break;
        }
        benchmark::DoNotOptimize(draw.result());
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpu.push_back(cpuMs() - startCpu);
        attempts += draw.attempts();
        // A draw counts as failed when its steps end in any state but Done.
        failed += draw.state() != LetterDraw::State::Done;
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["cpu_median_ms"] = percentile(cpu, 0.5);
    state.counters["cpu_p99_ms"] = percentile(cpu, 0.99);
    state.counters["longest_attempt_cpu_ms"] = longestStep;
    // Averaged over the iterations run, one draw each.
    state.counters["attempts_per_draw"] = double(attempts) / double(ms.size());
    state.counters["failed"] = double(failed);
}

// Reading a wheel's dictionary and source list at a level choice, the largest: Afrikaans wheel 2.
void BM_LoadWheel(benchmark::State& state) {
    // Each iteration reads both files and builds both lists, so the time covers reading, decoding
    // and preparing.
    const Wheel& w = wheel(2);
    const QString folder = QStringLiteral(MM_PROGRAMS_DIR "/letterkring/");
    for (auto _ : state) {
        QStringList source, dictionary;
        if (!readWordFile(folder + QLatin1StringView(w.sourceListFile(ListLanguage::Afrikaans)), &source) ||
            !readWordFile(folder + QLatin1StringView(w.dictionaryFile(ListLanguage::Afrikaans)),
                          &dictionary)) {
            state.SkipWithError("the shipped word lists are missing; build the target wordlists");
            return;
        }
        const SourceList s(source);
        const Dictionary d(dictionary);
        benchmark::DoNotOptimize(s.size() + d.size());
    }
}

// Scoring one row of an Easy round with 40 words typed: what follows every key release.
void BM_ScoreRow(benchmark::State& state) {
    // English wheel 2 at tag 10, registered as easy below.
    const Lists* l = lists(true, 2);
    if (!l) {
        state.SkipWithError("the shipped word lists are missing; build the target wordlists");
        return;
    }
    LetterDraw draw(l->source, wheel(2), *findLevel(10), mm::seededRandom(1));
    if (draw.run() != LetterDraw::State::Done) {
        state.SkipWithError("no letters");
        return;
    }
    const DrawnLetters& d = draw.result();
    Round round(d, *findLevel(10), l->dictionary);
    // Rows 1 to 40 take computer words in turn, row % count picking them, so words repeat when the
    // computer has fewer than 40. Each row is scored once, as it would be after typing.
    for (int row = 1; row <= 40; ++row) {
        const QString word = lettersOnly(foldWord(d.computerWords[row % d.computerWords.size()]));
        for (QChar c : word)
            round.type(row, c);
        round.scoreRow(row);
    }
    // Row 0 gets the first computer word and is the only row scored inside the timed loop.
    for (QChar c : lettersOnly(foldWord(d.computerWords.first())))
        round.type(0, c);
    for (auto _ : state)
        benchmark::DoNotOptimize(round.scoreRow(0));
}

// Registers twelve draw benchmarks: both languages, wheels 1 and 2, and tags 10, 8 and 6, named
// easy, medium and hard.
void registerAll() {
    for (bool english : {true, false})
        for (int number : {1, 2})
            for (int tag : {10, 8, 6}) {
                const std::string name = std::string(english ? "english" : "afrikaans") + "_wheel" +
                                         std::to_string(number) + "_" +
                                         (tag == 10  ? "easy"
                                          : tag == 8 ? "medium"
                                                     : "hard");
                // Fixed at 1000 iterations so the percentiles cover exactly seeds 1 to 1000.
                benchmark::RegisterBenchmark(("BM_DrawLetters/" + name).c_str(), BM_DrawLetters, english,
                                             number, tag)
                    ->Iterations(1000)
                    ->Unit(benchmark::kMillisecond);
            }
    benchmark::RegisterBenchmark("BM_LoadWheel", BM_LoadWheel)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ScoreRow", BM_ScoreRow)->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    // Registered before Initialize so command-line filters see these benchmarks.
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
