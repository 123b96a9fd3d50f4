#include "common/Folders.h"
#include "common/FileLookup.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Folders, SharedFolderFollowsTheEnvironment) {
    EXPECT_EQ(mm::sharedFolder(), mmtest::sharedDir() + "/");
    qunsetenv("MM_SHARED_DIR");
    qputenv("XDG_DATA_HOME", QFile::encodeName(mmtest::scratchDir() + "/xdg"));
    const QString fallback = mm::sharedFolder();
    if (!QFileInfo("/var/lib/multiply-meadow").isWritable()) {
        EXPECT_EQ(fallback, mmtest::scratchDir() + "/xdg/multiply-meadow/");
        EXPECT_TRUE(QFileInfo(fallback).isDir());
    }
    qunsetenv("XDG_DATA_HOME");
}

TEST(Folders, TempFolderIsPrivateAndRefusesAPlantedLink) {
    const QString tmp = mm::tempFolder();
    ASSERT_EQ(tmp, mmtest::tempDir() + QStringLiteral("/multiply-meadow-%1/").arg(getuid()));
    EXPECT_EQ(QFileInfo(tmp).permissions() & 0x0077, 0); // no group or other bits
    QDir(tmp).removeRecursively();
    ASSERT_TRUE(QFile::link(mmtest::scratchDir(), tmp.chopped(1)));
    EXPECT_EQ(mm::tempFolder(), QString());
}

TEST(FileLookup, FindsNamesWithoutRegardToCase) {
    const QString dir = mmtest::scratchDir();
    ASSERT_TRUE(mmtest::writeFile(dir + "/Times_Tables.PRO", "x"));
    EXPECT_EQ(mm::findFileNoCase(dir, "times_tables.pro"), dir + "/Times_Tables.PRO");
    EXPECT_EQ(mm::findFileNoCase(dir, "times_tables.stu"), QString());
    EXPECT_EQ(mm::findFileNoCase(dir, "../scratch/Times_Tables.PRO"), QString());
}
