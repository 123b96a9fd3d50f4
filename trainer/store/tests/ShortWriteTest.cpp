// A share that fills up or goes away in the middle of a write: the write fails, it is reported, and no
// part of it is left in the file. A file-size limit on this process makes the kernel cut the write short
// (or refuse it) at a chosen byte, as a full or vanished share does.
#include "testsupport/FileSizeLimit.h"
#include "testsupport/TestFolders.h"
#include "trainer/store/AtomicFile.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/StoreFiles.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace store;

TEST(ShortWrite, AFailedWriteLeavesNothingBehind) {
    const QByteArray before(112, 'o'); // two records already there
    const struct {
        const char* what;
        rlim_t limit;
    } cases[] = {
        {"refused at the end of the file", 112},
        {"cut inside the record", 140},
        {"cut after the first byte", 113},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString data = storetest::testFolders().WritableDataFolder();
        const QString path = data + kSessionFile;
        ASSERT_TRUE(mmtest::writeFile(path, before));
        ASSERT_TRUE(mmtest::writeFile(data + "tables_settings.dat", "old"));
        bool appended = true, rewritten = true;
        {
            const mmtest::FileSizeLimit limit(c.limit);
            appended = bool(appendRecord(recordFor(path, QByteArray(56, 'n'))));
            rewritten = writeFileAtomically(data + "tables_settings.dat", data + "tables_settings.tmp",
                                            QByteArray(int(c.limit) + 1, 'n'));
        }
        EXPECT_FALSE(appended);
        EXPECT_EQ(mmtest::readFile(path), before);
        EXPECT_FALSE(rewritten);
        EXPECT_EQ(mmtest::readFile(data + "tables_settings.dat"), "old");
        EXPECT_FALSE(QFileInfo::exists(data + "tables_settings.tmp"));
        // Once there is room again the next record follows the old ones directly.
        EXPECT_TRUE(appendRecord(recordFor(path, QByteArray(56, 'n'))));
        EXPECT_EQ(mmtest::readFile(path), before + QByteArray(56, 'n'));
    }
}
