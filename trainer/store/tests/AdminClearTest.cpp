/*
 * Checks the three admin clears and the ClearOutcome each one reports. Clearing result history
 * needs the session file to exist; it then deletes the session file and the per-user .tda files,
 * but keeps the .tdw answers and the user file. Clearing all users deletes only the user file.
 * Highscores go from both the shared folder and the temporary folder. Any file that cannot be
 * deleted turns the outcome into Failed.
 */
#include "trainer/store/AdminClear.h"
#include "common/Folders.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/OutsideGames.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace store;

namespace {

QString data(const QString& name) {
    return mmtest::sharedDir() + "/TABLESDATA/" + name;
}

} // namespace

TEST(AdminClear, ResultHistoryWithoutSessionFileDeletesNothing) {
    ASSERT_TRUE(mmtest::writeFile(data("tables_00000001.tda"), "a"));
    // With no times_tables.pro there is nothing to clear, so even a stray .tda file is left in
    // place.
    EXPECT_EQ(ClearResultHistory(storetest::testFolders()), ClearOutcome::NothingToClear);
    EXPECT_TRUE(QFileInfo::exists(data("tables_00000001.tda")));
}

TEST(AdminClear, ResultHistoryDeletesSessionsAndAnswersButKeepsTimedAnswers) {
    for (const char* name : {"times_tables.pro", "tables_00000001.tda", "tables_FFFFFFFFFFFFFFFF.tda",
                             "tables_00000001.tdw", "times_tables.stu"})
        ASSERT_TRUE(mmtest::writeFile(data(name), "x"));
    EXPECT_EQ(ClearResultHistory(storetest::testFolders()), ClearOutcome::Cleared);
    const QStringList left = QDir(storetest::testFolders().DataFolder()).entryList(QDir::Files, QDir::Name);
    // The lock file in this listing was not written by the test; it is what the clear leaves
    // behind in the data folder.
    EXPECT_EQ(left, (QStringList{"tables_00000001.tdw", "times_tables.lock", "times_tables.stu"}));
}

TEST(AdminClear, AllUsersReportsWhetherThereWasAUserFile) {
    // The data folder is still empty here, so the first call finds no user file.
    EXPECT_EQ(ClearAllUsers(storetest::testFolders()), ClearOutcome::NothingToClear);
    // Only the presence of the user file matters, so a zero-filled body is enough.
    ASSERT_TRUE(mmtest::writeFile(data("times_tables.stu"), QByteArray(96, '\0')));
    ASSERT_TRUE(mmtest::writeFile(data("tables_00000001.tdw"), "x"));
    EXPECT_EQ(ClearAllUsers(storetest::testFolders()), ClearOutcome::Cleared);
    EXPECT_FALSE(QFileInfo::exists(data("times_tables.stu")));
    EXPECT_TRUE(QFileInfo::exists(data("tables_00000001.tdw")));
}

TEST(AdminClear, GameHighscoresGoFromTheSharedAndTheTemporaryFolder) {
    const QStringList folders{mmtest::sharedDir() + "/", mm::tempFolder()};
    for (const QString& folder : folders) {
        // Each known game's highscore file goes in both folders, next to an unrelated file that
        // must survive.
        for (const OutsideGame& game : kOutsideGames)
            ASSERT_TRUE(mmtest::writeFile(folder + game.highscoreFile, "scores"));
        ASSERT_TRUE(mmtest::writeFile(folder + "other_highscores.dat", "kept"));
    }
    QFile::remove(mm::tempFolder() + "sumfire_highscores.dat"); // a missing file is skipped
    EXPECT_EQ(ClearGameHighscores(storetest::testFolders()), ClearOutcome::Cleared);
    for (const QString& folder : folders)
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"other_highscores.dat"})
            << folder.toStdString();
    // Once every file is gone, a second clear reports NothingToClear rather than Cleared.
    EXPECT_EQ(ClearGameHighscores(storetest::testFolders()), ClearOutcome::NothingToClear);
}

// A file that stays where it was is reported, not passed over: here folders in the files' places,
// which cannot be deleted as files.
TEST(AdminClear, FilesThatStayAreReportedAsFailed) {
    for (const QString& path : {data("times_tables.pro"), data("times_tables.stu"),
                                mmtest::sharedDir() + "/" + kOutsideGames[0].highscoreFile})
        ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    EXPECT_EQ(ClearResultHistory(storetest::testFolders()), ClearOutcome::Failed);
    EXPECT_EQ(ClearAllUsers(storetest::testFolders()), ClearOutcome::Failed);
    EXPECT_EQ(ClearGameHighscores(storetest::testFolders()), ClearOutcome::Failed);
}
