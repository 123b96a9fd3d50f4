// The report window over a user with ten years of daily use: opening it, switching views and days,
// filling the log, and the memory it takes.
#include "HeavyUser.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/reports/Treportform.h"
#include "trainer/reports/testing/ReportWait.h"

#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <benchmark/benchmark.h>

using reportbench::HeavyUser;
using reportbench::heavyUser;

namespace {

constexpr int kYears = 10;

struct BenchHost : host::FakeTrainerHost {
    BenchHost() {
        name = QStringLiteral("Bench User");
        key = HeavyUser::kUser;
        folder = QStringLiteral("/");
    }
};

BenchHost& host() {
    static BenchHost h;
    return h;
}

// A window opened on the heavy user, shown offscreen.
std::unique_ptr<Treportform> openedReport() {
    heavyUser(kYears);
    auto form = std::make_unique<Treportform>(host());
    form->PrepareReport();
    form->show();
    reporttest::waitForResults(*form);
    return form;
}

// What the screen shows after a change: the whole window drawn once.
void draw(Treportform& form) {
    benchmark::DoNotOptimize(form.grab());
}

void pickFirstDay(Treportform& form) {
    form.findChild<QComboBox*>("datecombo1")->setCurrentIndex(0);
}

void pickLastDay(Treportform& form) {
    QComboBox* c = form.findChild<QComboBox*>("datecombo1");
    c->setCurrentIndex(c->count() - 1);
}

void BM_OpenReportWindow(benchmark::State& state) {
    heavyUser(kYears);
    for (auto _ : state) {
        Treportform form(host());
        form.PrepareReport();
        form.show();
        reporttest::waitForResults(form);
        draw(form);
    }
}

void BM_SwitchToTheLog(benchmark::State& state) {
    auto form = openedReport();
    for (auto _ : state) {
        form->gamelogbutClick();
        draw(*form);
        state.PauseTiming();
        form->TablesbutClick();
        state.ResumeTiming();
    }
}

void BM_SwitchToTheSummary(benchmark::State& state) {
    auto form = openedReport();
    for (auto _ : state) {
        state.PauseTiming();
        form->gamelogbutClick();
        state.ResumeTiming();
        form->TablesbutClick();
        draw(*form);
    }
}

void BM_TableProgressOfTenYears(benchmark::State& state) {
    auto form = openedReport();
    for (auto _ : state) {
        form->t2xClick(7);
        draw(*form);
    }
    state.counters["days"] = double(form->DateList().size());
}

void BM_GameProgressOfTenYears(benchmark::State& state) {
    auto form = openedReport();
    form->gamelogbutClick();
    for (auto _ : state) {
        form->icon1Click(1);
        draw(*form);
    }
}

// The summary between one day and all ten years, back and forth.
void BM_ChangeTheSummaryDays(benchmark::State& state) {
    auto form = openedReport();
    bool all = false;
    for (auto _ : state) {
        all = !all;
        all ? pickFirstDay(*form) : pickLastDay(*form);
        draw(*form);
    }
}

// The log of all ten years: every session of the user in the list.
void BM_FillTheLogWithTenYears(benchmark::State& state) {
    auto form = openedReport();
    form->gamelogbutClick();
    for (auto _ : state) {
        pickFirstDay(*form);
        draw(*form);
        state.PauseTiming();
        pickLastDay(*form);
        state.ResumeTiming();
    }
    pickFirstDay(*form);
    state.counters["rows"] = double(form->logModel().rowCount());
}

void BM_QuestionsOfAnEntry(benchmark::State& state) {
    auto form = openedReport();
    form->gamelogbutClick();
    QTableView* log = form->findChild<QTableView*>("gamelog");
    const QPoint first = log->visualRect(log->model()->index(0, 0)).center();
    const QPoint second = log->visualRect(log->model()->index(1, 0)).center();
    bool which = false;
    for (auto _ : state) {
        which = !which;
        form->gamelogMouseDown(which ? first : second);
        form->gamelogMouseUp();
        draw(*form);
    }
}

// Kilobytes of a line of /proc/self/status.
double statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble();
    return 0;
}

// The highest memory of the process while the window shows every view over all ten years.
void BM_MemoryOfEveryView(benchmark::State& state) {
    heavyUser(kYears);
    double peak = 0;
    for (auto _ : state) {
        // Forget the peak of making the files.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly)) clear.write("5");
        clear.close();
        Treportform form(host());
        form.PrepareReport();
        form.show();
        reporttest::waitForResults(form);
        pickFirstDay(form);
        draw(form);
        form.t2xClick(7);
        draw(form);
        form.gamelogbutClick();
        pickFirstDay(form);
        draw(form);
        form.gamelogMouseDown(QPoint(10, 10));
        form.icon1Click(1);
        draw(form);
        peak = statusKb("VmHWM:") / 1024;
    }
    state.counters["peak_MB"] = peak;
}

BENCHMARK(BM_OpenReportWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToTheLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToTheSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableProgressOfTenYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameProgressOfTenYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeTheSummaryDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillTheLogWithTenYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuestionsOfAnEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryOfEveryView)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
