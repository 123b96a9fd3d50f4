#include "trainer/store/DataFolders.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/AdminClear.h"
#include "trainer/store/AtomicFile.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/Settings.h"
#include "trainer/store/StoreFiles.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <thread>

using namespace store;

TEST(DataFolders, UserFileNamesUseAtLeastEightUpperCaseHexDigits) {
    const struct {
        qint64 key;
        const char* extension;
        const char* name;
    } cases[] = {
        {48879, ".tda", "tables_0000BEEF.tda"},
        {1, ".tda", "tables_00000001.tda"},
        {-1, ".tdw", "tables_FFFFFFFFFFFFFFFF.tdw"},
        {0x123456789A, ".tdw", "tables_123456789A.tdw"},
        {std::numeric_limits<qint64>::min(), ".tda", "tables_8000000000000000.tda"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userFileName(c.key, c.extension), QString::fromLatin1(c.name)) << c.key;
}

TEST(DataFolders, DataFolderIsCreatedOneLevelOnlyWhenWriting) {
    const QString shared = mmtest::sharedDir() + "/";
    const DataFolders folders(mmtest::sharedDir()); // the closing '/' is added
    EXPECT_EQ(folders.SharedDocumentsFolder(), shared);
    EXPECT_EQ(folders.AllUsersDocumentsFolder(), shared);
    EXPECT_EQ(folders.DataFolder(), shared + "TABLESDATA/");
    EXPECT_EQ(DataFolders::ofThisMachine().DataFolder(), shared + "TABLESDATA/"); // MM_SHARED_DIR
    EXPECT_FALSE(QFileInfo::exists(folders.DataFolder()));                        // readers never create it
    EXPECT_EQ(folders.WritableDataFolder(), shared + "TABLESDATA/");
    EXPECT_TRUE(QFileInfo(folders.DataFolder()).isDir());
}

TEST(DataFolders, WritersFallBackToTheSharedFolderWhenTheDataFolderCannotBeMade) {
    // A plain file in the way stops the folder from being made, even for root.
    ASSERT_TRUE(mmtest::writeFile(mmtest::sharedDir() + "/TABLESDATA", "x"));
    EXPECT_EQ(storetest::testFolders().WritableDataFolder(), mmtest::sharedDir() + "/");
    EXPECT_EQ(storetest::testFolders().DataFolder(), mmtest::sharedDir() + "/TABLESDATA/");

    // A shared folder that does not exist: the data folder is not made below it.
    EXPECT_EQ(DataFolders(mmtest::scratchDir() + "/missing").WritableDataFolder(),
              mmtest::scratchDir() + "/missing/");
    EXPECT_FALSE(QFileInfo::exists(mmtest::scratchDir() + "/missing"));
}

// Everything the store reads, writes and clears lies in the folder it was given, wherever the
// environment points.
TEST(DataFolders, TheStoreKeepsToTheFolderItWasGiven) {
    const QString given = mmtest::scratchDir() + "/given/";
    ASSERT_TRUE(QDir().mkpath(given));
    ResultStore store{DataFolders(given)};
    QString name = "Anna";
    const qint64 key = store.RegisterUser(name);
    ASSERT_NE(key, kNoUser);
    ASSERT_TRUE(store.AppendSession(6, 1, 0, key, 1, 0, 900, 0));
    ASSERT_TRUE(store.AppendAnswer(6, 3, 4, key, 1, true));
    ASSERT_TRUE(store.AppendTimedAnswer(6, 3, 4, key, 1, true, 900));
    ASSERT_TRUE(SaveSettings(store.folders(), {true, false, true}));
    EXPECT_EQ(QDir(mmtest::sharedDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    EXPECT_EQ(DataFolders(given).DataFolder(), given + "TABLESDATA/");
    EXPECT_EQ(store.FindUserKey("anna"), key);
    store.LoadSessions(key, QDateTime::fromSecsSinceEpoch(0), QDateTime::currentDateTime().addDays(1));
    EXPECT_EQ(store.sessions().size(), 1u);
    EXPECT_EQ(ClearResultHistory(store.folders()), ClearOutcome::Cleared);
    EXPECT_EQ(ClearAllUsers(store.folders()), ClearOutcome::Cleared);
    EXPECT_EQ(QDir(given + "TABLESDATA").entryList(QDir::Files),
              (QStringList{userFileName(key, ".tdw"), "times_tables.lock"}));
    EXPECT_TRUE(QFileInfo::exists(given + "tables_settings.dat"));
}

TEST(DataFolders, WritersRacingToMakeTheDataFolderAllGetIt) {
    constexpr int kRounds = 200;
    constexpr int kWriters = 6;
    int fellBack = 0;
    for (int round = 0; round < kRounds; ++round) {
        QDir(storetest::testFolders().DataFolder()).removeRecursively();
        std::vector<std::future<QString>> writers;
        std::atomic<int> ready{0};
        for (int i = 0; i < kWriters; ++i)
            writers.push_back(std::async(std::launch::async, [&ready] {
                ++ready;
                while (ready < kWriters) // start together
                    std::this_thread::yield();
                return storetest::testFolders().WritableDataFolder();
            }));
        for (auto& w : writers)
            fellBack += w.get() != storetest::testFolders().DataFolder() ? 1 : 0;
    }
    EXPECT_EQ(fellBack, 0) << "of " << kRounds * kWriters;
}

// In the group-shared data folder the installer makes, a second account of the group must be able to
// append to and replace every file the first one created, whatever the first one's umask.
TEST(DataFolders, WhatTheStoreCreatesInAGroupSharedFolderIsGroupWritable) {
    struct Umask {
        mode_t old = ::umask(022);
        ~Umask() { ::umask(old); }
    } umask;
    const QString shared = mmtest::sharedDir();
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 02770), 0);
    const QString data = storetest::testFolders().WritableDataFolder();
    ASSERT_EQ(data, shared + "/TABLESDATA/");
    ASSERT_TRUE(appendRecord(recordFor(data + "times_tables.pro", QByteArray(56, 'r'))));
    ASSERT_TRUE(writeFileAtomically(shared + "/tables_settings.dat", shared + "/tables_settings.tmp", "abc"));
    const auto mode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    };
    EXPECT_EQ(mode(data), mode_t(02775));
    EXPECT_EQ(mode(data + "times_tables.pro"), mode_t(0664));
    EXPECT_EQ(mode(data + kLockFile), mode_t(0664));
    EXPECT_EQ(mode(shared + "/tables_settings.dat"), mode_t(0664));
}

namespace {

// Every name in a folder with its content ("<folder>" for a folder, "-> target" for a link).
std::map<QString, QByteArray> snapshot(const QString& folder) {
    std::map<QString, QByteArray> all;
    const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo& e : entries)
        all[e.fileName()] = e.isSymLink() ? "-> " + QFile::encodeName(e.symLinkTarget())
                            : e.isDir()   ? QByteArray("<folder>")
                                          : mmtest::readFile(e.filePath());
    return all;
}

} // namespace

// A classmate points TABLESDATA at a child's own folder: nothing there is read, written or deleted, and
// the child's results still get written (to the shared folder, as when the data folder cannot be made).
TEST(DataFolders, ALinkInPlaceOfTheDataFolderIsNotFollowed) {
    const QString own = mmtest::scratchDir() + "/own/";
    for (const char* name : {"times_tables.pro", "times_tables.stu", "tables_00000001.tda", "notes.txt"})
        ASSERT_TRUE(mmtest::writeFile(own + name, QByteArray(112, 'o')));
    const auto before = snapshot(own);
    ASSERT_TRUE(QFile::link(own, mmtest::sharedDir() + "/TABLESDATA"));

    ResultStore store{storetest::testFolders()};
    EXPECT_EQ(store.LoadUsers(), 0);
    store.LoadSessions(1, QDateTime::fromSecsSinceEpoch(0), QDateTime::currentDateTime().addYears(1));
    EXPECT_TRUE(store.sessions().empty());
    EXPECT_EQ(storetest::testFolders().WritableDataFolder(), mmtest::sharedDir() + "/");
    EXPECT_TRUE(store.AppendAnswer(1, 2, 3, 1, 5, true));
    EXPECT_TRUE(QFileInfo::exists(mmtest::sharedDir() + "/tables_00000001.tda"));
    EXPECT_EQ(store.RemoveUser("anyone"), ResultStore::Removal::Failed);
    EXPECT_EQ(ClearResultHistory(storetest::testFolders()), ClearOutcome::NothingToClear);
    EXPECT_EQ(ClearAllUsers(storetest::testFolders()), ClearOutcome::NothingToClear);
    EXPECT_EQ(snapshot(own), before);
}

// Inside the real data folder, clearing removes the suite's own names only; a link under one of them
// goes itself, never what it points at.
TEST(DataFolders, ClearingRemovesOnlyTheSuitesOwnNames) {
    const QString own = mmtest::scratchDir() + "/own.tda";
    ASSERT_TRUE(mmtest::writeFile(own, "child's own"));
    const QString data = storetest::testFolders().WritableDataFolder();
    for (const char* name : {"times_tables.pro", "tables_00000002.tda", "notes.tda", "tables_x.tda"})
        ASSERT_TRUE(mmtest::writeFile(data + name, "x"));
    ASSERT_TRUE(QFile::link(own, data + "tables_00000001.tda"));
    EXPECT_EQ(ClearResultHistory(storetest::testFolders()), ClearOutcome::Cleared);
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{"notes.tda", "tables_x.tda", "times_tables.lock"}));
    EXPECT_EQ(mmtest::readFile(own), "child's own");
}
