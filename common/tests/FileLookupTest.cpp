#include "common/FileLookup.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The answer of a scan is remembered while the folder is unchanged; any name added, renamed or removed
// changes the folder and the next lookup scans again.
TEST(FileLookup, ARememberedAnswerFollowsTheFolder) {
    const QString dir = mmtest::scratchDir() + "/scores";
    ASSERT_TRUE(QDir().mkpath(dir));
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(mmtest::writeFile(dir + QString("/other%1.dat").arg(i), "x"));
    EXPECT_EQ(mm::findFileNoCase(dir, "sumfire_highscores.dat"), QString());
    EXPECT_EQ(mm::findFileNoCase(dir, "sumfire_highscores.dat"), QString());

    ASSERT_TRUE(mmtest::writeFile(dir + "/SUMFIRE_HighScores.DAT", "x"));
    EXPECT_EQ(mm::findFileNoCase(dir, "sumfire_highscores.dat"), dir + "/SUMFIRE_HighScores.DAT");
    ASSERT_TRUE(QFile::rename(dir + "/SUMFIRE_HighScores.DAT", dir + "/Sumfire_highscores.dat"));
    EXPECT_EQ(mm::findFileNoCase(dir, "sumfire_highscores.dat"), dir + "/Sumfire_highscores.dat");
    ASSERT_TRUE(QFile::remove(dir + "/Sumfire_highscores.dat"));
    EXPECT_EQ(mm::findFileNoCase(dir, "sumfire_highscores.dat"), QString());
    // The exact name is always looked at first.
    ASSERT_TRUE(mmtest::writeFile(dir + "/sumfire_highscores.dat", "x"));
    EXPECT_EQ(mm::findFileNoCase(dir, "sumfire_highscores.dat"), dir + "/sumfire_highscores.dat");
}

} // namespace
