/*
 * Tests the folder functions. They cover the shared data folder chosen from the environment, and a
 * temp and runtime folder private to the user that names made first by others cannot take over.
 * They also check refusal of symbolic links, lookup of names without regard to case, the modes new
 * files and folders get in a group-shared folder, and which paths count as installed program
 * folders. The tests use POSIX calls to make links, modes and owners, and skip a case when the
 * account lacks the right to make it.
 */
#include "common/Folders.h"
#include "common/FileLookup.h"
#include "common/RegularFile.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

TEST(Folders, SharedFolderFollowsTheEnvironment) {
    // The shared folder name ends with a slash, as do the other folder names checked here.
    EXPECT_EQ(mm::sharedFolder(), mmtest::sharedDir() + "/");
    // Without MM_SHARED_DIR the fallback is used; XDG_DATA_HOME is pointed into the scratch folder
    // so the fallback lands there.
    qunsetenv("MM_SHARED_DIR");
    qputenv("XDG_DATA_HOME", QFile::encodeName(mmtest::scratchDir() + "/xdg"));
    const QString fallback = mm::sharedFolder();
    // The XDG fallback is expected only where /var/lib/multiply-meadow cannot be written;
    // otherwise no claim is made about it.
    if (!QFileInfo("/var/lib/multiply-meadow").isWritable()) {
        EXPECT_EQ(fallback, mmtest::scratchDir() + "/xdg/multiply-meadow/");
        // sharedFolder makes the folder as well as naming it.
        EXPECT_TRUE(QFileInfo(fallback).isDir());
    }
    qunsetenv("XDG_DATA_HOME");
}

TEST(Folders, TempFolderIsPrivate) {
    const QString tmp = mm::tempFolder();
    // The name carries the numeric user id, so each account gets its own.
    ASSERT_EQ(tmp, mmtest::tempDir() + QStringLiteral("/multiply-meadow-%1/").arg(getuid()));
    // Qt keeps the group bits at 0x0070 and the other bits at 0x0007, so 0x0077 masks both.
    EXPECT_EQ(QFileInfo(tmp).permissions() & 0x0077, 0); // no group or other bits
    EXPECT_EQ(mm::runtimeFolder(), QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + "/multiply-meadow/");
}

namespace {

// What another account can leave under a fixed name in a shared folder before this user comes.
enum class Squat { Link, OpenFolder, File, ForeignFolder };

// Makes the squatted name; false when this account cannot make it (another owner needs root).
bool squat(const QString& path, Squat how) {
    const QByteArray native = QFile::encodeName(path);
    switch (how) {
    case Squat::Link:
        // Anything made through this link would land in the scratch folder, which the last check
        // of the test looks at.
        return QFile::link(mmtest::scratchDir(), path);
    case Squat::OpenFolder:
        // The folder is made private and then opened to all with chmod, which the umask does not
        // narrow.
        return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), 0777) == 0;
    case Squat::File:
        return mmtest::writeFile(path, "x");
    case Squat::ForeignFolder:
        // Giving the folder another owner fails without root, and then the case is skipped.
        return ::mkdir(native.constData(), 0700) == 0 && ::chown(native.constData(), 65534, 65534) == 0;
    }
    return false;
}

bool isPrivateFolder(const QString& path) {
    // lstat does not follow a link, so a link to a folder fails S_ISDIR; the owner must be the
    // effective user and the group and other bits must be clear.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

} // namespace

// A classmate who makes the fixed names first stops nothing: the programs take a folder of their own
// and never use the squatted one.
TEST(Folders, SquattedNamesAreRefused) {
    const struct {
        Squat how;
        const char* what;
    } cases[] = {{Squat::Link, "link"},
                 {Squat::OpenFolder, "folder anyone may enter"},
                 {Squat::File, "file"},
                 {Squat::ForeignFolder, "folder of another account"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString fixed = mmtest::tempDir() + QStringLiteral("/multiply-meadow-%1").arg(getuid());
        const QString run = mmtest::scratchDir() + "/run";
        // A folder and a file of either name are both cleared, so each case starts from nothing
        // left by the one before.
        QDir(fixed).removeRecursively();
        QFile::remove(fixed);
        QDir(run).removeRecursively();
        QFile::remove(run);
        if (!squat(fixed, c.how) || !squat(run, c.how)) {
            std::cout << "cannot make a " << c.what << " here; case skipped\n";
            continue;
        }
        // The runtime folder is squatted the same way, so runtimeFolder must fall back too.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));

        const QString tmp = mm::tempFolder();
        ASSERT_FALSE(tmp.isEmpty());
        EXPECT_NE(tmp, fixed + "/");
        EXPECT_TRUE(tmp.startsWith(mmtest::tempDir() + "/multiply-meadow-"));
        EXPECT_TRUE(isPrivateFolder(tmp));
        // A second call returns the same folder, and runtimeFolder, its own folder refused,
        // returns it as well.
        EXPECT_EQ(mm::tempFolder(), tmp) << "one folder for the whole run";
        EXPECT_EQ(mm::runtimeFolder(), tmp);
        EXPECT_EQ(QDir(mmtest::scratchDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList{"run"})
            << "nothing made behind a link";
    }
}

TEST(Folders, RealFoldersOnly) {
    const QString dir = mmtest::scratchDir();
    ASSERT_TRUE(QDir(dir).mkdir("real"));
    ASSERT_TRUE(QFile::link(dir + "/real", dir + "/link"));
    EXPECT_TRUE(mm::isRealFolder(dir + "/real/"));
    EXPECT_FALSE(mm::isRealFolder(dir + "/link/"));
    EXPECT_FALSE(mm::isRealFolder(dir + "/missing"));
    // openRealFolder gives a descriptor of the opened folder, which the test closes again.
    const int real = mm::openRealFolder(dir + "/real/");
    EXPECT_GE(real, 0);
    ::close(real);
    EXPECT_EQ(mm::openRealFolder(dir + "/link/"), -1) << "a trailing slash must not follow the link";
}

TEST(FileLookup, FindsNamesWithoutRegardToCase) {
    const QString dir = mmtest::scratchDir();
    ASSERT_TRUE(mmtest::writeFile(dir + "/Times_Tables.PRO", "x"));
    EXPECT_EQ(mm::findFileNoCase(dir, "times_tables.pro"), dir + "/Times_Tables.PRO");
    EXPECT_EQ(mm::findFileNoCase(dir, "times_tables.stu"), QString());
    // A name that climbs out with .. gives no match.
    EXPECT_EQ(mm::findFileNoCase(dir, "../scratch/Times_Tables.PRO"), QString());
}

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    // Returns the permission and special bits without following links, or 0 when lstat fails.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets the umask most accounts have for the test's span.
class Umask022 {
public:
    // umask sets the new mask and returns the old one, which the destructor puts back.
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
        // makeFolder returns false for a folder that is already there.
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
    // Any group other than the folder's will do; adding one just gives a different number.
    const gid_t other = folder.st_gid + 1;
    if (::chown(QFile::encodeName(path).constData(), ::geteuid(), other) != 0)
        GTEST_SKIP() << "only root can give a file another group here";
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_NE(mm::openRegularFile(path, QIODevice::WriteOnly | QIODevice::Append), nullptr);
    // Unlike a new file in such a folder, this file gets no group write bit.
    EXPECT_EQ(modeOf(path), mode_t(0644));
}

TEST(Folders, InstalledProgramFolders) {
    const struct {
        const char* folder;
        bool installed;
    } cases[] = {
        {"/usr/lib/multiply-meadow/discstack/", true},
        {"/opt/suite/lib/multiply-meadow/tables", true},
        {"/usr/lib/multiply-meadow/tables/sumfire/", false}, // an outside game keeps no table there
        {"/home/x/build/programs/discstack/", false},
        {"/usr/lib/multiply-meadow/", false},
        {"/lib/other/discstack/", false},
    };
    // Counted: a folder right under a lib/multiply-meadow folder at any prefix, with or without a
    // trailing slash. Not counted: that folder itself, a folder deeper under tables, and folders
    // elsewhere.
    for (const auto& c : cases)
        EXPECT_EQ(mm::isInstalledProgramFolder(QString::fromLatin1(c.folder)), c.installed) << c.folder;
}
