// A result file larger than any school makes (a classmate's `truncate -s 15T`) is reported as damaged
// and left unread and unrewritten, and everything else goes on working.
#include "StoreTestSupport.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace store;

namespace {

QString data(const QString& name) {
    return storetest::testFolders().WritableDataFolder() + name;
}

// A sparse file of the given size: nothing on the disk, all of it to a reader.
void makeSparse(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}

} // namespace

TEST(OversizedFiles, AreReportedAndNeitherReadNorRewritten) {
    const QDateTime from = storetest::at(2020, 1, 1), to = storetest::at(2030, 1, 1);
    struct Case {
        QString file; // ".tda"/".tdw" for Anna's own file
        qint64 size;
        std::function<void(ResultStore&, qint64 anna)> query;
    };
    const std::vector<Case> cases = {
        {kSessionFile, qint64(15) << 40, [&](ResultStore& s, qint64 k) { s.LoadSessions(k, from, to); }},
        {kSessionFile, (tprogress::kMaxRecords + 1) * tprogress::kSize,
         [&](ResultStore& s, qint64 k) { s.MarkSessionDays(k); }},
        {".tdw", (ttableanswer::kMaxRecords + 1) * ttableanswer::kSize,
         [&](ResultStore& s, qint64 k) { EXPECT_FALSE(s.CountTableAnswers(k, from, to)); }},
        {".tdw", qint64(15) << 40,
         [&](ResultStore& s, qint64 k) { EXPECT_FALSE(s.LoadTableHistory(3, k, from, to)); }},
        {".tda", (tanswer::kMaxRecords + 1) * tanswer::kSize,
         [&](ResultStore& s, qint64 k) {
             EXPECT_FALSE(s.LoadSessionAnswers(6, k, storetest::at(2023, 3, 15), 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " " + std::to_string(c.size));
        QDir(data("")).removeRecursively();
        ResultStore store(storetest::testFolders(), mm::systemRandom(),
                          [] { return storetest::at(2023, 3, 15); });
        QString anna = "anna", ben = "ben";
        const qint64 annaKey = store.RegisterUser(anna);
        const qint64 benKey = store.RegisterUser(ben);
        ASSERT_TRUE(store.AppendTimedAnswer(6, 3, 4, benKey, 1, true, 900));
        const QString file = c.file.startsWith('.') ? userFileName(annaKey, c.file) : c.file;
        makeSparse(data(file), c.size);

        QElapsedTimer clock;
        clock.start();
        c.query(store, annaKey);
        EXPECT_EQ(store.takeDamagedFiles(), QStringList{storetest::testFolders().DataFolder() + file});
        EXPECT_TRUE(store.takeDamagedFiles().isEmpty()); // told once
        // The rest works: another child's file is read, a removal goes through without rewriting.
        EXPECT_TRUE(store.CountTableAnswers(benKey, from, to));
        EXPECT_EQ(store.tableTally()[2].correct, 1);
        EXPECT_EQ(store.RemoveUser("Ben"), ResultStore::Removal::Removed);
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(QFileInfo(data(file)).size(), c.size);
        EXPECT_EQ(store.FindUserKey("ben"), kNoUser);
        EXPECT_EQ(store.FindUserKey("anna"), annaKey);
    }
}
