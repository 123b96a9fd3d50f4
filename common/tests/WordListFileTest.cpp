/*
 * Feeds readWordListFile a table of lists made on disk and checks which of them are read. The
 * table runs from ordinary and empty files, through lines and sizes exactly at kWordListMaxLine
 * and kWordListMaxBytes, to ones just past them. It also holds a sparse terabyte file, a FIFO, a
 * folder and a missing path. A list that is read must come back byte for byte as it sits on disk.
 */
#include "common/WordListFile.h"
#include "testsupport/Fifo.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Every game reads its lists through readWordListFile: what a classmate or a broken copy can put in a
// list's place, and what a real list looks like at the caps.
TEST(WordListFile, HostileListsAreRefusedAndRealOnesRead) {
    const QString dir = mmtest::scratchDir() + "/";
    const QByteArray line(mm::kWordListMaxLine, 'a');
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        bool read;
    };
    const auto bytes = [](QByteArray b) { return [b](const QString& p) { return mmtest::writeFile(p, b); }; };
    // truncate grows a five-byte file to the given size without writing data, so a huge file
    // exists while hardly any disk is used.
    const auto sparse = [](qint64 size) {
        return [size](const QString& p) {
            return mmtest::writeFile(p, "word\n") && ::truncate(QFile::encodeName(p).constData(), size) == 0;
        };
    };
    const Case cases[] = {
        {"a short list", bytes("boom\r\nkamers\nseuntjie"), true},
        {"an empty list", bytes(""), true},
        {"lines at the cap, CR LF", bytes(line + "\r\n" + line), true},
        {"a line beyond the cap", bytes("boom\n" + line + "a\nkamers\n"), false},
        {"one line of 64 MB", bytes(QByteArray(64 << 20, 'w')), false},
        {"a list at the size cap", bytes(QByteArray("boomtak\n").repeated(mm::kWordListMaxBytes / 8)), true},
        {"one byte beyond the size cap", bytes(QByteArray(mm::kWordListMaxBytes, '\n') + "x"), false},
        {"a sparse file of a terabyte", sparse(qint64(1) << 40), false},
        {"a FIFO", [](const QString& p) { return mmtest::makeFifo(p); }, false},
        {"a folder", [](const QString& p) { return QDir().mkpath(p); }, false},
        {"missing", [](const QString&) { return true; }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own numbered path, so a file, FIFO or folder left by one case never
        // stands in for the next.
        const QString path = dir + QString::number(++n) + ".txt";
        ASSERT_TRUE(c.make(path));
        std::optional<QByteArray> got;
        EXPECT_TRUE(mmtest::finishesDespiteFifos({path}, [&] { got = mm::readWordListFile(path); }));
        EXPECT_EQ(got.has_value(), c.read);
        if (got) {
            EXPECT_EQ(*got, mmtest::readFile(path));
        }
    }
}

} // namespace
