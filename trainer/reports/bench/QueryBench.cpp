// The report's queries over a user with years of daily use: each is one pass over its file, so the time
// grows with the file, not with the number of days shown.
#include "HeavyUser.h"
#include "trainer/reports/ReportQueries.h"
#include "trainer/reports/ResultLog.h"

#include <benchmark/benchmark.h>

using namespace reports;
using reportbench::HeavyUser;
using reportbench::heavyUser;

namespace {

DayRange wholeHistory(const HeavyUser& user) {
    return {user.firstDay(), user.lastDay()};
}

DayRange lastDay(const HeavyUser& user) {
    return {user.lastDay(), user.lastDay()};
}

void BM_WorksheetDays(benchmark::State& state) {
    heavyUser(int(state.range(0)));
    store::ResultStore store;
    ReportQueries queries(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.worksheetDays(HeavyUser::kUser));
}

void BM_TablesSummaryOfTheLastDay(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    store::ResultStore store;
    ReportQueries queries(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.tablesSummary(HeavyUser::kUser, lastDay(user)));
}

void BM_TablesSummaryOfAllDays(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    store::ResultStore store;
    ReportQueries queries(store);
    qint64 answers = 0;
    for (auto _ : state) {
        answers = 0;
        for (const TableStats& t : queries.tablesSummary(HeavyUser::kUser, wholeHistory(user)))
            answers += t.total();
    }
    state.counters["answers"] = double(answers);
}

void BM_TableProgressOfAllDays(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    store::ResultStore store;
    ReportQueries queries(store);
    size_t points = 0;
    for (auto _ : state)
        points = queries.tableProgress(7, HeavyUser::kUser, wholeHistory(user)).accuracy.size();
    state.counters["points"] = double(points);
}

void BM_SessionDays(benchmark::State& state) {
    heavyUser(int(state.range(0)));
    store::ResultStore store;
    ReportQueries queries(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.sessionDays(HeavyUser::kUser));
}

void BM_ResultLogOfAllDays(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    store::ResultStore store;
    ReportQueries queries(store);
    size_t sessions = 0;
    for (auto _ : state)
        sessions = queries.resultLog(HeavyUser::kUser, wholeHistory(user)).size();
    state.counters["sessions"] = double(sessions);
}

void BM_GameProgressOfAllDays(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    store::ResultStore store;
    ReportQueries queries(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(queries.gameProgress(1, HeavyUser::kUser, wholeHistory(user)));
}

void BM_QuestionsOfTheLastGame(benchmark::State& state) {
    const HeavyUser& user = heavyUser(int(state.range(0)));
    store::ResultStore store;
    ReportQueries queries(store);
    const std::vector<store::tprogress> log = queries.resultLog(HeavyUser::kUser, lastDay(user));
    size_t questions = 0;
    for (auto _ : state)
        questions =
            answerDetails(log.back().kind, queries.sessionAnswers(log.back(), HeavyUser::kUser)).size();
    state.counters["questions"] = double(questions);
}

#define YEARS ->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_WorksheetDays) YEARS;
BENCHMARK(BM_TablesSummaryOfTheLastDay) YEARS;
BENCHMARK(BM_TablesSummaryOfAllDays) YEARS;
BENCHMARK(BM_TableProgressOfAllDays) YEARS;
BENCHMARK(BM_SessionDays) YEARS;
BENCHMARK(BM_ResultLogOfAllDays) YEARS;
BENCHMARK(BM_GameProgressOfAllDays) YEARS;
BENCHMARK(BM_QuestionsOfTheLastGame) YEARS;

} // namespace
