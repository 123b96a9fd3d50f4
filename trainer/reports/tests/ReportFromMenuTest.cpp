// The whole road: a worksheet answered on the real worksheet window and an outside game's records,
// then the report opened from the main menu's report hotspot.
#include "ReportRecords.h"
#include "testsupport/Controls.h"
#include "testsupport/TestFolders.h"
#include "trainer/host/ScreenFrame.h"
#include "trainer/practice/worksheet/WorksheetWindow.h"
#include "trainer/reports/ProgressChart.h"
#include "trainer/reports/Treportform.h"
#include "trainer/reports/testing/ReportWait.h"
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/Settings.h"
#include "trainer/store/testing/TestDataFolders.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// Answers the worksheet's 20 questions of the 7 table, all right but the fifth.
void answerWorksheet(worksheet::WorksheetWindow& wbform, qint64& tick) {
    wbform.frameClick(7);
    wbform.beginbutClick();
    for (int i = 1; i <= 20; ++i) {
        const worksheet::tquestion& q = wbform.run().questions()[wbform.run().current() - 1];
        const int typed = i == 5 ? q.product + 1 : q.product;
        for (QChar digit : QString::number(typed))
            wbform.FormKeyDown(Qt::Key_0 + digit.digitValue());
        tick += 1500;
        wbform.FormKeyDown(Qt::Key_Return);
    }
}

} // namespace

TEST(ReportFromMenu, ShowsAWorksheetAndAnOutsideGameInEveryView) {
    ASSERT_TRUE(store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, false}));
    QString name = "anna";
    const qint64 anna = store::ResultStore(storetest::testFolders()).RegisterUser(name);
    Tmenuform menu(mmtest::scratchDir() + "/tables/");
    menu.show();
    menu.setLoggedIn(name, anna);

    qint64 tick = 5000;
    {
        worksheet::WorksheetWindow wbform(menu, &menu);
        wbform.setTickSource([&tick] { return tick; });
        answerWorksheet(wbform, tick);
        ASSERT_TRUE(wbform.run().finished());
    }
    // Sumfire, played just now: two questions with their multiples.
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(appendGameAnswer(anna, now, 4, 77, 6, 3, true, {6, 3, 18, 0, 0}));
    ASSERT_TRUE(appendGameAnswer(anna, now, 4, 77, 9, 2, false, {9, 2, 16, 0, 0}));
    ASSERT_TRUE(appendGameSession(anna, now, 4, 77, 1, 1, 2, -1, 120));

    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* frame = qobject_cast<host::ScreenFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(frame, nullptr);
        auto* report = qobject_cast<Treportform*>(frame->screen());
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(reporttest::waitForResults(*report));
        checked = true;
        EXPECT_EQ(report->reportUserKey(), anna);
        EXPECT_EQ(report->TableTally()[6].correct, 19);
        EXPECT_EQ(report->TableTally()[6].wrong, 1);

        report->t2xClick(7);
        const auto* chart1 = report->findChild<reports::ProgressChart*>("Chart1");
        ASSERT_EQ(chart1->points(0).size(), 1);
        EXPECT_EQ(chart1->points(0)[0].y(), 95);
        EXPECT_EQ(report->findChild<reports::ProgressChart*>("Chart4")->points(0)[0].y(), 1500);

        report->gamelogbutClick();
        ASSERT_EQ(report->logModel().rowCount(), 2);
        // The worksheet stores its 30 s over the 19 right answers.
        EXPECT_EQ(reports::logLine(report->logModel().session(0)).section(u'|', 1),
                  "Workbook|N/A|19|20|95|1578 ms|0");
        EXPECT_EQ(reports::logLine(report->logModel().session(1)).section(u'|', 1),
                  "Sumfire|Medium|1|2|50|n/a|120");
        auto* log = report->findChild<QTableView*>("gamelog");
        QTest::mouseClick(log->viewport(), Qt::LeftButton, {},
                          log->visualRect(log->model()->index(0, 0)).center());
        const QStringList questions = report->findChild<QTextEdit*>("dmemo")->toPlainText().split(u'\n');
        ASSERT_EQ(questions.size(), 20);
        EXPECT_TRUE(questions[4].endsWith("(wrong)"));
        EXPECT_TRUE(questions[0].contains(" x ")) << questions[0].toStdString();
        QTest::mouseClick(log->viewport(), Qt::LeftButton, {},
                          log->visualRect(log->model()->index(1, 0)).center());
        EXPECT_EQ(report->findChild<QTextEdit*>("dmemo")->toPlainText(),
                  "1.  6 × 3 = 18 ✓\n2.  9 × 2 = 18 ✗ (answered 16)");

        report->icon1Click(4);
        const auto* chart2 = report->findChild<reports::ProgressChart*>("Chart2");
        ASSERT_EQ(chart2->points(1).size(), 1);
        EXPECT_EQ(chart2->points(1)[0].y(), 50);
        EXPECT_TRUE(report->findChild<QLabel*>("NApanel")->isVisibleTo(report));

        // Escape, pressed in the frame that shows the report, goes back to the log, then leaves.
        mmtest::pressKey(frame, Qt::Key_Escape);
        EXPECT_EQ(report->view(), Treportform::ResultLogView);
        EXPECT_TRUE(report->isVisible());
        mmtest::pressKey(frame, Qt::Key_Escape);
    });
    const QPoint reportHotspot(500, 530);
    menu.boardMouseMove(reportHotspot);
    menu.boardMouseDown(reportHotspot);
    EXPECT_TRUE(checked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(menu.movecloudstimer.isActive());
}
