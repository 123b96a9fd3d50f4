#include "common/Folders.h"
#include "common/FileLookup.h"
#include "common/RegularFile.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets the umask most accounts have for the test's span.
class Umask022 {
public:
    Umask022() : old_(::umask(022)) {}
    ~Umask022() { ::umask(old_); }

private:
    mode_t old_;
};

} // namespace

// What one account creates in the group's data folder, another account of the group appends to and
// replaces; outside such a folder the umask holds.
TEST(Folders, FilesCreatedInAGroupSharedFolderAreGroupWritable) {
    const Umask022 umask;
    const struct {
        const char* folder;
        mode_t folderMode;
        mode_t newFile;
        mode_t newFolder;
    } cases[] = {
        {"group", 02770, 0664, 02775},
        {"private", 0755, 0644, 0755},
    };
    for (const auto& c : cases) {
        const QString dir = mmtest::scratchDir() + "/" + c.folder;
        ASSERT_TRUE(QDir().mkdir(dir));
        ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), c.folderMode), 0);
        ASSERT_NE(mm::openRegularFile(dir + "/scores.dat", QIODevice::WriteOnly | QIODevice::Append),
                  nullptr);
        EXPECT_EQ(modeOf(dir + "/scores.dat"), c.newFile) << c.folder;
        ASSERT_TRUE(mm::makeFolder(dir + "/data"));
        EXPECT_EQ(modeOf(dir + "/data"), c.newFolder) << c.folder;
        EXPECT_FALSE(mm::makeFolder(dir + "/data")); // already there
    }
}

TEST(Folders, AFileOfAnotherGroupStaysAsItIs) {
    const Umask022 umask;
    const QString dir = mmtest::scratchDir() + "/group";
    ASSERT_TRUE(QDir().mkdir(dir));
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 02770), 0);
    const QString path = dir + "/old.dat";
    ASSERT_TRUE(mmtest::writeFile(path, "x"));
    // A file left from before the folder was shared: its group is not the folder's.
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(dir).constData(), &folder), 0);
    const gid_t other = folder.st_gid + 1;
    if (::chown(QFile::encodeName(path).constData(), ::geteuid(), other) != 0)
        GTEST_SKIP() << "only root can give a file another group here";
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_NE(mm::openRegularFile(path, QIODevice::WriteOnly | QIODevice::Append), nullptr);
    EXPECT_EQ(modeOf(path), mode_t(0644));
}
