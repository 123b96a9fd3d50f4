// Query speed over large result files, against plain sequential reading of the same files.
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace store;

namespace {

// The one user whose ".tdw" is written; no record of the user file carries this key.
constexpr qint64 kUser = 0x0123456789ABCDEF;
constexpr int kRecords = 1000000;
// Record timestamps are day numbers starting at kFirstDay; kFrom below is the same day as a date,
// counted from 1899-12-30.
constexpr double kFirstDay = 44000;

// A shared folder holding a ".tdw" and a ".pro" of a million records each and 1000 users.
class Fixture {
public:
    Fixture() {
        // The files below go to WritableDataFolder and the benchmarks read them through
        // DataFolder, so both are expected to resolve into this temporary directory.
        qputenv("MM_SHARED_DIR", QFile::encodeName(dir_.path()));
        const QString data = DataFolders::ofThisMachine().WritableDataFolder();
        // A fixed seed makes every run build the same files.
        QRandomGenerator random(1);
        QByteArray timed;
        timed.reserve(qsizetype(kRecords) * ttableanswer::kSize);
        for (int i = 0; i < kRecords; ++i) {
            ttableanswer t;
            t.userKey = kUser;
            // There are a thousand answers per day, so the million records span 1000 days from
            // kFirstDay, and each session holds 20 answers.
            t.timestamp = kFirstDay + i / 1000.0;
            t.kind = 6;
            t.sessionKey = i / 20;
            t.table = quint8(1 + i % 12);
            t.multiplier = quint8(1 + i % 11);
            // About three answers in four are correct.
            t.correct = random.bounded(4) != 0;
            t.reactionMs = int(random.bounded(5000));
            timed += t.encode();
        }
        write(data + userFileName(kUser, ".tdw"), timed);
        QByteArray sessions;
        sessions.reserve(qsizetype(kRecords) * tprogress::kSize);
        for (int i = 0; i < kRecords; ++i) {
            tprogress p;
            // This gives 250000 of the million sessions, one in every four records, with kinds
            // cycling from 1 to 6.
            p.userKey = i % 4 == 0 ? kUser : i; // a quarter belongs to the user
            p.timestamp = kFirstDay + i / 1000.0;
            p.kind = quint8(1 + i % 6);
            p.sessionKey = i;
            p.correct = 15;
            p.wrong = 5;
            sessions += p.encode();
        }
        write(data + "times_tables.pro", sessions);
        QByteArray users;
        for (int i = 0; i < 1000; ++i) {
            QByteArray first, rest;
            for (int k = 0; k < 6; ++k)
                first += char('a' + random.bounded(26));
            for (int k = 0; k < 8; ++k)
                rest += char('a' + random.bounded(26));
            // User keys run from 0 to 999, and every user whose i is divisible by 3 (334 of them)
            // has no rest of name.
            users += tstudent{i, first, i % 3 ? rest : QByteArray()}.encode();
        }
        write(data + "times_tables.stu", users);
    }

    QString file(const QString& name) const { return DataFolders::ofThisMachine().DataFolder() + name; }

private:
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // A failed or short write aborts, so no benchmark runs over a partial file.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }

    QTemporaryDir dir_;
};

// The fixture is built once, on the first call, and shared by every benchmark. The ResultStore
// benchmarks call it before creating the store, so that the files exist first.
Fixture& fixture() {
    static Fixture f;
    return f;
}

const QDateTime kFrom = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addDays(qint64(kFirstDay));
// 1100 days reach past the 1000 days the records cover, so every timestamp written lies inside the
// range.
const QDateTime kTo = kFrom.addDays(1100);

qint64 readSequentially(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    QByteArray buffer(1 << 16, '\0');
    qint64 total = 0;
    while (const qint64 n = f.read(buffer.data(), buffer.size())) {
        if (n < 0) break;
        // Folding the buffer's first byte into the total makes the result depend on the bytes
        // read, not just on their count.
        total += n + buffer[0];
    }
    return total;
}

void BM_ReadTimedAnswersSequentially(benchmark::State& state) {
    const QString path = fixture().file(userFileName(kUser, ".tdw"));
    for (auto _ : state)
        benchmark::DoNotOptimize(readSequentially(path));
}

void BM_ReadSessionsSequentially(benchmark::State& state) {
    const QString path = fixture().file("times_tables.pro");
    for (auto _ : state)
        benchmark::DoNotOptimize(readSequentially(path));
}

// CountTableAnswers reads both files, so its yardstick is reading both.
void BM_ReadBothSequentially(benchmark::State& state) {
    const QString timed = fixture().file(userFileName(kUser, ".tdw"));
    const QString sessions = fixture().file("times_tables.pro");
    for (auto _ : state)
        benchmark::DoNotOptimize(readSequentially(timed) + readSequentially(sessions));
}

void BM_LoadSessions(benchmark::State& state) {
    fixture();
    ResultStore store(DataFolders::ofThisMachine());
    for (auto _ : state) {
        store.LoadSessions(kUser, kFrom, kTo);
        benchmark::DoNotOptimize(store.sessions().size());
    }
    // The number of sessions the last query kept, which is at most the 250000 written for the
    // user.
    state.counters["sessions"] = double(store.sessions().size());
}

void BM_CountTableAnswers(benchmark::State& state) {
    fixture();
    ResultStore store(DataFolders::ofThisMachine());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.CountTableAnswers(kUser, kFrom, kTo));
    // Only table 1 (index 0) is reported; it gets every twelfth record, which is 83334 of the
    // million.
    state.counters["answers"] = store.tableTally()[0].correct + store.tableTally()[0].wrong;
}

void BM_LoadUsers(benchmark::State& state) {
    fixture();
    ResultStore store(DataFolders::ofThisMachine());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.LoadUsers());
}

BENCHMARK(BM_ReadTimedAnswersSequentially)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSessionsSequentially)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBothSequentially)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSessions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTableAnswers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadUsers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
