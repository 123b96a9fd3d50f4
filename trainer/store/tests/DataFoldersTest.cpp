#include "trainer/store/DataFolders.h"
#include "testsupport/TestFolders.h"

#include <QFileInfo>
#include <gtest/gtest.h>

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
        EXPECT_EQ(UserFileName(c.key, c.extension), QString::fromLatin1(c.name)) << c.key;
}

TEST(DataFolders, DataFolderIsCreatedOneLevelOnlyWhenWriting) {
    const QString shared = mmtest::sharedDir() + "/";
    EXPECT_EQ(SharedDocumentsFolder(), shared);
    EXPECT_EQ(AllUsersDocumentsFolder(), shared);
    EXPECT_EQ(DataFolder(), shared + "TABLESDATA/");
    EXPECT_FALSE(QFileInfo::exists(DataFolder())); // readers never create it
    EXPECT_EQ(WritableDataFolder(), shared + "TABLESDATA/");
    EXPECT_TRUE(QFileInfo(DataFolder()).isDir());
}

TEST(DataFolders, WritersFallBackToTheSharedFolderWhenTheDataFolderCannotBeMade) {
    // A plain file in the way stops the folder from being made, even for root.
    ASSERT_TRUE(mmtest::writeFile(mmtest::sharedDir() + "/TABLESDATA", "x"));
    EXPECT_EQ(WritableDataFolder(), mmtest::sharedDir() + "/");
    EXPECT_EQ(DataFolder(), mmtest::sharedDir() + "/TABLESDATA/");

    // A shared folder that does not exist: the data folder is not made below it.
    qputenv("MM_SHARED_DIR", QFile::encodeName(mmtest::scratchDir() + "/missing"));
    EXPECT_EQ(WritableDataFolder(), mmtest::scratchDir() + "/missing/");
    EXPECT_FALSE(QFileInfo::exists(mmtest::scratchDir() + "/missing"));
}
