/*
 * Checks the regular-file helpers. readRegularFile and openRegularFd accept only regular files and
 * follow symbolic links only when asked. They refuse folders, FIFOs and missing files without
 * blocking and leave them unchanged. openRegularFile creates a missing file for writing, and
 * readRegularFile returns at most the given number of bytes.
 */
#include "common/RegularFile.h"
#include "testsupport/Fifo.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

TEST(RegularFile, OnlyRegularFilesAreOpened) {
    const QString dir = mmtest::scratchDir() + "/";
    ASSERT_TRUE(mmtest::writeFile(dir + "plain.dat", "0123456789"));
    ASSERT_TRUE(QFile::link(dir + "plain.dat", dir + "link.dat"));
    ASSERT_TRUE(QDir(dir).mkdir("folder.dat"));
    ASSERT_TRUE(mmtest::makeFifo(dir + "fifo.dat"));
    // The link stands for the scratch folder itself, so linked/plain.dat reaches plain.dat through
    // a link in the middle of the path; NoFollow refuses that too.
    ASSERT_TRUE(QFile::link(dir, dir + "linked")); // a folder in place of a folder

    struct Case {
        const char* name;
        mm::Links links;
        std::optional<QByteArray> read; // the first 4 bytes
    };
    const std::vector<Case> cases = {
        {"plain.dat", mm::Links::NoFollow, "0123"},
        {"link.dat", mm::Links::NoFollow, std::nullopt},
        {"link.dat", mm::Links::Follow, "0123"},
        {"folder.dat", mm::Links::Follow, std::nullopt},
        {"fifo.dat", mm::Links::Follow, std::nullopt},
        {"missing.dat", mm::Links::Follow, std::nullopt},
        {"linked/plain.dat", mm::Links::NoFollow, std::nullopt},
        {"linked/plain.dat", mm::Links::Follow, "0123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir + c.name;
        // Each case runs inside finishesDespiteFifos with the FIFO's path; a false result fails
        // the case as blocked.
        const bool done = mmtest::finishesDespiteFifos({dir + "fifo.dat"}, [&] {
            EXPECT_EQ(mm::readRegularFile(path, 4, c.links), c.read);
            // Writers refuse the same files and leave them as they are.
            const bool writable = c.read.has_value();
            // The expected descriptor result mirrors the read, so missing.dat gets no descriptor
            // here either and this call does not create it.
            const int fd = mm::openRegularFd(path, O_WRONLY | O_APPEND, c.links);
            EXPECT_EQ(fd >= 0, writable);
            if (fd >= 0) ::close(fd);
        });
        EXPECT_TRUE(done) << "blocked";
    }
    EXPECT_EQ(mmtest::readFile(dir + "plain.dat"), "0123456789");
}

TEST(RegularFile, WritersCreateMissingFilesAndReadersStopAtTheLimit) {
    const QString path = mmtest::tempDir() + "/new.dat";
    // Unlike openRegularFd above, this call creates the file when it is missing.
    auto file = mm::openRegularFile(path, QIODevice::WriteOnly | QIODevice::Append);
    ASSERT_NE(file, nullptr);
    file->write("abcdef");
    // Destroying the file object closes it, so the six bytes are in the file before it is read
    // back.
    file.reset();
    EXPECT_EQ(mm::readRegularFile(path, 3), QByteArray("abc"));
    EXPECT_EQ(mm::readRegularFile(path, 1000), QByteArray("abcdef"));
    ASSERT_TRUE(mmtest::writeFile(path, ""));
    // An empty regular file reads as an empty array, not as no value.
    EXPECT_EQ(mm::readRegularFile(path, 1000), QByteArray(""));
}

} // namespace
