// `tables --export-results`, run as a teacher's script runs it: the built program, no display.
#include "trainer/reports/tests/ReportRecords.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A status of -1 marks a run that timed out or crashed; error holds everything written to standard
// error.
struct Outcome {
    int status = -1;
    QByteArray error;
};

// Runs the built program with --export-results and the given arguments, and waits for it to end.
Outcome exportResults(const QStringList& arguments) {
    QProcess tables;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variables or platform set, the program would fail if it tried to open a
    // window, so a clean run proves the export needs none.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    tables.setProcessEnvironment(env);
    tables.start(QStringLiteral(MM_TABLES_EXE), QStringList{QStringLiteral("--export-results")} + arguments);
    // After 60 s without an end, the default Outcome is returned with status -1.
    if (!tables.waitForFinished(60000)) return {};
    return {tables.exitStatus() == QProcess::NormalExit ? tables.exitCode() : -1,
            tables.readAllStandardError()};
}

} // namespace

TEST(ExportCommand, WritesEveryChildWithoutADisplay) {
    store::tstudent anel;
    anel.key = 0x1234;
    anel.firstName = "An\xEAl"; // Windows-1252, as the trainer stores names
    // Stores one child record and then one game session under the same key, so the export has
    // exactly one result line to write.
    ASSERT_TRUE(reporttest::appendToData(store::kUserFile, anel.encode()));
    ASSERT_TRUE(
        reporttest::appendGameSession(anel.key, reporttest::at(2026, 12, 8, 9, 15), 4, 5, 8, 2, 1, 1800, 75));

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("class.csv"));
    const Outcome run = exportResults({path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.error, "");
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // heading, Anêl's result, nothing after the last line end
    // The file starts with a UTF-8 byte-order mark, followed by the heading.
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF"
                                    "Entry,Date and time,Child,"));
    // Lines end in CR LF, so splitting on LF leaves the CR. The name stored in Windows-1252 comes
    // out in UTF-8.
    EXPECT_EQ(lines[1], "Result,2026-12-08T09:15:00,Anêl,Sumfire,Easy,,,,,8,10,1800,75\r");
}

TEST(ExportCommand, FailsWithOneLine) {
    QTemporaryDir out;
    const struct {
        QStringList arguments;
        QByteArray message;
    } cases[] = {
        {{}, "tables: usage: tables --export-results FILE.csv\n"},
        {{out.filePath(QStringLiteral("no/such/folder.csv"))},
         "tables: cannot write " + out.filePath(QStringLiteral("no/such/folder.csv")).toUtf8() +
             "; nothing was exported.\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = exportResults(c.arguments);
        EXPECT_EQ(run.status, 1) << c.message.data();
        EXPECT_EQ(run.error, c.message);
    }
}
