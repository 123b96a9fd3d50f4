// A FIFO (or any file that is not a regular file) put in place of a file of the store must not hang
// the trainer: it counts as a missing file, and writes to it fail.
#include "StoreTestSupport.h"
#include "testsupport/Fifo.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/AdminClear.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/Settings.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace store;

namespace {

// A key with no records of its own, so each case depends only on the FIFO it sets up.
constexpr qint64 kKid = 48879;

QString data(const QString& name) {
    return mmtest::sharedDir() + "/TABLESDATA/" + name;
}

} // namespace

TEST(SpecialFiles, AFifoInPlaceOfAnyFileCountsAsMissing) {
    const QDateTime from = storetest::at(2020, 1, 1), to = storetest::at(2030, 1, 1);
    struct Case {
        QString fifo;
        std::function<void(ResultStore&)> use;
    };
    const std::vector<Case> cases = {
        {mmtest::sharedDir() + "/tables_settings.dat",
         [](ResultStore&) {
             // A default TablesSettings is used, so all three flags on shows the FIFO was treated
             // as a missing file.
             TablesSettings s;
             LoadSettings(storetest::testFolders(), s);
             EXPECT_TRUE(s.musicIntros && s.gameSounds && s.fullscreen);
             EXPECT_TRUE(
                 SaveSettings(storetest::testFolders(), {true, false, true})); // takes the FIFO's place
             TablesSettings saved;
             LoadSettings(storetest::testFolders(), saved);
             EXPECT_FALSE(saved.gameSounds);
         }},
        {data("times_tables.stu"),
         [](ResultStore& store) {
             // The FIFO as the user file reads as no users. Registration reports that it was not
             // saved, and removal fails.
             EXPECT_EQ(store.LoadUsers(), 0);
             EXPECT_EQ(store.FindUserKey("anna"), kNoUser);
             QString name = "anna";
             bool saved = true;
             store.RegisterUser(name, &saved);
             EXPECT_FALSE(saved);
             EXPECT_EQ(store.RemoveUser("Anna"), ResultStore::Removal::Failed);
         }},
        {data("times_tables.pro"),
         [&](ResultStore& store) {
             store.LoadSessions(kKid, from, to);
             store.MarkSessionDays(kKid);
             // No sessions are loaded, and both the append and the removal of that user's sessions
             // return false.
             EXPECT_TRUE(store.sessions().empty());
             EXPECT_FALSE(store.AppendSession(6, 20, 0, kKid, 1, 0, 500, 0));
             EXPECT_FALSE(store.RemoveUserSessions(kKid));
         }},
        {data(userFileName(kKid, ".tda")),
         [&](ResultStore& store) {
             // With the FIFO as the answer file, both the load and the append fail.
             EXPECT_FALSE(store.LoadSessionAnswers(6, kKid, from, 1));
             EXPECT_FALSE(store.AppendAnswer(6, 2, 3, kKid, 1, true));
         }},
        {data(userFileName(kKid, ".tdw")),
         [&](ResultStore& store) {
             store.MarkWorksheetDays(kKid);
             // The FIFO as the worksheet file makes every worksheet query and the timed append
             // return false.
             EXPECT_FALSE(store.CountTableAnswers(kKid, from, to));
             EXPECT_FALSE(store.LoadTableHistory(2, kKid, from, to));
             EXPECT_FALSE(store.AppendTimedAnswer(6, 2, 3, kKid, 1, true, 400));
         }},
        {data("times_tables.lock"),
         [&](ResultStore& store) {
             // Appends lock the file itself instead; a rewrite cannot be made safe and is refused.
             QString name = "anna";
             bool saved = false;
             store.RegisterUser(name, &saved);
             // The lock FIFO does not stop registration or an append, but a user removal is
             // refused.
             EXPECT_TRUE(saved);
             EXPECT_TRUE(store.AppendSession(6, 20, 0, kKid, 1, 0, 500, 0));
             EXPECT_EQ(store.RemoveUser("Anna"), ResultStore::Removal::Failed);
         }},
        {data("tempstudents.tmp"),
         [&](ResultStore& store) {
             QString name = "anna";
             store.RegisterUser(name);
             // The test expects a FIFO under this name not to stop a removal from succeeding.
             EXPECT_TRUE(store.RemoveUser("Anna") == ResultStore::Removal::Removed);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fifo.toStdString());
        // Each case clears the data folder and the settings file, so its FIFO is the only special
        // file present.
        QDir(data("")).removeRecursively();
        QDir().mkpath(data(""));
        QFile::remove(mmtest::sharedDir() + "/tables_settings.dat");
        ASSERT_TRUE(mmtest::makeFifo(c.fifo));
        ResultStore store(storetest::testFolders(), mm::systemRandom(),
                          [] { return storetest::at(2023, 3, 15); });
        // The case runs under finishesDespiteFifos, and "blocked" is printed if it did not finish
        // despite the FIFO.
        EXPECT_TRUE(mmtest::finishesDespiteFifos({c.fifo}, [&] { c.use(store); })) << "blocked";
    }
}
