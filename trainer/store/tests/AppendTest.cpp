#include "StoreTestSupport.h"
#include "common/DelphiDateTime.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/StoreFiles.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

using namespace store;

namespace {

QString data(const QString& name) {
    return mmtest::sharedDir() + "/TABLESDATA/" + name;
}

const QDateTime kNow = storetest::at(2023, 3, 15, 9, 30, 15, 250);

ResultStore fixedClockStore() {
    return ResultStore(ResultStore::systemRandom(), [] { return kNow; });
}

} // namespace

TEST(Append, EachAppendWritesOneStampedRecordToItsFile) {
    ResultStore store = fixedClockStore();
    const double stamp = mm::toDelphiDateTime(kNow);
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
    ASSERT_EQ(timed.size(), 2 * ttableanswer::kSize);
    const ttableanswer second = ttableanswer::decode(timed.constData() + ttableanswer::kSize);
    EXPECT_EQ(second.timestamp, stamp);
    EXPECT_EQ(second.multiplier, 9);
    EXPECT_FALSE(second.correct);
    EXPECT_EQ(ttableanswer::decode(timed.constData()).reactionMs, 2500);
}

TEST(Append, WithoutDataFolderRecordsGoToTheSharedFolder) {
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
    std::map<qint64, std::vector<qint64>> seen;
    int total = 0;
    ASSERT_TRUE(ForEachRecord(data("times_tables.pro"), tprogress::kSize, kResultBlock, [&](const char* r) {
        const tprogress p = tprogress::decode(r);
        ++total;
        // Every field of a writer's record is derived from its session key.
        if (p.correct == p.sessionKey % 21 && p.wrong == 20 - p.correct && p.score == p.sessionKey * 3)
            seen[p.userKey].push_back(p.sessionKey);
    }));
    EXPECT_EQ(total, 2 * kEach);
    std::vector<qint64> expected(kEach);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen[1], expected);
    EXPECT_EQ(seen[2], expected);
}
