/*
 * Exercises appendRecord, which appends fixed-size records to a file under an optional lock file,
 * together with FileLock. A partial last record must be padded with filler bytes. A size limit
 * that stops the write must give Unreachable and leave the file as it was, and a folder in place
 * of the file must give Failed. Appends must wait while an exclusive lock is held on the lock file
 * or on the data file itself. A lock file renamed over while waiting must be locked anew, and
 * FIFOs must not be written.
 */
#include "common/RecordAppend.h"
#include "common/FileLock.h"
#include "testsupport/Fifo.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QThread>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace {

// Record length used throughout; each expected file content is built from multiples of it.
constexpr int kSize = 8;

QByteArray rec(char c) {
    return QByteArray(kSize, c);
}

TEST(RecordAppend, AStrayTailIsPaddedToARecordAndNeverCut) {
    const QString path = mmtest::scratchDir() + "/records.dat";
    // Runs once with no lock file, where the data file carries the lock, and once with one; the
    // padding must come out the same both times.
    for (const QString& lock : {QString(), mmtest::scratchDir() + "/records.lock"}) {
        SCOPED_TRACE(lock.toStdString());
        ASSERT_TRUE(mmtest::writeFile(path, rec('a') + rec('b') + "cde"));
        ASSERT_TRUE(mm::appendRecord(path, rec('n'), lock));
        ASSERT_TRUE(mm::appendRecord(path, rec('o'), lock));
        // The 3-byte tail cde is padded with 5 filler bytes up to a full 8-byte record, so record
        // n starts at byte 24 and o at byte 32.
        EXPECT_EQ(mmtest::readFile(path),
                  rec('a') + rec('b') + "cde" + QByteArray(5, mm::kFillerByte) + rec('n') + rec('o'));
    }
}

TEST(RecordAppend, AShortWriteTakesItselfOut) {
    const QString path = mmtest::scratchDir() + "/records.dat";
    ASSERT_TRUE(mmtest::writeFile(path, rec('a') + rec('b')));
    {
        // Cut short, then refused: both times the share is full for now, not failed for good.
        const mmtest::FileSizeLimit full(2 * kSize + 3);
        // A limit of 2 * 8 + 3 = 19 bytes lets only 3 bytes of the new record in; the file must
        // still end at its original 16 bytes.
        EXPECT_EQ(mm::appendRecord(path, rec('c')).outcome, mm::Appended::Unreachable);
        EXPECT_EQ(mmtest::readFile(path), rec('a') + rec('b'));
        EXPECT_EQ(mm::appendRecord(path, rec('c')).outcome, mm::Appended::Unreachable);
        EXPECT_EQ(mmtest::readFile(path), rec('a') + rec('b'));
    }
    // A stray tail whose padding runs out of room: the padding goes again, the tail stays.
    ASSERT_TRUE(mmtest::writeFile(path, rec('a') + "xy"));
    {
        // With the file at 10 bytes and a limit of 8 + 4 = 12, only 2 of the 6 filler bytes fit;
        // those are removed again while the 2-byte tail xy stays.
        const mmtest::FileSizeLimit full(kSize + 4);
        EXPECT_EQ(mm::appendRecord(path, rec('c')).outcome, mm::Appended::Unreachable);
        EXPECT_EQ(mmtest::readFile(path), rec('a') + "xy");
    }
    // With no limit, the same tail is padded to 16 bytes and the record follows it.
    ASSERT_TRUE(mm::appendRecord(path, rec('d')));
    EXPECT_EQ(mmtest::readFile(path), rec('a') + "xy" + QByteArray(6, mm::kFillerByte) + rec('d'));
}

TEST(RecordAppend, WhatIsNoRecordFileFailsForGood) {
    // A folder where the file should be will not turn into one by waiting.
    const QString folder = mmtest::scratchDir() + "/records.dat";
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(mm::appendRecord(folder, rec('a')).outcome, mm::Appended::Failed);
}

TEST(RecordAppend, AppendsWaitWhileTheLockIsHeldExclusive) {
    const QString path = mmtest::scratchDir() + "/records.dat";
    const QString lockPath = mmtest::scratchDir() + "/records.lock";
    struct Case {
        const char* what;
        QString lockPath; // of the appender
    };
    for (const Case& c : {Case{"lock file", lockPath}, Case{"the file itself", QString()}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mmtest::writeFile(path, ""));
        mm::FileLock rewrite;
        // A read-only descriptor on the data file, used to take the lock on the file itself in the
        // second case; it is opened in both cases and closed at the end.
        const int own = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_TRUE(c.lockPath.isEmpty() ? rewrite.lockDescriptor(own, mm::FileLock::Exclusive)
                                         : rewrite.lock(c.lockPath, mm::FileLock::Exclusive));
        auto append =
            std::async(std::launch::async, [&] { return mm::appendRecord(path, rec('r'), c.lockPath); });
        // The append runs on another thread; after 300 ms it must still be blocked on the lock,
        // with the file still empty.
        EXPECT_EQ(append.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        EXPECT_EQ(mmtest::readFile(path), "");
        rewrite.unlock();
        // Releasing the lock lets the blocked append finish; its result converts to true on
        // success.
        EXPECT_TRUE(append.get());
        EXPECT_EQ(mmtest::readFile(path), rec('r'));
        ::close(own);
    }
}

TEST(FileLock, ALockFileReplacedWhileWaitingIsLockedAnew) {
    const QString lockPath = mmtest::scratchDir() + "/records.lock";
    mm::FileLock first;
    ASSERT_TRUE(first.lock(lockPath, mm::FileLock::Exclusive));
    mm::FileLock second;
    auto waiting =
        std::async(std::launch::async, [&] { return second.lock(lockPath, mm::FileLock::Exclusive); });
    // Gives the second lock call time to start waiting on the old lock file before another file is
    // renamed over its name.
    QThread::msleep(100);
    ASSERT_TRUE(mmtest::writeFile(lockPath + ".new", ""));
    ASSERT_EQ(
        ::rename(QFile::encodeName(lockPath + ".new").constData(), QFile::encodeName(lockPath).constData()),
        0);
    // Releasing the first lock wakes the waiter; the probes below check that it ends up holding
    // the file the name now points to, not the replaced one.
    first.unlock();
    ASSERT_TRUE(waiting.get());
    // The lock is on the file the name now stands for.
    const int probe = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    // A non-blocking exclusive flock from a fresh descriptor fails only while another holder has
    // the lock on that same file.
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    second.unlock();
    EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0);
    ::close(probe);
}

TEST(RecordAppend, SpecialFilesAreNotWritten) {
    const QString fifo = mmtest::scratchDir() + "/records.dat";
    const QString lockFifo = mmtest::scratchDir() + "/records.lock";
    ASSERT_TRUE(mmtest::makeFifo(fifo));
    ASSERT_TRUE(mmtest::makeFifo(lockFifo));
    const QString plain = mmtest::scratchDir() + "/plain.dat";
    // The appends run inside finishesDespiteFifos with both FIFO paths, and the test requires it
    // to report that they finished.
    EXPECT_TRUE(mmtest::finishesDespiteFifos({fifo, lockFifo}, [&] {
        EXPECT_FALSE(mm::appendRecord(fifo, rec('x')));
        EXPECT_FALSE(mm::appendRecord(fifo, rec('x'), lockFifo));
        // A FIFO as the lock file: the data file carries the lock itself.
        EXPECT_TRUE(mm::appendRecord(plain, rec('y'), lockFifo));
    }));
    EXPECT_EQ(mmtest::readFile(plain), rec('y'));
}

} // namespace
