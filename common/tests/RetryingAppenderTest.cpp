/*
 * Checks RetryingAppender, which takes batches of RecordWrite (data path, record bytes, lock
 * path), appends them, and keeps those it cannot append yet in a pending file. Each retryTimer
 * call makes it try the kept records again, and waiting() and waitingChanged report whether any
 * are kept. Records held back by an exclusive lock or a size limit must arrive in order
 * afterwards. A new appender must flush what earlier ones left in the pending file, and no record
 * may be appended twice after a kill. A failing record must not stop the rest, and pending files
 * it does not recognise must be left alone.
 */
#include "common/RetryingAppender.h"
#include "common/FileLock.h"
#include "common/RecordAppend.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/TestFolders.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

constexpr int kSize = 8;

struct Files {
    QString data = mmtest::scratchDir() + "/records.dat";
    QString lock = mmtest::scratchDir() + "/records.lock";
    QString pending = mmtest::scratchDir() + "/records.pending";

    // Builds one write per letter, each a record of kSize copies of that letter for the shared
    // data and lock files; "ab" gives two writes.
    std::vector<mm::RecordWrite> writes(const char* letters) const {
        std::vector<mm::RecordWrite> out;
        for (const char* c = letters; *c; ++c)
            out.push_back({data, QByteArray(kSize, *c), lock});
        return out;
    }
};

TEST(RetryingAppender, RecordsWaitWhileTheLockIsHeldAndArriveInOrderAfterIt) {
    const Files f;
    // Kept in a pointer so that reset() can release the lock partway through the test.
    auto held = std::make_unique<mm::FileLock>(); // as a classmate's `flock -x` on the folder's lock
    ASSERT_TRUE(held->lock(f.lock, mm::FileLock::Exclusive));
    mm::RetryingAppender writer(f.pending);
    QSignalSpy waiting(&writer, &mm::RetryingAppender::waitingChanged);

    // Both batches come back Waiting while the lock is held, and a, b and c must still land in
    // submission order later.
    EXPECT_EQ(writer.submit(f.writes("ab")), mm::RetryingAppender::Outcome::Waiting);
    EXPECT_EQ(writer.submit(f.writes("c")), mm::RetryingAppender::Outcome::Waiting);
    writer.retryTimer();
    EXPECT_TRUE(writer.waiting());
    EXPECT_EQ(mmtest::readFile(f.data), QByteArray());
    // waitingChanged fired once, with true, for both batches together; the retry under the lock
    // did not fire it again.
    ASSERT_EQ(waiting.count(), 1);
    EXPECT_TRUE(waiting.at(0).at(0).toBool());

    held.reset();
    // With the lock gone, one retry appends all three records, clears waiting and deletes the
    // pending file.
    writer.retryTimer();
    EXPECT_FALSE(writer.waiting());
    EXPECT_EQ(mmtest::readFile(f.data),
              QByteArray(kSize, 'a') + QByteArray(kSize, 'b') + QByteArray(kSize, 'c'));
    ASSERT_EQ(waiting.count(), 2);
    EXPECT_FALSE(waiting.at(1).at(0).toBool());
    EXPECT_FALSE(QFile::exists(f.pending));
}

TEST(RetryingAppender, RecordsKeptWhileTheShareIsFullArriveOnceWhenThereIsRoom) {
    const Files f;
    // A file of a school's size; the pending file, far smaller, still fits under the limit.
    const QByteArray before(512 * kSize, 'o');
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "appended at the next start" : "appended when the share is back");
        ASSERT_TRUE(mmtest::writeFile(f.data, before));
        auto writer = std::make_unique<mm::RetryingAppender>(f.pending);
        QSignalSpy unreachable(writer.get(), &mm::RetryingAppender::unreachable);
        QSignalSpy failed(writer.get(), &mm::RetryingAppender::failed);
        {
            // The limit is the 4096-byte file plus half a record, so no whole record fits and each
            // append is cut short.
            const mmtest::FileSizeLimit full(rlim_t(before.size() + kSize / 2));
            EXPECT_EQ(writer->submit(f.writes("a")), mm::RetryingAppender::Outcome::Waiting);
            EXPECT_EQ(writer->submit(f.writes("b")), mm::RetryingAppender::Outcome::Waiting);
            writer->retryTimer();
            EXPECT_TRUE(writer->waiting());
            EXPECT_EQ(mmtest::readFile(f.data), before); // nothing torn
            // Record b sits in the pending file exactly once, even after the retry under the
            // limit.
            EXPECT_EQ(mmtest::readFile(f.pending).count(QByteArray(kSize, 'b')), 1);
            // In the restart case the appender is destroyed while the limit still holds, so the
            // records remain only in the pending file.
            if (restart) writer.reset(); // closed while the share was full
        }
        if (restart) {
            // A new appender on the same pending file appends what it holds while being built, as
            // waiting() is already false below.
            writer = std::make_unique<mm::RetryingAppender>(f.pending);
        } else {
            writer->retryTimer();
            // unreachable is emitted once for the whole stretch of retries, and failed never,
            // since a full share is not a lasting error.
            EXPECT_EQ(unreachable.count(), 1); // told once
            EXPECT_EQ(failed.count(), 0);
        }
        EXPECT_FALSE(writer->waiting());
        EXPECT_EQ(mmtest::readFile(f.data), before + QByteArray(kSize, 'a') + QByteArray(kSize, 'b'));
        EXPECT_FALSE(QFile::exists(f.pending));
    }
}

TEST(RetryingAppender, WhatStillWaitsAtTheEndIsAppendedAtTheNextStart) {
    const Files f;
    {
        mm::FileLock held;
        ASSERT_TRUE(held.lock(f.lock, mm::FileLock::Exclusive));
        mm::RetryingAppender first(f.pending);
        first.submit(f.writes("xy"));
        // Both appenders share the pending file; the second one's record must be added to it, not
        // replace the first one's two.
        mm::RetryingAppender second(f.pending); // a second program closed while waiting
        second.submit(f.writes("z"));
    }
    EXPECT_EQ(mmtest::readFile(f.data), QByteArray());
    ASSERT_TRUE(QFile::exists(f.pending));
    // Built once the lock is released, this appender appends all three kept records and removes
    // the pending file before waiting() is asked.
    const mm::RetryingAppender next(f.pending);
    EXPECT_FALSE(next.waiting());
    // The later program's records were added to those the earlier one kept.
    EXPECT_EQ(mmtest::readFile(f.data).size(), 3 * kSize);
    EXPECT_EQ(mmtest::readFile(f.data).count('z'), kSize);
    EXPECT_FALSE(QFile::exists(f.pending));
}

TEST(RetryingAppender, RecordsThatWaitAreInThePendingFileAtOnceAndAppendedOnlyOnce) {
    const Files f;
    auto held = std::make_unique<mm::FileLock>();
    ASSERT_TRUE(held->lock(f.lock, mm::FileLock::Exclusive));
    mm::RetryingAppender killedLater(f.pending);
    EXPECT_EQ(killedLater.submit(f.writes("ab")), mm::RetryingAppender::Outcome::Waiting);
    // Were the program killed now, its records would be in the pending file, not only in memory.
    EXPECT_GT(mmtest::readFile(f.pending).count(QByteArray(kSize, 'b')), 0);

    held.reset();
    // A second appender on the same pending file appends a and b and removes the file.
    const mm::RetryingAppender nextStart(f.pending);
    EXPECT_FALSE(nextStart.waiting());
    // The first appender's own retry must append nothing more, as the data file shows only a then
    // b.
    killedLater.retryTimer(); // the first program finds its records already appended
    EXPECT_FALSE(killedLater.waiting());
    EXPECT_EQ(mmtest::readFile(f.data), QByteArray(kSize, 'a') + QByteArray(kSize, 'b'));
    EXPECT_FALSE(QFile::exists(f.pending));
}

TEST(RetryingAppender, ARecordAppendedJustBeforeAKillIsNotAppendedAgain) {
    const Files f;
    // The same bytes appended earlier, before the record waited, are another record and stay.
    ASSERT_TRUE(mm::appendRecord(f.data, QByteArray(kSize, 'a'), f.lock));
    {
        mm::FileLock held;
        ASSERT_TRUE(held.lock(f.lock, mm::FileLock::Exclusive));
        mm::RetryingAppender killed(f.pending);
        ASSERT_EQ(killed.submit(f.writes("ab")), mm::RetryingAppender::Outcome::Waiting);
    }
    // The program appended its first record and was killed before it could rewrite the pending file;
    // a classmate's record followed.
    ASSERT_TRUE(mm::appendRecord(f.data, QByteArray(kSize, 'a'), f.lock));
    ASSERT_TRUE(mm::appendRecord(f.data, QByteArray(kSize, 'q'), f.lock));
    ASSERT_TRUE(QFile::exists(f.pending));

    // Only b is appended, after q: the first a came before the batch waited and stays a separate
    // record, while the second a counts as the batch's own.
    const mm::RetryingAppender nextStart(f.pending);
    EXPECT_FALSE(nextStart.waiting());
    EXPECT_EQ(mmtest::readFile(f.data), QByteArray(kSize, 'a') + QByteArray(kSize, 'a') +
                                            QByteArray(kSize, 'q') + QByteArray(kSize, 'b'));
    EXPECT_FALSE(QFile::exists(f.pending));
}

TEST(RetryingAppender, ARecordThatCannotBeWrittenIsReportedAndTheRestGoOn) {
    const Files f;
    mm::RetryingAppender writer(f.pending);
    std::vector<mm::RecordWrite> writes = f.writes("a");
    // A path inside a folder that does not exist cannot be written; the batch reports Failed, yet
    // a and b on either side of it are appended and nothing is left waiting.
    writes.push_back({mmtest::scratchDir() + "/no/such/folder.dat", QByteArray(kSize, 'n'), f.lock});
    writes.push_back(f.writes("b").front());
    EXPECT_EQ(writer.submit(writes), mm::RetryingAppender::Outcome::Failed);
    EXPECT_FALSE(writer.waiting());
    EXPECT_EQ(mmtest::readFile(f.data), QByteArray(kSize, 'a') + QByteArray(kSize, 'b'));
}

TEST(RetryingAppender, PendingFilesThatAreNotOursAddNothing) {
    const Files f;
    // Three pending files that must not be read as records: stray text, one a byte over
    // kMaxFileBytes, and one whose header does not match what it holds.
    const QByteArray cases[] = {"junk", QByteArray(int(mm::PendingRecords::kMaxFileBytes) + 1, 'x'),
                                QByteArray::fromHex("4d4d50520000000100000005")}; // says 5, holds none
    for (const QByteArray& bytes : cases) {
        ASSERT_TRUE(mmtest::writeFile(f.pending, bytes));
        mm::PendingRecords records;
        // flushThrough still returns true and yields no records, so none of these files adds
        // anything to the data file.
        EXPECT_TRUE(records.flushThrough(f.pending, mm::RetryingAppender::kRetryWait));
        EXPECT_TRUE(records.empty());
        EXPECT_TRUE(QFile::exists(f.pending)); // left for a person to look at
    }
}

} // namespace
