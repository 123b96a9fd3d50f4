/*
 * Checks the CSV export of children's answers and results and the saving of it to a file. The
 * fixture writes three users to the user file and records for each into the test data folder,
 * partly through the store and partly byte by byte. exportAllResults takes every user in name
 * order, while exportResults takes given keys and names with an optional day range. Each line is
 * either a "Question" or a "Result" entry, and the whole export begins with a UTF-8 byte order
 * mark and a heading line ended by CRLF.
 */
#include "trainer/reports/ResultExport.h"
#include "ReportRecords.h"
#include "common/Cp1252.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reports;
using namespace reporttest;

namespace {

constexpr qint64 kAnel = 0x1234;
constexpr qint64 kDoc = 0x5678;
constexpr qint64 kBob = 0x9abc;

// Names are stored as CP-1252 bytes and appended as one encoded record.
void addUser(qint64 key, const QString& first, const QString& rest) {
    store::tstudent s;
    s.key = key;
    s.firstName = mm::toCp1252(first);
    s.restOfName = mm::toCp1252(rest);
    ASSERT_TRUE(appendToData(store::kUserFile, s.encode()));
}

// Three children written by hand: an Afrikaans name with ê, a name with quotes and a comma, and one
// that a spreadsheet would take for a formula. Anêl does a worksheet on 8 December and plays Sumfire on
// the 9th; Doc's worksheet answer is left only in the timed answer file (its ".tda" was cleared); Bob
// played Sky Float, which records no questions and no reaction time.
class ResultExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        addUser(kAnel, QStringLiteral("Anêl"), QStringLiteral("Botha"));
        addUser(kDoc, QStringLiteral("\"Doc\""), QStringLiteral("Smith, Jr"));
        addUser(kBob, QStringLiteral("=Bob"), QString());

        WorksheetWriter sheet;
        // The arguments after the time are table, right, reaction ms, session 11 and multiplier 3,
        // so the question reads "7 x 3" with the answer 21; the wrong answer shows no answer given
        // and no reaction time.
        sheet.answer(kAnel, at(2026, 12, 8, 10, 0, 5), 7, true, 1500, 11, 3);
        sheet.answer(kAnel, at(2026, 12, 8, 10, 0, 9), 7, false, 0, 11, 4);
        sheet.session(kAnel, at(2026, 12, 8, 10, 0, 10), 1, 1, 1500, 11);
        ASSERT_TRUE(appendGameAnswer(kAnel, at(2026, 12, 9, 9, 0, 3), 4, 12, 4, 2, true, {4, 2, 8}));
        ASSERT_TRUE(appendGameSession(kAnel, at(2026, 12, 9, 9, 0, 30), 4, 12, 1, 0, 2, 2400, 90));

        // A store with its own clock writes only the timed answer and the session for Doc, and the
        // clock moves 4 seconds so the Result line is stamped 11:00:04.
        QDateTime now = at(2026, 12, 9, 11, 0, 0);
        store::ResultStore timedOnly(
            storetest::testFolders(), [](int, int) { return 0; }, [&now] { return now; });
        timedOnly.AppendTimedAnswer(6, 9, 6, kDoc, 13, true, 2100);
        now = at(2026, 12, 9, 11, 0, 4);
        timedOnly.AppendSession(6, 1, 0, kDoc, 13, 0, 2100, 0);

        // Sky Float at difficulty 1 (Easy) with a reaction of -1: the line shows 5 right out of 5
        // + 3 = 8, an empty reaction field and the score 120.
        ASSERT_TRUE(appendGameSession(kBob, at(2026, 12, 10, 8, 30, 0), 1, 14, 5, 3, 1, -1, 120));
    }
};

const QByteArray kHeading =
    "Entry,Date and time,Child,Activity,Level,Table,Question,Answer given,Right or wrong,"
    "Number right,Out of,Reaction time (ms),Score\r\n";
// Anêl's five entries in time order; the Sumfire question shows no table and a "×" sign, unlike
// the worksheet's "x".
const QByteArray kAnelLines =
    "Question,2026-12-08T10:00:05,Anêl Botha,Workbook,N/A,7,7 x 3,21,right,,,1500,\r\n"
    "Question,2026-12-08T10:00:09,Anêl Botha,Workbook,N/A,7,7 x 4,,wrong,,,,\r\n"
    "Result,2026-12-08T10:00:10,Anêl Botha,Workbook,N/A,,,,,1,2,1500,0\r\n"
    "Question,2026-12-09T09:00:03,Anêl Botha,Sumfire,Medium,,4 × 2,8,right,,,,\r\n"
    "Result,2026-12-09T09:00:30,Anêl Botha,Sumfire,Medium,,,,,1,1,2400,90\r\n";

} // namespace

TEST_F(ResultExportTest, EveryChildOneLinePerAnswerAndPerResult) {
    const ExportedResults all = exportAllResults(storetest::testFolders());
    EXPECT_TRUE(all.damagedFiles.isEmpty());
    // Sorted as the report lists the names: Bob (no rest of name), Botha, Smith.
    const QByteArray expected =
        "\xEF\xBB\xBF" + kHeading + "Result,2026-12-10T08:30:00,'=Bob,Sky Float,Easy,,,,,5,8,,120\r\n" +
        kAnelLines +
        "Question,2026-12-09T11:00:00,\"\"\"Doc\"\" Smith, Jr\",Workbook,N/A,9,6 x 9,54,right,,,2100,\r\n"
        "Result,2026-12-09T11:00:04,\"\"\"Doc\"\" Smith, Jr\",Workbook,N/A,,,,,1,1,2100,0\r\n";
    EXPECT_EQ(all.csv, expected);
}

TEST_F(ResultExportTest, OneChildWithinTheRangeOfDays) {
    const int dec9 = dayOf(at(2026, 12, 9));
    const ExportedResults one =
        exportResults(storetest::testFolders().DataFolder(), {{kAnel, QStringLiteral("Anêl Botha")}},
                      orderedDays(dec9, dec9));
    // The range of December 9 alone keeps Anêl's lines from the Sumfire question on.
    EXPECT_EQ(one.csv, "\xEF\xBB\xBF" + kHeading + kAnelLines.mid(kAnelLines.indexOf("Question,2026-12-09")));
    const ExportedResults nobody =
        exportResults(storetest::testFolders().DataFolder(), {{-1, QStringLiteral("Nobody")}});
    EXPECT_EQ(nobody.csv, "\xEF\xBB\xBF" + kHeading);
}

TEST_F(ResultExportTest, AfrikaansTexts) {
    ASSERT_TRUE(language::setTrainerLanguage(u'A'));
    const QByteArray csv =
        exportResults(storetest::testFolders().DataFolder(), {{kAnel, QStringLiteral("Anêl Botha")}}).csv;
    // English is set back right after the export, before any ASSERT could leave the test early.
    language::setTrainerLanguage(u'E');
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBFInskrywing,Datum en tyd,Kind,Aktiwiteit,"))
        << lines[0].data();
    EXPECT_EQ(lines[1], "Vraag,2026-12-08T10:00:05,Anêl Botha,Werkboek,NVT,7,7 x 3,21,reg,,,1500,\r");
    EXPECT_EQ(lines[2], "Vraag,2026-12-08T10:00:09,Anêl Botha,Werkboek,NVT,7,7 x 4,,verkeerd,,,,\r");
}

// A second save replaces the file and leaves no other file, hidden ones included; a folder that
// does not exist makes the save fail.
TEST(ResultExportSave, ReplacesTheFileOrLeavesItAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    ASSERT_TRUE(saveExport(path, "old"));
    ASSERT_TRUE(saveExport(path, "new"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"class.csv"});
    EXPECT_FALSE(saveExport(dir.filePath(QStringLiteral("missing/class.csv")), "new"));
}
