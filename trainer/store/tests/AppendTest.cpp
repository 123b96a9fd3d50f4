/*
 * Drives ResultStore appends for all four record files: a fixed clock, a user file, tprogress
 * sessions, tanswer answers and ttableanswer timed answers. The first tests compare the written
 * bytes with each record's encode() and check the fallback to the shared folder and per-file
 * failures. The rest check what appends promise under stress: helper processes appending at once,
 * a torn tail padded with mm::kFillerByte, a size limit that cuts writes short, and user removals
 * rewriting the session file while others append. They read files back through forEachRecord or
 * the store's own queries.
 */
#include "StoreTestSupport.h"
#include "common/DelphiDateTime.h"
#include "common/RecordAppend.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/StoreFiles.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

using namespace store;

namespace {

QString data(const QString& name) {
    return mmtest::sharedDir() + "/TABLESDATA/" + name;
}

// Fixed so that every record's timestamp equals mm::toDelphiDateTime(kNow) and can be compared
// byte for byte.
const QDateTime kNow = storetest::at(2023, 3, 15, 9, 30, 15, 250);

ResultStore fixedClockStore() {
    return ResultStore(storetest::testFolders(), mm::systemRandom(), [] { return kNow; });
}

} // namespace

TEST(Append, EachAppendWritesOneStampedRecordToItsFile) {
    ResultStore store = fixedClockStore();
    const double stamp = mm::toDelphiDateTime(kNow);
    // Key 48879 is 0xBEEF, so the per-user files are tables_0000BEEF.tda and tables_0000BEEF.tdw.
    ASSERT_TRUE(store.AppendSession(2, 7, 3, 48879, 99, 3, -1, 1500));
    ASSERT_TRUE(store.AppendAnswer(2, 12, 9, 48879, 99, false, {1, 0, 0, 0, 5}));
    ASSERT_TRUE(store.AppendTimedAnswer(6, 7, 8, 48879, 100, true, 2500));
    ASSERT_TRUE(store.AppendTimedAnswer(6, 7, 9, 48879, 100, false, 0));

    tprogress p;
    p.userKey = 48879;
    p.timestamp = stamp;
    p.kind = 2;
    p.sessionKey = 99;
    p.correct = 7;
    p.wrong = 3;
    p.difficulty = 3;
    p.reactionMs = -1;
    p.score = 1500;
    // Comparing hex strings makes a mismatch show which bytes differ.
    EXPECT_EQ(mmtest::readFile(data("times_tables.pro")).toHex(), p.encode().toHex());

    tanswer a;
    a.userKey = 48879;
    a.timestamp = stamp;
    a.kind = 2;
    a.sessionKey = 99;
    a.first = 12;
    a.second = 9;
    a.further = {1, 0, 0, 0, 5};
    EXPECT_EQ(mmtest::readFile(data("tables_0000BEEF.tda")).toHex(), a.encode().toHex());

    const QByteArray timed = mmtest::readFile(data("tables_0000BEEF.tdw"));
    // Both timed answers land in the same .tdw file, in the order they were appended.
    ASSERT_EQ(timed.size(), 2 * ttableanswer::kSize);
    const ttableanswer second = ttableanswer::decode(timed.constData() + ttableanswer::kSize);
    EXPECT_EQ(second.timestamp, stamp);
    EXPECT_EQ(second.multiplier, 9);
    EXPECT_FALSE(second.correct);
    EXPECT_EQ(ttableanswer::decode(timed.constData()).reactionMs, 2500);
}

TEST(Append, WithoutDataFolderRecordsGoToTheSharedFolder) {
    // A plain file named TABLESDATA stops the data folder from being made, so the writer falls
    // back to the shared folder.
    ASSERT_TRUE(mmtest::writeFile(mmtest::sharedDir() + "/TABLESDATA", "in the way"));
    ResultStore store = fixedClockStore();
    ASSERT_TRUE(store.AppendSession(6, 20, 0, 1, 5, 0, 800, 0));
    EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/times_tables.pro").size(), tprogress::kSize);
    // Readers keep to the data folder and do not see it.
    store.MarkSessionDays(1);
    EXPECT_EQ(std::count(store.dayFlags().begin(), store.dayFlags().end(), 1), 0);
}

TEST(Append, AFileThatCannotBeWrittenIsReported) {
    ASSERT_TRUE(QDir().mkpath(data("tables_00000001.tda")));
    ASSERT_TRUE(QDir().mkpath(data("times_tables.pro")));
    ResultStore store = fixedClockStore();
    // Folders in place of the .tda and .pro files make those two appends fail, while the .tdw file
    // is unaffected and still succeeds.
    EXPECT_FALSE(store.AppendAnswer(6, 1, 2, 1, 5, true));
    EXPECT_FALSE(store.AppendSession(6, 20, 0, 1, 5, 0, 800, 0));
    EXPECT_TRUE(store.AppendTimedAnswer(6, 1, 2, 1, 5, true, 700));
}

TEST(Append, TwoProcessesAppendingAtOnceNeverTearRecords) {
    constexpr int kEach = 10000;
    QList<QProcess*> writers;
    for (const char* key : {"1", "2"}) {
        auto* p = new QProcess;
        p->start(STORE_APPEND_HELPER, {key, QString::number(kEach)});
        writers << p;
    }
    for (QProcess* p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        delete p;
    }
    // For each user key, the session keys of that user's well-formed records, in file order.
    std::map<qint64, std::vector<qint64>> seen;
    int total = 0;
    ASSERT_EQ(forEachRecord(data("times_tables.pro"), tprogress::kSize, kResultBlock, tprogress::kMaxRecords,
                            [&](const char* r) {
                                const tprogress p = tprogress::decode(r);
                                ++total;
                                // Every field of a writer's record is derived from its session key.
                                if (p.correct == p.sessionKey % 21 && p.wrong == 20 - p.correct &&
                                    p.score == p.sessionKey * 3)
                                    seen[p.userKey].push_back(p.sessionKey);
                            }),
              FileRead::Read);
    // Exactly 20000 records: none are lost or duplicated and no extra record appears.
    EXPECT_EQ(total, 2 * kEach);
    std::vector<qint64> expected(kEach);
    std::iota(expected.begin(), expected.end(), 0);
    // Each writer's keys must come out as 0..9999 in order; a torn or interleaved record would
    // fail the field check and leave a gap.
    EXPECT_EQ(seen[1], expected);
    EXPECT_EQ(seen[2], expected);
}

namespace {

constexpr qint64 kKid = 48879;

// A result file of the store: how one record is appended to it (the i-th, distinct from the others)
// and how many of its records the store reads back.
struct ResultFile {
    // The file name under the data folder.
    const char* name;
    // Bytes per record, used to check sizes and padding.
    int recordSize;
    std::function<bool(ResultStore&, int i)> append;
    std::function<int(ResultStore&)> readBack;
};

std::vector<ResultFile> resultFiles() {
    // One day around kNow, so every record stamped by the fixed clock falls inside the queries.
    const QDateTime from = storetest::at(2023, 3, 15, 0), to = storetest::at(2023, 3, 16, 0);
    return {
        {"times_tables.stu", tstudent::kSize,
         [](ResultStore& s, int i) {
             // A distinct name each time, so each call adds a new user record instead of finding
             // an existing one.
             QString name = QStringLiteral("child%1").arg(i);
             bool saved = false;
             s.RegisterUser(name, &saved);
             return saved;
         },
         [](ResultStore& s) { return s.LoadUsers(); }},
        {"times_tables.pro", tprogress::kSize,
         [](ResultStore& s, int i) { return s.AppendSession(6, i % 21, 20 - i % 21, kKid, i, 0, 900, 0); },
         [=](ResultStore& s) {
             s.LoadSessions(kKid, from, to);
             return int(s.sessions().size());
         }},
        {"tables_0000BEEF.tda", tanswer::kSize,
         [](ResultStore& s, int i) { return s.AppendAnswer(3, i % 13, 7, kKid, 99, i % 2 == 0); },
         [=](ResultStore& s) {
             // Every answer uses session 99 and kind 3, so this query returns all of them.
             s.LoadSessionAnswers(3, kKid, from, 99);
             return int(s.sessionAnswers().size());
         }},
        {"tables_0000BEEF.tdw", ttableanswer::kSize,
         [](ResultStore& s, int i) { return s.AppendTimedAnswer(6, 7, 1 + i % 12, kKid, 99, true, 800 + i); },
         [=](ResultStore& s) {
             s.LoadTableHistory(7, kKid, from, to);
             return int(s.tableHistory().size());
         }},
    };
}

} // namespace

TEST(Append, AStrayTailIsPaddedAndEveryLaterRecordIsRead) {
    for (const ResultFile& file : resultFiles()) {
        SCOPED_TRACE(file.name);
        ResultStore store = fixedClockStore();
        ASSERT_TRUE(file.append(store, 0));
        ASSERT_TRUE(file.append(store, 1));
        const QByteArray whole = mmtest::readFile(data(file.name));
        // A killed writer left the first 13 bytes of a record.
        ASSERT_TRUE(mmtest::writeFile(data(file.name), whole + whole.left(13)));
        for (int i = 2; i < 5; ++i)
            ASSERT_TRUE(file.append(store, i));
        // Five records: the two before the tear and the three after; the padded torn record is not
        // among them.
        EXPECT_EQ(file.readBack(store), 5);
        // A plain reader finds the old records in place, the torn one padded, the new ones aligned.
        const QByteArray bytes = mmtest::readFile(data(file.name));
        // On disk there are 6 records: 2 old, 1 padded, 3 new.
        ASSERT_EQ(bytes.size(), 6 * file.recordSize);
        EXPECT_EQ(bytes.left(2 * file.recordSize), whole);
        EXPECT_EQ(bytes.mid(2 * file.recordSize, file.recordSize),
                  whole.left(13) + QByteArray(file.recordSize - 13, mm::kFillerByte));
    }
}

TEST(Append, AFullDiskLosesOnlyTheRecordsThatFailed) {
    for (const ResultFile& file : resultFiles()) {
        SCOPED_TRACE(file.name);
        ResultStore store = fixedClockStore();
        int written = 0;
        {
            // Room for 3.5 records: the fourth append is cut short, the later ones fail.
            const mmtest::FileSizeLimit full(rlim_t(file.recordSize * 7 / 2));
            for (int i = 0; i < 6; ++i)
                written += file.append(store, i) ? 1 : 0;
        }
        EXPECT_EQ(written, 3);
        // The cut-short fourth record leaves no partial bytes behind.
        EXPECT_EQ(mmtest::readFile(data(file.name)).size(), 3 * file.recordSize);
        // Once the limit's scope ends, appends work again and line up on record boundaries.
        for (int i = 6; i < 206; ++i)
            ASSERT_TRUE(file.append(store, i));
        // 203 = the 3 records before the limit + the 200 after it.
        EXPECT_EQ(file.readBack(store), 203);
    }
}

TEST(Append, AUserFileWithATornTailStillFindsItsUsers) {
    ResultStore store = fixedClockStore();
    QString anna = "anna";
    const qint64 key = store.RegisterUser(anna);
    QByteArray bytes = mmtest::readFile(data("times_tables.stu"));
    // A torn tail: the first 40 bytes of Anna's record.
    ASSERT_TRUE(mmtest::writeFile(data("times_tables.stu"), bytes + bytes.left(40)));
    QString ben = "ben";
    const qint64 benKey = store.RegisterUser(ben);
    for (int login = 0; login < 3; ++login) {
        QString again = "ben";
        // Registering an existing name returns its key without adding a record.
        EXPECT_EQ(store.RegisterUser(again), benKey);
        EXPECT_EQ(store.FindUserKey("anna"), key);
    }
    // The torn tail is not counted as a user.
    EXPECT_EQ(store.LoadUsers(), 2);

    // Torn after its names: the padded record is Cara's, and registering her again gives every login
    // that same first key.
    bytes = mmtest::readFile(data("times_tables.stu"));
    ASSERT_TRUE(
        mmtest::writeFile(data("times_tables.stu"), bytes + tstudent{5, "Cara", "Lee"}.encode().left(60)));
    QString cara = "cara lee";
    // The lookup ignores case and joins first name and surname, so "cara lee" matches Cara Lee
    // from the padded record.
    EXPECT_EQ(store.RegisterUser(cara), 5);
    EXPECT_EQ(store.FindUserKey("cara lee"), 5);
}

TEST(Append, SixAppendersLoseNothingWhileUsersAreRemoved) {
    // MM_STRESS_RECORDS raises the count for measuring; the test itself keeps to a few thousand.
    const int each = qEnvironmentVariableIntValue("MM_STRESS_RECORDS") > 0
                         ? qEnvironmentVariableIntValue("MM_STRESS_RECORDS")
                         : 2000;
    constexpr int kAppenders = 6;
    // The appenders' users exist, so their records are never taken for orphans.
    QByteArray users;
    // Users 1 to 6 match the keys passed to the helpers.
    for (qint64 key = 1; key <= kAppenders; ++key)
        users += tstudent{key, "Child" + QByteArray::number(key), ""}.encode();
    ASSERT_TRUE(mmtest::writeFile(data("times_tables.stu"), users));

    QList<QProcess*> writers;
    for (int key = 1; key <= kAppenders; ++key) {
        auto* p = new QProcess;
        p->start(STORE_APPEND_HELPER, {QString::number(key), QString::number(each)});
        writers << p;
    }
    ResultStore store = fixedClockStore();
    int removals = 0;
    const auto running = [&] {
        return std::any_of(writers.begin(), writers.end(),
                           [](QProcess* p) { return p->state() != QProcess::NotRunning; });
    };
    // Keep going until all writers have finished and at least one removal has happened.
    while (running() || removals == 0) {
        QString victim = "victim";
        // Each round registers a victim, gives it 20 sessions, then removes it, which rewrites the
        // session file while the helpers append.
        const qint64 key = store.RegisterUser(victim);
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(store.AppendSession(6, 20, 0, key, i, 0, 700, 0));
        // Six appenders at full speed may keep the lock shared for a whole wait: then the removal is
        // tried again, as the admin would.
        ResultStore::Removal removal;
        while ((removal = store.RemoveUser(victim)) == ResultStore::Removal::Busy)
            QCoreApplication::processEvents();
        ASSERT_EQ(removal, ResultStore::Removal::Removed);
        ++removals;
        // Lets QProcess update the writers' states for running().
        QCoreApplication::processEvents();
    }
    for (QProcess* p : writers) {
        EXPECT_TRUE(p->state() == QProcess::NotRunning || p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        delete p;
    }
    std::map<qint64, std::vector<qint64>> seen;
    int garbled = 0;
    ASSERT_EQ(forEachRecord(data("times_tables.pro"), tprogress::kSize, kResultBlock, tprogress::kMaxRecords,
                            [&](const char* r) {
                                const tprogress p = tprogress::decode(r);
                                // A victim record has correct 20 and session keys 0..19, so 20 !=
                                // i % 21 marks it as garbled; garbled == 0 therefore also means
                                // every victim record was removed.
                                if (p.correct == p.sessionKey % 21 && p.wrong == 20 - p.correct &&
                                    p.score == p.sessionKey * 3)
                                    seen[p.userKey].push_back(p.sessionKey);
                                else
                                    ++garbled;
                            }),
              FileRead::Read);
    std::vector<qint64> expected(static_cast<size_t>(each));
    std::iota(expected.begin(), expected.end(), 0);
    for (qint64 key = 1; key <= kAppenders; ++key)
        EXPECT_EQ(seen[key], expected) << "appender " << key;
    EXPECT_EQ(garbled, 0);
    // Lost records: 6 × each minus the sum of the lengths of the lists in seen.
    std::printf("%d appenders x %d records, %d removals: %zu lost, %d garbled\n", kAppenders, each, removals,
                std::accumulate(seen.begin(), seen.end(), size_t(kAppenders) * size_t(each),
                                [](size_t left, const auto& s) { return left - s.second.size(); }),
                garbled);
}
