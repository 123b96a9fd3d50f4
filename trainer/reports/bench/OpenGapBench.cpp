// Opening the report over a school's data folder: the longest time the window's event loop does not
// turn, from the click that opens the report until the results are shown, in wall time and in the
// CPU time of the window's thread (which a busy machine does not inflate). The files are dropped from
// the page cache before each opening (a cold read, as after a start of the machine).
#include "common/DelphiDateTime.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/reports/Treportform.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/Records.h"
#include "trainer/store/StoreFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

constexpr qint64 kChild = 0x42;
// The child's ten years: 10 activities a day on 200 school days, 20 answers each.
constexpr int kChildDays = 2000;
constexpr int kActivitiesPerDay = 10;
constexpr int kAnswersPerActivity = 20;

// CPU time of the calling thread in nanoseconds: what the window's thread itself spends, whatever
// else the machine runs.
qint64 threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
}

// A data folder whose shared session file holds `sessions` records, the child's among them, and the
// child's answer files.
class SchoolFolder {
public:
    explicit SchoolFolder(qint64 sessions) {
        use();
        data_ = store::DataFolders::ofThisMachine().WritableDataFolder();
        const double firstDay = mm::toDelphiDateTime(QDateTime(QDate(2015, 9, 1), QTime(8, 0)));
        QByteArray timed, answers, shared;
        shared.reserve(sessions * store::tprogress::kSize);
        const qint64 childSessions = qint64(kChildDays) * kActivitiesPerDay;
        const qint64 every = std::max<qint64>(1, sessions / childSessions);
        qint64 childSession = 0;
        for (qint64 i = 0; i < sessions; ++i) {
            store::tprogress p;
            const bool child = i % every == 0 && childSession < childSessions;
            const qint64 n = child ? childSession++ : i;
            p.userKey = child ? kChild : 1000 + i % 159;
            p.timestamp =
                firstDay + double(n / kActivitiesPerDay % kChildDays) + (n % kActivitiesPerDay) / 48.0;
            p.kind = quint8(1 + n % 6);
            p.sessionKey = n;
            p.correct = 15;
            p.wrong = 5;
            p.difficulty = p.kind == 6 ? 0 : quint8(1 + n % 3);
            p.reactionMs = 1500;
            shared += p.encode();
            if (!child) continue;
            for (int q = 0; q < kAnswersPerActivity; ++q) {
                store::ttableanswer t;
                t.userKey = kChild;
                t.timestamp = p.timestamp + q / 86400.0;
                t.kind = 6;
                t.sessionKey = n;
                t.table = quint8(1 + (n + q) % 12);
                t.multiplier = quint8(1 + q % 12);
                t.correct = q % 4 != 0;
                t.reactionMs = 1200;
                timed += t.encode();
                store::tanswer a;
                a.userKey = kChild;
                a.timestamp = t.timestamp;
                a.kind = p.kind;
                a.sessionKey = n;
                a.first = t.table;
                a.second = t.multiplier;
                a.correct = t.correct;
                answers += a.encode();
            }
        }
        write(data_ + store::userFileName(kChild, ".tdw"), timed);
        write(data_ + store::userFileName(kChild, ".tda"), answers);
        write(data_ + store::kSessionFile, shared);
        write(data_ + store::kUserFile, store::tstudent{kChild, "Anna", ""}.encode());
    }

    void use() const { qputenv("MM_SHARED_DIR", QFile::encodeName(dir_.path())); }

    // Drops the folder's files from the page cache.
    void dropCache() const {
        for (const QString& name : QDir(data_).entryList(QDir::Files)) {
            const int fd = ::open(QFile::encodeName(data_ + name).constData(), O_RDONLY);
            if (fd < 0) continue;
            ::fdatasync(fd);
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }

private:
    QTemporaryDir dir_;
    QString data_;
};

const SchoolFolder& schoolFolder(qint64 sessions) {
    static std::map<qint64, std::unique_ptr<SchoolFolder>> folders;
    auto& folder = folders[sessions];
    if (!folder) folder = std::make_unique<SchoolFolder>(sessions);
    folder->use();
    return *folder;
}

struct ChildHost : host::FakeTrainerHost {
    ChildHost() {
        name = QStringLiteral("Anna");
        key = kChild;
        folder = QStringLiteral("/");
    }
};

void BM_LongestEventLoopGapWhileTheReportOpens(benchmark::State& state) {
    const SchoolFolder& folder = schoolFolder(state.range(0));
    ChildHost host;
    double longest = 0, longestCpu = 0, opening = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.dropCache();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuStart = threadCpuNs();
        qint64 last = 0, gap = 0, lastCpu = cpuStart, gapCpu = 0;
        bool shown = false;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.callOnTimeout([&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            gap = std::max(gap, now - last);
            gapCpu = std::max(gapCpu, cpu - lastCpu);
            last = now;
            lastCpu = cpu;
            // A file too large to be real is told in a box; the teacher answers it.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        tick.start(1);
        {
            Treportform form(host);
            QObject::connect(&form, &Treportform::resultsShown, [&] { shown = true; });
            form.PrepareReport();
            form.show();
            while (!shown)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // The first frame with the results.
            QCoreApplication::processEvents();
            opening = double(clock.nsecsElapsed()) / 1e6;
            gap = std::max(gap, clock.nsecsElapsed() - last);
            gapCpu = std::max(gapCpu, threadCpuNs() - lastCpu);
        }
        longest = std::max(longest, double(gap) / 1e6);
        longestCpu = std::max(longestCpu, double(gapCpu) / 1e6);
    }
    state.counters["longest_gap_ms"] = longest;
    state.counters["longest_gap_cpu_ms"] = longestCpu;
    state.counters["shown_after_ms"] = opening;
}

} // namespace

BENCHMARK(BM_LongestEventLoopGapWhileTheReportOpens)
    ->Arg(1000000)
    ->Arg(store::kMaxSessionRecords)
    ->Arg(5000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
