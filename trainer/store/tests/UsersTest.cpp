/*
 * Exercises the user side of ResultStore in the shared test folder. The tests cover: registering
 * and finding users by name, drawing user and session keys from an injected generator, loading and
 * sorting the user list, removing a user along with their session and answer records, and
 * detecting and repairing an oversized user file. The helpers write encoded tstudent records
 * straight into times_tables.stu and wrap RegisterUser, which takes the name by reference and
 * rewrites it to its display form. Many checks compare file sizes against multiples of
 * tstudent::kSize to count how many records were actually written.
 */
#include "StoreTestSupport.h"
#include "common/RetryingAppender.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/StoreFiles.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <future>
#include <gtest/gtest.h>
#include <set>

using namespace store;
using storetest::scripted;

namespace {

// Every store file the tests inspect lives under TABLESDATA in the shared test folder.
QString data(const QString& name) {
    return mmtest::sharedDir() + "/TABLESDATA/" + name;
}

// Records are concatenated in the given order. The tail lets a test add bytes that do not form a
// whole record.
void writeUsers(const std::vector<tstudent>& users, const QByteArray& tail = {}) {
    QByteArray bytes;
    for (const tstudent& u : users)
        bytes += u.encode();
    ASSERT_TRUE(mmtest::writeFile(data("times_tables.stu"), bytes + tail));
}

// RegisterUser overwrites its argument with the stored display form, so the helper works on a copy
// and hands that form back through shown only when a pointer is given.
qint64 registered(ResultStore& store, const QString& typed, QString* shown = nullptr) {
    QString name = typed;
    const qint64 key = store.RegisterUser(name);
    if (shown) *shown = name;
    return key;
}

} // namespace

TEST(Users, SameNameSameUser) {
    ResultStore store{storetest::testFolders()};
    QString shown;
    const qint64 anna = registered(store, "anna", &shown);
    EXPECT_EQ(shown, "Anna");
    // All three spellings normalise to "Anna" and therefore reach the same key.
    EXPECT_EQ(registered(store, "ANNA"), anna);
    EXPECT_EQ(registered(store, "Anna"), anna);
    const qint64 smith = registered(store, "anna  smith", &shown);
    EXPECT_EQ(shown, "Anna Smith");
    // An all-capital two-word name is kept as typed, so it becomes a user separate from "Anna
    // Smith".
    const qint64 upper = registered(store, "ANNA SMITH", &shown);
    EXPECT_EQ(shown, "ANNA SMITH");
    EXPECT_NE(smith, anna);
    EXPECT_NE(upper, smith);
    EXPECT_EQ(registered(store, "a", &shown), registered(store, "a"));
    EXPECT_EQ(shown, "a");

    // Four distinct users exist: Anna, Anna Smith, ANNA SMITH and a. Repeat registrations append
    // nothing, so the file holds exactly four records.
    EXPECT_EQ(QFileInfo(data("times_tables.stu")).size(), 4 * tstudent::kSize);
    EXPECT_EQ(store.FindUserKey("anna smith"), smith);
    EXPECT_EQ(store.FindUserKey("A"), kNoUser); // the stored one-letter name is "a"
    EXPECT_EQ(store.FindUserKey("nobody"), kNoUser);
}

TEST(Users, ALongNameFindsItsUserAgain) {
    ResultStore store{storetest::testFolders()};
    // Both words exceed forty bytes, so the stored parts are cut. Registering or finding the full
    // typed name must still match that one cut record.
    const QString longName = "bartholomew-maximilian-fitzgerald-wellington the-third-of-that-name-and-more";
    const qint64 key = registered(store, longName);
    EXPECT_EQ(registered(store, longName), key);
    EXPECT_EQ(store.FindUserKey(longName), key);
    EXPECT_EQ(QFileInfo(data("times_tables.stu")).size(), tstudent::kSize);
}

TEST(Users, ANameRegisteredWhileTheShareIsFullWaitsAndGoesInOnce) {
    ResultStore store{storetest::testFolders()};
    const qint64 anna = registered(store, "anna");
    mm::RetryingAppender later(mmtest::scratchDir() + "/tables.pending");
    QString bob = "bob";
    bool saved = false;
    qint64 key = kNoUser;
    {
        // While the size limit allows only one record, Bob's record cannot be appended.
        // Registration still returns a key and reports saved, because the record waits in the
        // RetryingAppender.
        const mmtest::FileSizeLimit full{rlim_t(tstudent::kSize)};
        key = store.RegisterUser(bob, &saved, &later);
    }
    EXPECT_TRUE(saved);
    EXPECT_NE(key, kNoUser);
    EXPECT_TRUE(later.waiting());
    EXPECT_EQ(QFileInfo(data("times_tables.stu")).size(), tstudent::kSize);
    // The pending file did not fit under the limit either: the name waits in memory, whole.
    ASSERT_EQ(later.pending().size(), 1u);
    // Logging in again meanwhile finds the waiting name.
    QString again = "bob";
    // While the record is pending, registering the same name again returns the waiting key instead
    // of drawing a new one.
    EXPECT_EQ(store.RegisterUser(again, nullptr, &later), key);
    // With the limit gone, a retry writes the record, so the file grows to two records and Bob can
    // be found.
    later.retryTimer();
    EXPECT_FALSE(later.waiting());
    EXPECT_EQ(store.FindUserKey("bob"), key);
    EXPECT_EQ(store.FindUserKey("anna"), anna);
    EXPECT_EQ(QFileInfo(data("times_tables.stu")).size(), 2 * tstudent::kSize);
}

TEST(Users, NewKeysAvoidTakenKeysAndMinusOne) {
    // First user 0x0101..01; the second draws 0x0101..01 (taken), then all 0xFF (-1), then 0x0202..02.
    std::deque<int> draws = storetest::keyBytes(1);
    for (int b : {1, 255, 2})
        for (int i : storetest::keyBytes(b))
            draws.push_back(i);
    // Each user key takes eight draws, one per byte. The second registration therefore consumes
    // three keys' worth of draws before it settles on 0x0202020202020202.
    ResultStore store(storetest::testFolders(), scripted(draws));
    EXPECT_EQ(registered(store, "anna"), 0x0101010101010101);
    EXPECT_EQ(registered(store, "ben"), 0x0202020202020202);
    // A generator that only repeats a taken key gives up instead of looping.
    ResultStore stuck(storetest::testFolders(), [](int, int) { return 1; });
    bool saved = true;
    QString carl = "carl";
    // Giving up returns kNoUser and clears saved. It writes nothing, so the file still holds only
    // Anna's and Ben's records.
    EXPECT_EQ(stuck.RegisterUser(carl, &saved), kNoUser);
    EXPECT_FALSE(saved);
    EXPECT_EQ(QFileInfo(data("times_tables.stu")).size(), 2 * tstudent::kSize);
}

TEST(Users, KeysStayInTheirRanges) {
    // Highest draws give the top of each range.
    ResultStore high(storetest::testFolders(), [](int, int hi) { return hi; });
    EXPECT_EQ(high.NewSessionKey(), 122199976);
    // Every byte drawn at its highest value gives all 0xFF bytes, which is -1 as a signed 64-bit
    // key.
    EXPECT_EQ(high.NewUserKey(), -1);
    ResultStore low(storetest::testFolders(), [](int, int) { return 0; });
    EXPECT_EQ(low.NewSessionKey(), 0);
    // Draws fill the key from the lowest byte up: 1 becomes the low byte and the eighth draw,
    // 0x80, the top byte, which makes the key negative.
    ResultStore bytes(storetest::testFolders(), scripted({1, 2, 3, 4, 5, 6, 7, 0x80}));
    EXPECT_EQ(bytes.NewUserKey(), qint64(0x8007060504030201));
}

TEST(Users, LoadUsersSortsByRestOfNameThenFirstName) {
    writeUsers({{1, "Anna", "Zulu"},
                {2, "Zoe", ""},
                {3, "\xc9lise", ""},
                {4, "Ben", "Adams"},
                {5, "Zed", ""},
                {6, "Ann", "Zulu"}});
    ResultStore store{storetest::testFolders()};
    // After the six loaded users the list holds an empty entry with kNoUser, which the last two
    // checks inspect.
    EXPECT_EQ(store.LoadUsers(), 6);
    QStringList names;
    for (int i = 0; i < 6; ++i)
        names << store.users()[size_t(i)].displayName();
    // Keys: AdamsBen, ZuluAnn, ZuluAnna, Zed, Zoe, Élise (0xC9 sorts after every ASCII letter).
    EXPECT_EQ(names, (QStringList{"Ben Adams", "Zed", "Zoe", "Ann Zulu", "Anna Zulu", "Élise"}));
    EXPECT_EQ(store.users()[6].key, kNoUser);
    EXPECT_TRUE(store.users()[6].firstName.isEmpty());
}

TEST(Users, LoadUsersFromOddFiles) {
    ResultStore store{storetest::testFolders()};
    EXPECT_EQ(store.LoadUsers(), 0); // no file
    writeUsers({});
    EXPECT_EQ(store.LoadUsers(), 0);
    // A tail of 95 'x' bytes yields no listed user.
    writeUsers({}, QByteArray(95, 'x'));
    EXPECT_EQ(store.LoadUsers(), 0);

    std::vector<tstudent> many;
    // Names count down from "1000" to "0000" in file order, so the last record would sort first.
    // LoadUsers still returns 1001, yet the held list starts at "0001".
    for (int i = 0; i < 1001; ++i)
        many.push_back({i, QByteArray::number(1000 - i).rightJustified(4, '0'), ""});
    writeUsers(many, "partial");
    EXPECT_EQ(store.LoadUsers(), 1001);
    EXPECT_EQ(store.users()[0].firstName, "0001"); // the 1001st user ("0000") is not held
    EXPECT_EQ(store.users()[999].firstName, "1000");

    // Noise around one real user: only records that can be users are listed.
    QByteArray noise(50 * tstudent::kSize + 17, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    noise.replace(20 * tstudent::kSize, tstudent::kSize, tstudent{77, "Zelda", ""}.encode());
    ASSERT_TRUE(mmtest::writeFile(data("times_tables.stu"), noise));
    const int listed = store.LoadUsers();
    EXPECT_GE(listed, 1);
    EXPECT_LT(listed, 10);
    // Random records may occasionally pass as users. The bounds tolerate a few, but every listed
    // entry must have a first name of 1 to 40 bytes and a rest of at most 40 bytes.
    for (int i = 0; i < listed; ++i) {
        const tstudent& u = store.users()[size_t(i)];
        EXPECT_TRUE(u.firstName.size() >= 1 && u.firstName.size() <= 40 && u.restOfName.size() <= 40);
    }
    EXPECT_EQ(store.FindUserKey("zelda"), 77);
    QString name = "anna";
    // Registering still succeeds after loading a noisy file.
    EXPECT_NE(store.RegisterUser(name), kNoUser);
}

TEST(Users, RemoveUserTakesTheirSessionsAndAnswersButKeepsTimedAnswers) {
    ResultStore store(storetest::testFolders(), mm::systemRandom(),
                      [] { return storetest::at(2023, 3, 15); });
    const qint64 anna = registered(store, "anna");
    const qint64 ben = registered(store, "ben");
    // Anna gets two sessions, answers and timed answers, and Ben one of each, all stamped by the
    // fixed clock.
    for (const qint64 key : {anna, ben, anna}) {
        ASSERT_TRUE(store.AppendSession(6, 18, 2, key, 1, 0, 900, 0));
        ASSERT_TRUE(store.AppendAnswer(6, 3, 4, key, 1, true));
        ASSERT_TRUE(store.AppendTimedAnswer(6, 3, 4, key, 1, true, 900));
    }
    // Removal is asked for by display form and deletes Anna's user record.
    EXPECT_TRUE(store.RemoveUser("Anna") == ResultStore::Removal::Removed);
    EXPECT_EQ(store.FindUserKey("anna"), kNoUser);
    EXPECT_EQ(store.FindUserKey("ben"), ben);
    EXPECT_EQ(store.LoadUsers(), 1);
    // Only Ben's session is left in the day's window, and the progress file shrinks to a single
    // record.
    store.LoadSessions(ben, storetest::at(2023, 3, 15, 0), storetest::at(2023, 3, 16, 0));
    EXPECT_EQ(store.sessions().size(), 1u);
    EXPECT_EQ(QFileInfo(data("times_tables.pro")).size(), tprogress::kSize);
    // Anna's answer file is deleted but her timed-answer file stays, and no temporary file may
    // remain.
    EXPECT_FALSE(QFileInfo::exists(data(userFileName(anna, ".tda"))));
    EXPECT_TRUE(QFileInfo::exists(data(userFileName(ben, ".tda"))));
    EXPECT_TRUE(QFileInfo::exists(data(userFileName(anna, ".tdw"))));
    EXPECT_EQ(QDir(data("")).entryList({"*.tmp"}, QDir::Files), QStringList());
}

TEST(Users, RemoveUserWithoutUserFileFails) {
    ResultStore store{storetest::testFolders()};
    // With no user file at all, removal reports Failed.
    EXPECT_EQ(store.RemoveUser("Anna"), ResultStore::Removal::Failed);
}

TEST(Users, ARemovalClearsWhatAnInterruptedOneLeftBehind) {
    ResultStore store(storetest::testFolders(), mm::systemRandom(),
                      [] { return storetest::at(2023, 3, 15); });
    const qint64 anna = registered(store, "anna");
    const qint64 ben = registered(store, "ben");
    const qint64 cara = registered(store, "cara");
    for (const qint64 key : {anna, ben, cara, qint64(0xDEAD)}) {
        ASSERT_TRUE(store.AppendSession(6, 18, 2, key, 1, 0, 900, 0));
        ASSERT_TRUE(store.AppendAnswer(6, 3, 4, key, 1, true));
        ASSERT_TRUE(store.AppendTimedAnswer(6, 3, 4, key, 1, true, 900));
    }
    // A removal of Cara stopped after the user file: her records and answers stayed, with the
    // temporary files; 0xDEAD is a key without a user, as a late outside game leaves it.
    writeUsers({{anna, "Anna", ""}, {ben, "Ben", ""}});
    ASSERT_TRUE(mmtest::writeFile(data("tempstudents.tmp"), "half"));
    ASSERT_TRUE(mmtest::writeFile(data("tempresults.tmp"), "half"));
    ASSERT_TRUE(mmtest::writeFile(data("tables_dead.tda"), "not a name the store writes"));

    // The removal is started through a std::future, and get() blocks until it has finished.
    std::future<ResultStore::Removal> removal = store.startRemoveUser("Ben");
    ASSERT_EQ(removal.get(), ResultStore::Removal::Removed);
    EXPECT_EQ(store.LoadUsers(), 1);
    EXPECT_EQ(store.users()[0].key, anna);
    std::set<qint64> sessionKeys;
    // Reading the progress file back collects the key of every remaining session. Only Anna's key
    // is left, so the sessions of Ben, Cara and the keyless 0xDEAD are all gone.
    forEachRecord(data("times_tables.pro"), tprogress::kSize, kResultBlock, tprogress::kMaxRecords,
                  [&](const char* r) { sessionKeys.insert(recordUserKey(r)); });
    EXPECT_EQ(sessionKeys, std::set<qint64>{anna});
    const QStringList left = QDir(data("")).entryList(QDir::Files, QDir::Name);
    // Ben's and Cara's answer files and the 0xDEAD user's answer file are removed. The oddly named
    // tables_dead.tda stays.
    EXPECT_EQ(left.filter(".tda"), QStringList({userFileName(anna, ".tda"), "tables_dead.tda"}));
    // The four timed-answer files belong to Anna, Ben, Cara and 0xDEAD.
    EXPECT_EQ(left.filter(".tdw").size(), 4); // timed answers stay, as with every removal
    EXPECT_EQ(left.filter(".tmp"), QStringList());
}

TEST(Users, AnAbsurdlyLargeUserFileIsReportedAndNeverLoaded) {
    // Zero records in a sparse file: 100,000 fill the user file, one more makes it damaged.
    const QString path = data("times_tables.stu");
    const qint64 full = ResultStore::kMaxUserRecords;
    for (const qint64 records : {full, full + 1}) {
        SCOPED_TRACE(records);
        ASSERT_TRUE(mmtest::writeFile(path, ""));
        // resize makes the file the size of that many records without writing a readable name, so
        // the size alone decides the outcome.
        ASSERT_TRUE(QFile(path).resize(records * tstudent::kSize));
        ResultStore store{storetest::testFolders()};
        const bool damaged = records > full;
        // Neither size loads a user, but only the size over kMaxUserRecords is flagged as damaged.
        EXPECT_EQ(store.LoadUsers(), 0);
        EXPECT_EQ(store.userFileDamaged(), damaged);
        QString name = "anna";
        bool saved = true;
        // Registration fails in both cases, yet the name is still rewritten to its display form.
        EXPECT_EQ(store.RegisterUser(name, &saved), kNoUser);
        EXPECT_FALSE(saved);
        EXPECT_EQ(name, "Anna");
        EXPECT_EQ(store.FindUserKey("anna"), kNoUser);
        EXPECT_EQ(store.RemoveUser("Anna") == ResultStore::Removal::Removed,
                  !damaged); // a full file is rewritten, a damaged one never
        // The full file is rewritten with no records kept, leaving size 0, while the damaged file
        // keeps its size.
        EXPECT_EQ(QFileInfo(path).size(), damaged ? records * tstudent::kSize : 0);
    }
}

TEST(Users, ADamagedUserFileIsRepairedKeepingEveryReadableNameAndABackup) {
    // Junk past the limit, between two real users and a second record of a name (logins use the first).
    const QByteArray junk(int((ResultStore::kMaxUserRecords + 5) * tstudent::kSize), '\0');
    writeUsers({{11, "Anna", ""}, {12, "Anna", ""}}, junk + tstudent{13, "Ben", "Botha"}.encode());
    const qint64 damagedSize = QFileInfo(data("times_tables.stu")).size();
    ResultStore store{storetest::testFolders()};
    EXPECT_EQ(store.LoadUsers(), 0);
    EXPECT_TRUE(store.userFileDamaged());

    // Repair keeps only the first Anna record and Ben Botha, and leaves a .bak copy the size of
    // the damaged file.
    EXPECT_EQ(store.repairUserFile(), ResultStore::Repair::Repaired);
    EXPECT_EQ(store.LoadUsers(), 2);
    EXPECT_FALSE(store.userFileDamaged());
    EXPECT_EQ(store.FindUserKey("anna"), 11);
    EXPECT_EQ(store.FindUserKey("ben botha"), 13);
    EXPECT_EQ(QFileInfo(data("times_tables.stu.bak")).size(), damagedSize);
    QString cara = "cara";
    bool saved = false;
    // After the repair, a new user can be registered and saved again.
    EXPECT_NE(store.RegisterUser(cara, &saved), kNoUser);
    EXPECT_TRUE(saved);
    // A second repair of the now sound file reports NotDamaged.
    EXPECT_EQ(store.repairUserFile(), ResultStore::Repair::NotDamaged);

    // Beyond what a repair reads: told, and nothing is touched.
    ASSERT_TRUE(QFile(data("times_tables.stu")).resize(qint64(15) << 40));
    // At 15 × 2^40 bytes the file is too large to repair: the call returns Failed and the size is
    // left unchanged.
    EXPECT_EQ(store.repairUserFile(), ResultStore::Repair::Failed);
    EXPECT_EQ(QFileInfo(data("times_tables.stu")).size(), qint64(15) << 40);
}
