// The report over a user with years of daily use: the one read of the user's files, then the queries
// over what was read, each one pass over the records it needs.
#include "HeavyUser.h"
#include "trainer/reports/ReportQueries.h"
#include "trainer/reports/ResultLog.h"
#include "trainer/store/DataFolders.h"

#include <benchmark/benchmark.h>

using namespace reports;
using reportbench::HeavyUser;
using reportbench::heavyUser;

namespace {

// Both ends are inclusive, so the range covers every generated day.
DayRange wholeHistory(const HeavyUser& user) {
    return {user.firstDay(), user.lastDay()};
}

// A one-day range whose two ends are the fixture's final day.
DayRange lastDay(const HeavyUser& user) {
    return {user.lastDay(), user.lastDay()};
}

void BM_ReadTheUsersResults(benchmark::State& state) {
    // This call sets MM_SHARED_DIR to the chosen fixture, so the DataFolder lookup in the loop
    // finds its files. Each iteration repeats the whole read.
    heavyUser(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readChildResults(store::DataFolders::ofThisMachine().DataFolder(), HeavyUser::kUser));
}

void BM_TablesSummaryOfTheLastDay(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    // The files are read once, outside the loop, so the timing covers only the query over the
    // records already in memory.
    const ReportQueries queries(
        readChildResults(store::DataFolders::ofThisMachine().DataFolder(), HeavyUser::kUser));
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.tablesSummary(lastDay(user)));
}

void BM_TablesSummaryOfAllDays(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    const ReportQueries queries(
        readChildResults(store::DataFolders::ofThisMachine().DataFolder(), HeavyUser::kUser));
    qint64 answers = 0;
    for (auto _ : state) {
        answers = 0;
        // The counter sums every table's total answer count from the last iteration.
        for (const TableStats& t : queries.tablesSummary(wholeHistory(user)))
            answers += t.total();
    }
    state.counters["answers"] = double(answers);
}

void BM_TableProgressOfAllDays(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    const ReportQueries queries(
        readChildResults(store::DataFolders::ofThisMachine().DataFolder(), HeavyUser::kUser));
    size_t points = 0;
    for (auto _ : state)
        points = queries.tableProgress(7, wholeHistory(user)).accuracy.size();
    state.counters["points"] = double(points);
}

void BM_ResultLogOfAllDays(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    const ReportQueries queries(
        readChildResults(store::DataFolders::ofThisMachine().DataFolder(), HeavyUser::kUser));
    size_t sessions = 0;
    for (auto _ : state)
        sessions = queries.resultLog(wholeHistory(user)).size();
    state.counters["sessions"] = double(sessions);
}

void BM_GameProgressOfAllDays(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    const ReportQueries queries(
        readChildResults(store::DataFolders::ofThisMachine().DataFolder(), HeavyUser::kUser));
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.gameProgress(1, wholeHistory(user)));
}

void BM_QuestionsOfTheLastGame(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    const ReportQueries queries(
        readChildResults(store::DataFolders::ofThisMachine().DataFolder(), HeavyUser::kUser));
    // The session list is fetched outside the timing. The loop then repeatedly expands the answers
    // of the list's last session.
    const std::vector<store::tprogress> log = queries.resultLog(lastDay(user));
    size_t questions = 0;
    for (auto _ : state)
        questions = answerDetails(log.back().kind, queries.sessionAnswers(log.back())).size();
    state.counters["questions"] = double(questions);
}

// Each benchmark runs over 1, 5 and 10 years of data and reports in milliseconds.
#define YEARS ->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_ReadTheUsersResults) YEARS;
BENCHMARK(BM_TablesSummaryOfTheLastDay) YEARS;
BENCHMARK(BM_TablesSummaryOfAllDays) YEARS;
BENCHMARK(BM_TableProgressOfAllDays) YEARS;
BENCHMARK(BM_ResultLogOfAllDays) YEARS;
BENCHMARK(BM_GameProgressOfAllDays) YEARS;
BENCHMARK(BM_QuestionsOfTheLastGame) YEARS;

} // namespace
