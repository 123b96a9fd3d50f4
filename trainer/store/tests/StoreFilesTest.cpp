/*
 * Exercises the record-file helpers over a scratch folder. forEachRecord reads fixed-size records
 * in blocks, and ReplaceFile rewrites a target through a temporary file, keeping only the records
 * a predicate accepts. appendRecord adds one record built by recordFor. The readAll helper folds
 * forEachRecord's FileRead result and the bytes it saw into one string, so a single EXPECT_EQ
 * covers three outcomes: data read, a missing file and an oversized file. Each test writes its
 * inputs with mmtest helpers, then checks the bytes or the folder listing left behind.
 */
#include "trainer/store/StoreFiles.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace store;

namespace {

// Four-byte records "r0".."r9" followed by a partial record.
QByteArray tenRecordsAndAHalf() {
    // Each record is 'r', one digit and two dots, so ten of them make 40 bytes. The appended "xy"
    // brings the total to 42, leaving two bytes that are not a whole four-byte record.
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += QByteArray("r") + char('0' + i) + "..";
    return bytes + "xy";
}

// The default limit of ten equals the number of whole records in the test file, so it is reached
// but never exceeded.
QByteArray readAll(const QString& path, int blockRecords, qint64 maxRecords = 10) {
    QByteArray seen;
    const FileRead read =
        forEachRecord(path, 4, blockRecords, maxRecords, [&](const char* r) { seen.append(r, 4); });
    // Any result other than Read or Missing is reported as "too large".
    return read == FileRead::Read      ? seen
           : read == FileRead::Missing ? QByteArray("missing")
                                       : QByteArray("too large");
}

} // namespace

TEST(StoreFiles, ReadsWholeRecordsAcrossBlocksAndIgnoresATrailingPart) {
    const QString path = mmtest::scratchDir() + "/records.dat";
    ASSERT_TRUE(mmtest::writeFile(path, tenRecordsAndAHalf()));
    // chopped(2) drops the "xy" tail, leaving the 40 bytes every reader must return.
    const QByteArray whole = tenRecordsAndAHalf().chopped(2);
    // The block sizes cover four cases: one record per block, blocks that do not divide ten, an
    // exact fit, and a block far larger than the file; all must yield the same bytes.
    for (const int block : {1, 3, 10, 257})
        EXPECT_EQ(readAll(path, block), whole) << block;
    EXPECT_EQ(readAll(mmtest::scratchDir() + "/none.dat", 3), "missing");
    // A symbolic link to an existing data file is reported as Missing, the same as a path with no
    // file at all.
    ASSERT_TRUE(QFile::link(path, mmtest::scratchDir() + "/link.dat"));
    EXPECT_EQ(readAll(mmtest::scratchDir() + "/link.dat", 3), "missing");
    // Ten whole records and a part: over a limit of nine the file is not read at all.
    EXPECT_EQ(readAll(path, 3, 9), "too large");
}

TEST(StoreFiles, ReplaceKeepsChosenRecordsAndTakesThePlaceOfTheTarget) {
    const QString dir = mmtest::scratchDir() + "/";
    ASSERT_TRUE(mmtest::writeFile(dir + "data.dat", tenRecordsAndAHalf()));
    ASSERT_TRUE(mmtest::writeFile(dir + "temp.tmp", "left over from a crash"));
    // The predicate keeps a record when its digit character has an odd code ('1' is 49, so r[1] %
    // 2 is 1). The partial "xy" record is dropped, and the stale temporary file does not survive
    // the call.
    ASSERT_TRUE(
        ReplaceFile(dir + "data.dat", dir + "temp.tmp", 4, 3, 10, [](const char* r) { return r[1] % 2; }));
    EXPECT_EQ(mmtest::readFile(dir + "data.dat"), "r1..r3..r5..r7..r9..");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"data.dat"});
}

TEST(StoreFiles, ReplaceLeavesTheTargetAloneWhenItCannotBeDone) {
    const QString dir = mmtest::scratchDir() + "/";
    auto keepAll = [](const char*) { return true; };
    // A missing target makes the call fail without creating the target.
    EXPECT_FALSE(ReplaceFile(dir + "none.dat", dir + "temp.tmp", 4, 3, 10, keepAll));
    EXPECT_FALSE(QFileInfo::exists(dir + "none.dat"));
    // The temporary name is taken by a folder: the new file cannot be made.
    ASSERT_TRUE(mmtest::writeFile(dir + "data.dat", "r0.."));
    ASSERT_TRUE(QDir(dir).mkdir("temp.tmp"));
    // The predicate here would drop every record, yet data.dat keeps its bytes because the call
    // fails first.
    EXPECT_FALSE(
        ReplaceFile(dir + "data.dat", dir + "temp.tmp", 4, 3, 10, [](const char*) { return false; }));
    EXPECT_EQ(mmtest::readFile(dir + "data.dat"), "r0..");
    // A file over the limit is never rewritten (nor read for hours).
    QDir(dir).rmdir("temp.tmp");
    // A limit of zero records is already below the single record present, so the call fails and
    // the content is unchanged.
    EXPECT_FALSE(ReplaceFile(dir + "data.dat", dir + "temp.tmp", 4, 3, 0, keepAll));
    EXPECT_EQ(mmtest::readFile(dir + "data.dat"), "r0..");
}

TEST(StoreFiles, AppendAddsOneRecordAndReportsFailure) {
    const QString path = mmtest::scratchDir() + "/log.dat";
    // The first append creates the file, and later appends add to it in call order.
    ASSERT_TRUE(appendRecord(recordFor(path, "r0..")));
    ASSERT_TRUE(appendRecord(recordFor(path, "r1..")));
    EXPECT_EQ(mmtest::readFile(path), "r0..r1..");
    ASSERT_TRUE(QDir(mmtest::scratchDir()).mkdir("folder.dat"));
    // Both a path that is a folder and a path whose parent folder does not exist make appendRecord
    // return false.
    EXPECT_FALSE(appendRecord(recordFor(mmtest::scratchDir() + "/folder.dat", "r0..")));
    EXPECT_FALSE(appendRecord(recordFor(mmtest::scratchDir() + "/no/such/folder.dat", "r0..")));
}
