/*
 * Exercises the report window through its visible controls. Each test writes worksheet answers,
 * game sessions or game answers into a scratch data folder, builds the window over a fake host and
 * waits for the background read to finish. It then checks the combos, labels, charts, log table,
 * printing and export. The fixture registers two users and starts the host on the first. Its
 * open() sets the global trainer language before building the window, so the destructor has to put
 * English back. Every sound the window asks for is collected in the fake host, so each step can
 * check what the child would hear.
 */
#include "trainer/reports/Treportform.h"
#include "trainer/store/testing/TestDataFolders.h"

#include "ReportRecords.h"
#include "common/PictureButton.h"
#include "testsupport/Controls.h"
#include "testsupport/TestFolders.h"
#include "trainer/host/ScreenFrame.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/practice/print/tests/PdfInspect.h"
#include "trainer/reports/ProgressChart.h"
#include "trainer/reports/ReportLayout.h"
#include "trainer/reports/SummaryPictures.h"
#include "trainer/reports/testing/ReportWait.h"
#include "trainer/store/DataFolders.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace reporttest;
using reports::DayPoint;

namespace {

// A report window offscreen over the test's own data folder, for Anna unless told otherwise.
struct ReportScreen : testing::Test {
    // Registers both users in the test's own store, so their keys exist before any results are
    // written. The window starts on the first user's key and reads from the scratch folder, given
    // with a trailing slash.
    ReportScreen() {
        store::ResultStore users{storetest::testFolders()};
        QString anna = "anna", ben = "ben";
        annaKey = users.RegisterUser(anna);
        benKey = users.RegisterUser(ben);
        host.key = annaKey;
        host.folder = mmtest::scratchDir() + "/";
    }
    // open() changes the trainer language for the whole process. Resetting it here keeps a test
    // run in another language from leaking into the next test.
    ~ReportScreen() override { language::setTrainerLanguage(u'E'); }

    // Sets the language on the host and globally before the window is built, then runs construct,
    // PrepareReport, show and wait in that order. A failed wait is recorded as a failure, but the
    // test goes on.
    void open(QChar language = 'E') {
        host.language = language;
        language::setTrainerLanguage(language);
        form = std::make_unique<Treportform>(host);
        form->PrepareReport();
        form->show();
        EXPECT_TRUE(waitForResults(*form));
    }
    // Children are found by object name. shown() asks isVisibleTo(form), so a control counts as
    // shown when it and its parent panels are visible, judged relative to the form.
    template <class T> T* child(const QString& name) { return mmtest::control<T>(form.get(), name); }
    bool shown(const QString& name) { return child<QWidget>(name)->isVisibleTo(form.get()); }
    bool enabled(const QString& name) { return child<QWidget>(name)->isEnabled(); }
    QString text(const QString& name) { return child<QLabel>(name)->text(); }
    QComboBox* combo(const QString& name) { return child<QComboBox>(name); }
    reports::ProgressChart* chart(const QString& name) { return child<reports::ProgressChart>(name); }
    // Reads the text the model holds for a cell, not what the view paints.
    QString logCell(int row, int column) {
        QTableView* log = child<QTableView>("gamelog");
        return log->model()->index(row, column).data().toString();
    }
    // The centre of column 1 is a point inside the row in viewport coordinates, used as the target
    // for mouse events.
    QPoint logRowCentre(int row) {
        QTableView* log = child<QTableView>("gamelog");
        return log->visualRect(log->model()->index(row, 1)).center();
    }
    // Splitting on newline turns a trailing newline into an empty last entry, as in the no-data
    // memo checks further down.
    QStringList memoLines() { return child<QTextEdit>("dmemo")->toPlainText().split(u'\n'); }
    void press(Qt::Key key) { mmtest::pressKey(form.get(), key); }

    // The fake host carries key, folder, language and name into the window and collects the sounds
    // it asks for.
    host::FakeTrainerHost host;
    qint64 annaKey = 0, benKey = 0;
    // Replaced whenever a test builds a new window; reset() destroys the old one.
    std::unique_ptr<Treportform> form;
};

// A day's point sits in the middle of its day.
QPointF point(int day, double value) {
    // Example: day 100 with value 75 becomes (100.5, 75), which is where the charts place a day's
    // value.
    return {day + 0.5, value};
}

} // namespace

// With results on two days, the window opens on the later day for both ends of the range.
TEST_F(ReportScreen, OpensOnTheLatestWorksheetDayWithTheSummary) {
    WorksheetWriter w;
    // The earlier day has one correct 7x answer. The later day has 7x answers right, right and
    // wrong (the wrong one at 0 ms) and one correct 12x answer.
    w.answer(annaKey, at(2024, 5, 1, 9), 7, true, 1000);
    for (bool correct : {true, true, false})
        w.answer(annaKey, at(2024, 5, 3, 9), 7, correct, correct ? 1500 : 0);
    w.answer(annaKey, at(2024, 5, 3, 10), 12, true, 900);
    open();

    EXPECT_EQ(form->view(), Treportform::TablesSummaryView);
    EXPECT_EQ(form->reportUserKey(), annaKey);
    // DateList holds each day with worksheet answers once, in ascending order.
    EXPECT_EQ(form->DateList(), (std::vector<int>{dayOf(at(2024, 5, 1)), dayOf(at(2024, 5, 3))}));
    EXPECT_EQ(combo("datecombo1")->currentText(), "May 3, 2024");
    EXPECT_EQ(combo("datecombo2")->currentText(), "May 3, 2024");
    EXPECT_EQ(combo("rnamecombo")->currentText(), "Anna");
    // One entry per registered user.
    EXPECT_EQ(combo("rnamecombo")->count(), 2);
    // TableTally is zero-based: index 6 is the 7x table and index 11 the 12x. On the latest day
    // alone, 7x counts 2 correct and 1 wrong.
    EXPECT_EQ(form->TableTally()[6].correct, 2);
    EXPECT_EQ(form->TableTally()[6].wrong, 1);
    EXPECT_EQ(form->TableTally()[11].correct, 1);
    // The button of the view already shown is disabled; the others stay enabled.
    EXPECT_FALSE(enabled("Tablesbut"));
    EXPECT_TRUE(enabled("gamelogbut"));
    EXPECT_TRUE(enabled("printbut"));
    for (const char* name : {"tablegraph", "tablegrid", "tablegraphtext1", "t1x", "t12x"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("nodata1"));
    EXPECT_FALSE(shown("gamelogpanel"));
    EXPECT_EQ(text("titlelabel"), "Tables Graph");
    EXPECT_EQ(text("fromlabel"), "Graph date from: ");
    // The summary has an empty print title, unlike the table view, whose title is "7X TABLE".
    EXPECT_TRUE(form->printTitle().isEmpty());

    // The bars: 12x at 100 % is 150 pixels high with its label box at the top, 7x at 66 % is 99 high.
    const QImage graph = child<QLabel>("tablegraph")->pixmap().toImage();
    const int a12 = reports::columnLeft(12), a7 = reports::columnLeft(7);
    EXPECT_EQ(graph.pixel(a12 + 5, 10), 0xFF000000u);
    EXPECT_EQ(graph.pixel(a12 + 20, 193 - 150 + 1), 0xFF808000u);
    EXPECT_EQ(graph.pixel(a7 + 20, 193 - 99 + 1), 0xFF008080u);
    EXPECT_EQ(graph.pixel(a7 + 20, 193 - 99 - 1), 0xFFFFFFFFu);
    const QImage grid = child<QLabel>("tablegrid")->pixmap().toImage();
    // Cells of tables 1 and 2 are expected to differ in colour at the same height.
    EXPECT_EQ(grid.pixel(reports::columnLeft(1) + 3, 150), 0xFFB7DAFFu);
    EXPECT_EQ(grid.pixel(reports::columnLeft(2) + 3, 150), 0xFF66B4FFu);

    // The whole history, then the days picked the other way round: the same tally.
    combo("datecombo1")->setCurrentIndex(0);
    EXPECT_EQ(form->TableTally()[6].correct, 3);
    combo("datecombo1")->setCurrentIndex(1);
    // With "from" after "to", the tally is the same 3 correct and 1 wrong, so the two ends are put
    // in order before counting.
    combo("datecombo2")->setCurrentIndex(0);
    EXPECT_EQ(form->TableTally()[6].correct, 3);
    EXPECT_EQ(form->TableTally()[6].wrong, 1);
    // Opening the window and changing the date combos from code plays no sound.
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(ReportScreen, NoDataViewsForAUserWithoutResults) {
    // One case per language, with the texts each language must show when there are no results.
    struct Case {
        QChar language;
        const char* noDate;
        const char* tablesTitle;
        const char* logTitle;
        const char* header;
    };
    for (const Case& c :
         {Case{'E', "<No date>", "Tables Graph", "Game Result Log", "logheader_e"},
          Case{'A', "<Geen datum>", "Tafels-Grafiek", "Speletjie Uitslag-Log", "logheader_a"}}) {
        // open() replaces the window on each pass; clearing the sounds keeps each language's check
        // to its own Game sound.
        host.sounds.clear();
        open(c.language);
        EXPECT_EQ(combo("datecombo1")->currentText(), c.noDate);
        EXPECT_EQ(combo("datecombo2")->currentText(), c.noDate);
        EXPECT_TRUE(form->DateList().empty());
        EXPECT_TRUE(shown("nodata1"));
        EXPECT_FALSE(shown("tablegraph"));
        EXPECT_FALSE(shown("t7x"));
        EXPECT_FALSE(enabled("printbut"));
        EXPECT_EQ(text("titlelabel"), c.tablesTitle);

        // Calling the slot directly still plays the Game sound and switches to the log view.
        form->gamelogbutClick();
        EXPECT_EQ(host.sounds, std::vector{Sound::Game});
        EXPECT_EQ(form->view(), Treportform::ResultLogView);
        EXPECT_EQ(combo("datecombo1")->currentText(), c.noDate);
        EXPECT_TRUE(shown("nodata2"));
        // Each language has its own log header control, named by the case.
        EXPECT_TRUE(shown(c.header));
        EXPECT_FALSE(shown("gamelog"));
        EXPECT_FALSE(shown("icon1"));
        EXPECT_FALSE(enabled("printbut"));
        EXPECT_FALSE(enabled("gamelogbut"));
        EXPECT_TRUE(enabled("Tablesbut"));
        EXPECT_EQ(text("titlelabel"), c.logTitle);
    }
}

TEST_F(ReportScreen, AChildWithOnlyGameResultsIsToldWhereTheyAre) {
    // A game session alone gives the tables view no days, but the log still has a row.
    ASSERT_TRUE(appendGameSession(annaKey, at(2024, 5, 1, 9), 1, 12, 8, 2, 1, 1500, 640));
    open();
    ASSERT_TRUE(shown("nodata1"));
    // The accessible name tells a screen reader why the tables view is empty.
    EXPECT_EQ(child<QLabel>("nodata1")->accessibleName(), "No worksheet results yet");
    form->gamelogbutClick();
    EXPECT_TRUE(shown("gamelog"));
    EXPECT_FALSE(shown("nodata2"));
}

// Whatever an untimed game's results carry as reaction time, its chart says "N/A" over no points.
TEST_F(ReportScreen, AnUntimedGameDrawsNoReactionTimes) {
    // Game 4 gets two sessions, one with 0 ms and one with 2400 ms as reaction time. Neither gives
    // a reaction point, while the results chart still gets points.
    ASSERT_TRUE(appendGameSession(annaKey, at(2024, 5, 1, 9), 4, 12, 8, 2, 1, 0, 90));
    ASSERT_TRUE(appendGameSession(annaKey, at(2024, 5, 2, 9), 4, 13, 8, 2, 3, 2400, 90));
    open();
    form->gamelogbutClick();
    form->icon1Click(4);
    EXPECT_TRUE(shown("NApanel"));
    for (int line = 0; line < 3; ++line)
        EXPECT_TRUE(chart("Chart3")->points(line).isEmpty()) << line;
    EXPECT_FALSE(chart("Chart2")->points(0).isEmpty());
}

TEST_F(ReportScreen, ANameNoLongerFoundShowsNoData) {
    WorksheetWriter w;
    w.answer(annaKey, at(2024, 5, 1, 9), 7, true, 1000);
    w.answer(benKey, at(2024, 5, 2, 9), 7, true, 1000);
    open();
    // The second combo entry is the second user, as checked before the user file is cut.
    ASSERT_EQ(combo("rnamecombo")->itemText(1), "Ben");
    // Ben is removed from the user file behind the window's back.
    QString anna = "anna";
    // The first user is registered again, then the user file is cut to its first kSize bytes, one
    // record, so the second user is no longer in it.
    store::ResultStore(storetest::testFolders()).RegisterUser(anna);
    const QString users = storetest::testFolders().DataFolder() + "times_tables.stu";
    ASSERT_TRUE(mmtest::writeFile(users, mmtest::readFile(users).left(store::tstudent::kSize)));
    // The combo still lists the removed user. Picking that entry yields key -1 and the no-data
    // view, not an error.
    combo("rnamecombo")->setCurrentIndex(1);
    ASSERT_TRUE(waitForResults(*form));
    EXPECT_EQ(form->reportUserKey(), -1);
    EXPECT_TRUE(shown("nodata1"));
    EXPECT_EQ(combo("datecombo1")->currentText(), "<No date>");
    // Going back to the first entry reads that user's results again and restores the single day.
    combo("rnamecombo")->setCurrentIndex(0);
    ASSERT_TRUE(waitForResults(*form));
    EXPECT_EQ(form->reportUserKey(), annaKey);
    EXPECT_EQ(combo("datecombo1")->currentText(), "May 1, 2024");
}

TEST_F(ReportScreen, TableButtonsShowTheTablesProgressOverTheWholeHistory) {
    WorksheetWriter w;
    // On one day, three correct 7x answers at 1000, 2000 and 3000 ms, seconds apart, then a wrong
    // one at 0 ms; two days later, one wrong answer alone.
    for (int ms : {1000, 2000, 3000})
        w.answer(annaKey, at(2024, 6, 10, 8, ms / 1000), 7, true, ms);
    w.answer(annaKey, at(2024, 6, 10, 8, 9), 7, false, 0);
    w.answer(annaKey, at(2024, 6, 12, 8, 0), 7, false, 0);
    const int d10 = dayOf(at(2024, 6, 10)), d12 = dayOf(at(2024, 6, 12));
    open();

    // A real click on a table button plays Click, switches to the table's progress view and widens
    // the range to the whole history.
    ASSERT_TRUE(mmtest::click(form.get(), "t7x"));
    EXPECT_EQ(host.sounds, std::vector{Sound::Click});
    EXPECT_EQ(form->view(), Treportform::TableProgressView);
    EXPECT_EQ(form->selectedTable(), 7);
    EXPECT_EQ(combo("datecombo1")->currentText(), "June 10, 2024");
    EXPECT_EQ(combo("datecombo2")->currentText(), "June 12, 2024");
    EXPECT_TRUE(shown("Chart1"));
    EXPECT_TRUE(shown("Chart4"));
    EXPECT_TRUE(
        mmtest::uncovered(child<QWidget>("t5x"))); // the table buttons stay reachable below the charts
    EXPECT_FALSE(shown("nodatapanel"));
    // Results: 3 of 4 right on the first day gives 75, and 0 of 1 on the last gives 0. Reaction
    // time: (1000+2000+3000)/3 = 2000, so the wrong answer's 0 ms is not counted, and the last
    // day, with no correct answer, gets no reaction point.
    EXPECT_EQ(chart("Chart1")->points(0), (QList<QPointF>{point(d10, 75), point(d12, 0)}));
    EXPECT_EQ(chart("Chart4")->points(0), (QList<QPointF>{point(d10, 2000)}));
    EXPECT_EQ(chart("Chart1")->title(), "7x Table: Results (6/10 - 6/12)");
    EXPECT_EQ(chart("Chart4")->title(), "7x Table: Reaction Time (6/10 - 6/12)");
    EXPECT_EQ(chart("Chart1")->firstShownDay(), d10);
    EXPECT_EQ(chart("Chart1")->valueMinimum(), 0);
    EXPECT_EQ(chart("Chart1")->valueMaximum(), 104);
    EXPECT_GE(chart("Chart4")->valueMaximum(), 2000);
    // The print title is the table name in capitals.
    EXPECT_EQ(form->printTitle(), "7X TABLE");

    // A table without answers: the charts stay empty with sound axes, and say so.
    form->t2xClick(5);
    EXPECT_TRUE(shown("nodatapanel"));
    EXPECT_EQ(text("nodatapanel"), "NO DATA AVAILABLE");
    EXPECT_TRUE(chart("Chart4")->points(0).isEmpty());
    EXPECT_EQ(chart("Chart4")->valueMinimum(), 0);
    EXPECT_GT(chart("Chart4")->valueMaximum(), 0);
    // One day alone still spans a day.
    combo("datecombo1")->setCurrentIndex(1);
    EXPECT_EQ(chart("Chart1")->endShownDay(), chart("Chart1")->firstShownDay() + 1);

    // Escape goes back to the summary of the latest day, then leaves the window.
    host.sounds.clear();
    // Escape in a progress view goes back to the summary with a Back sound and resets the range to
    // the latest day.
    press(Qt::Key_Escape);
    EXPECT_EQ(form->view(), Treportform::TablesSummaryView);
    EXPECT_EQ(host.sounds, std::vector{Sound::Back});
    EXPECT_FALSE(shown("Chart1"));
    EXPECT_EQ(combo("datecombo1")->currentText(), "June 12, 2024");
    EXPECT_TRUE(form->isVisible());
    // A second Escape from the summary closes the window with the Close sound and accepts the
    // dialog.
    press(Qt::Key_Escape);
    EXPECT_EQ(host.sounds.back(), Sound::Close);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(ReportScreen, ProgressChartsLabelTheirMidnightsAndKeepTheirAxesBetweenVisits) {
    WorksheetWriter w;
    // Three sessions, on the 8th, 11th and 13th, so the range has days without answers in between.
    w.answer(annaKey, at(2026, 12, 8, 9, 0), 7, true, 2727);
    w.answer(annaKey, at(2026, 12, 11, 9, 0), 7, true, 1200);
    w.answer(annaKey, at(2026, 12, 13, 9, 0), 7, true, 900);
    const int dec8 = dayOf(at(2026, 12, 8)), dec11 = dayOf(at(2026, 12, 11));
    open();
    form->t2xClick(7);

    // Seven midnight ticks run from the 8th through the 14th, one past the last day, because the
    // range ends where the day after the last begins.
    const QStringList labels{"12/08", "12/09", "12/10", "12/11", "12/12", "12/13", "12/14"};
    for (const QString name : {"Chart1", "Chart4"}) {
        SCOPED_TRACE(name.toStdString());
        QList<reports::ProgressChart::Tick> ticks;
        for (int i = 0; i < labels.size(); ++i)
            ticks.append({dec8 + i, labels[i]});
        EXPECT_EQ(chart(name)->dateTicks(), ticks);
        // The session of 11 Dec sits between the labels of 11 and 12 Dec.
        const QPointF session = chart(name)->points(0)[1];
        EXPECT_GT(session.x(), dec11);
        EXPECT_LT(session.x(), dec11 + 1);
    }
    // The highest reaction time, 2727 ms, gives an axis from 0 to 3000 in steps of 1000.
    const double maximum = chart("Chart4")->valueMaximum(), step = chart("Chart4")->valueStep();
    EXPECT_EQ(maximum, 3000);
    EXPECT_EQ(step, 1000);
    // Leaving and reopening the chart three times must not grow or change the axis.
    for (int visit = 0; visit < 3; ++visit) {
        form->gobackbutClick();
        form->t2xClick(7);
        EXPECT_EQ(chart("Chart4")->valueMaximum(), maximum);
        EXPECT_EQ(chart("Chart4")->valueStep(), step);
    }
}

TEST_F(ReportScreen, FortyDaysAreReachableByMouseInTheFramedScreen) {
    WorksheetWriter w;
    // Forty consecutive days give forty date entries, and the "from" combo starts on the last one,
    // index 39.
    for (int d = 0; d < 40; ++d)
        w.answer(annaKey, at(2026, 11, 1, 9, 0).addDays(d), 7, true, 1000);
    // A plain 800 by 600 window serves as the frame's main window.
    QWidget main;
    main.resize(800, 600);
    main.show();
    host.language = 'E';
    form = std::make_unique<Treportform>(host);
    form->PrepareReport();
    bool checked = false;
    // The checks run from the event loop once ScreenFrame::run has shown the window. checked shows
    // they ran, because an ASSERT inside returns only from the lambda.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(waitForResults(*form));
        checked = true;
        QComboBox* from = combo("datecombo1");
        ASSERT_EQ(from->count(), 40);
        ASSERT_EQ(from->currentIndex(), 39);
        from->showPopup();
        QAbstractItemView* list = from->view();
        QWidget* viewport = list->viewport();
        const QModelIndex first = list->model()->index(0, 0);
        // The wheel scrolls the list up to its first entry.
        for (int turn = 0; turn < 40 && list->visualRect(first).top() < 0; ++turn) {
            const QPointF at = viewport->rect().center();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }
        const QPoint centre = list->visualRect(first).center();
        ASSERT_TRUE(viewport->rect().contains(centre));
        // The mouse finds the entry where it is drawn: on the list, not cut off by the frame's edges.
        EXPECT_EQ(QApplication::widgetAt(viewport->mapToGlobal(centre)), viewport);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        EXPECT_EQ(from->currentIndex(), 0);
        EXPECT_EQ(from->currentText(), "November 1, 2026");
        // Ending the dialog lets ScreenFrame::run return so the test can finish.
        form->done(QDialog::Rejected);
    });
    host::ScreenFrame::run(*form, main);
    EXPECT_TRUE(checked);
}

TEST_F(ReportScreen, LogListsWorksheetsAndGamesWithTheirQuestions) {
    const QDateTime day = at(2009, 3, 5, 15, 0);
    WorksheetWriter w;
    // A session on the day before adds a second date entry but stays out of the log for the
    // selected day.
    w.session(annaKey, day.addDays(-1), 20, 0, 900, 1); // the day before: not in the first log
    // Ten answers, i x 8 for i from 1 to 10; only the second is wrong.
    for (int i = 1; i <= 10; ++i)
        w.answer(annaKey, day.addSecs(i), i, i != 2, 1000, 7, 8);
    // The worksheet's session record: 9 right, 1 wrong, 1834 ms. These appear in row 0 as 9, 10,
    // 90 and "1834 ms".
    w.session(annaKey, day.addSecs(11), 9, 1, 1834, 7);
    // Sumfire with its multiples and no reaction time; Sky Float with no questions; a damaged record.
    ASSERT_TRUE(appendGameAnswer(annaKey, day.addSecs(20), 4, 31, 3, 2, true, {3, 2, 6, 0, 0}));
    ASSERT_TRUE(appendGameAnswer(annaKey, day.addSecs(21), 4, 31, 4, 2, false, {4, 2, 9, 0, 0}));
    // A reaction time of -1 shows as "n/a" in the log row.
    ASSERT_TRUE(appendGameSession(annaKey, day.addSecs(22), 4, 31, 8, 2, 2, -1, 350));
    // This game 9 record does not reach the log, which keeps 3 rows: the worksheet, game 4 and
    // game 1.
    ASSERT_TRUE(appendGameSession(annaKey, day.addSecs(30), 9, 32, 8, 2, 2, 10, 1));
    ASSERT_TRUE(appendGameSession(annaKey, day.addSecs(40), 1, 33, 3, 1, 3, 1500, 90));
    open();

    ASSERT_TRUE(mmtest::click(form.get(), "gamelogbut"));
    EXPECT_EQ(form->view(), Treportform::ResultLogView);
    EXPECT_EQ(combo("datecombo1")->currentText(), "March 5, 2009");
    EXPECT_EQ(combo("datecombo1")->count(), 2);
    EXPECT_TRUE(shown("gamelog"));
    EXPECT_TRUE(shown("icon5"));
    EXPECT_EQ(text("titlelabel"), "Result Log");
    // Row 0 is checked column by column against the worksheet session.
    ASSERT_EQ(form->logModel().rowCount(), 3);
    const QStringList first{"March 5, 2009", "Workbook", "N/A", "9", "10", "90", "1834 ms", "0"};
    for (int c = 0; c < reports::LogColumnCount; ++c)
        EXPECT_EQ(logCell(0, c), first[c]) << c;
    EXPECT_EQ(logCell(1, reports::GameColumn), "Sumfire");
    EXPECT_EQ(logCell(1, reports::ReactionColumn), "n/a");
    EXPECT_EQ(logCell(2, reports::DifficultyColumn), "Hard");

    // A click on the worksheet lists its questions, green when right and red when wrong.
    QWidget* viewport = child<QTableView>("gamelog")->viewport();
    host.sounds.clear();
    // A click on a row plays Details and opens the question panel, which nothing may cover.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, logRowCentre(0));
    EXPECT_EQ(host.sounds, std::vector{Sound::Details});
    ASSERT_TRUE(shown("detailpanel"));
    EXPECT_TRUE(mmtest::uncovered(child<QWidget>("detailpanel")));
    EXPECT_EQ(text("dtitlelabel"), "Workbook - March 5, 2009");
    const QStringList lines = memoLines();
    ASSERT_EQ(lines.size(), 10);
    // Numbers are padded so both "1." and "10." take the same width before the question.
    EXPECT_EQ(lines[0], "1.  1 x 8 (correct)");
    EXPECT_EQ(lines[9], "10. 10 x 8 (correct)");
    const QTextDocument* memo = child<QTextEdit>("dmemo")->document();
    // The first line, a right answer, is drawn in 0x008000; the second, a wrong one, in 0xFF0000.
    EXPECT_EQ(memo->findBlockByNumber(0).begin().fragment().charFormat().foreground().color(),
              QColor(0x008000));
    EXPECT_EQ(memo->findBlockByNumber(1).begin().fragment().charFormat().foreground().color(),
              QColor(0xFF0000));

    // Dragging with the button held follows the pointer: the game's questions, then a game without any.
    QMouseEvent drag(QEvent::MouseMove, logRowCentre(1), viewport->mapToGlobal(logRowCentre(1)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QTest::mousePress(viewport, Qt::LeftButton, {}, logRowCentre(0));
    QApplication::sendEvent(viewport, &drag);
    EXPECT_EQ(text("dtitlelabel"), "Sumfire - March 5, 2009");
    // Game answers use ×, a ✓ or ✗ mark, and the given answer when it was wrong.
    EXPECT_EQ(memoLines(), (QStringList{"1.  3 × 2 = 6 ✓", "2.  4 × 2 = 8 ✗ (answered 9)"}));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, logRowCentre(1));
    // The game 1 session has no answers, so the memo shows the no-data line followed by an empty
    // line.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, logRowCentre(2));
    EXPECT_EQ(memoLines(), (QStringList{"NO DATA AVAILABLE! ", ""}));

    // Escape closes the questions first.
    host.sounds.clear();
    // With the question panel open, Escape closes only the panel, clears the selection and plays
    // Back. The window stays open.
    press(Qt::Key_Escape);
    EXPECT_FALSE(shown("detailpanel"));
    EXPECT_EQ(host.sounds, std::vector{Sound::Back});
    EXPECT_TRUE(child<QTableView>("gamelog")->selectionModel()->selectedRows().isEmpty());
    EXPECT_TRUE(form->isVisible());

    // A game icon: the game's progress per difficulty over its whole history.
    ASSERT_TRUE(mmtest::click(form.get(), "icon4"));
    EXPECT_EQ(form->view(), Treportform::GameProgressView);
    EXPECT_TRUE(enabled("icon4"));
    EXPECT_EQ(combo("datecombo1")->currentText(), "March 4, 2009");
    EXPECT_TRUE(shown("Chart2"));
    EXPECT_TRUE(shown("NApanel"));
    EXPECT_EQ(text("NApanel"), "Reaction Time N/A");
    EXPECT_EQ(text("titlelabel"), "Progress Chart: Sumfire");
    // 8 right out of 10 gives 80 on that day's line.
    EXPECT_EQ(chart("Chart2")->points(1), (QList<QPointF>{point(dayOf(day), 80)}));
    for (int line = 0; line < 3; ++line)
        EXPECT_TRUE(chart("Chart3")->points(line).isEmpty()) << line;
    EXPECT_EQ(chart("Chart2")->valueMinimum(), -3);
    EXPECT_EQ(form->printTitle(), "SUMFIRE");
    form->icon1Click(1);
    EXPECT_FALSE(shown("NApanel"));
    EXPECT_EQ(chart("Chart3")->points(2), (QList<QPointF>{point(dayOf(day), 1500)}));
    // This title uses the system locale's short date format for both ends of the range.
    EXPECT_EQ(chart("Chart2")->title(),
              "Results: Sky Float (" + QLocale::system().toString(QDate(2009, 3, 4), QLocale::ShortFormat) +
                  " - " + QLocale::system().toString(QDate(2009, 3, 5), QLocale::ShortFormat) + ")");

    // Going back to the log restores the log's own selected day.
    form->gobackbut2Click();
    EXPECT_EQ(form->view(), Treportform::ResultLogView);
    EXPECT_EQ(text("titlelabel"), "Result Log");
    EXPECT_EQ(combo("datecombo1")->currentText(), "March 5, 2009");
    EXPECT_FALSE(shown("Chart2"));
}

TEST_F(ReportScreen, ChangingTheUserTakesTheDatesFromTheViewsOwnRecords) {
    // The first user has a worksheet answer in January; the second has one in February and a game
    // session in March.
    WorksheetWriter w;
    w.answer(annaKey, at(2024, 1, 10), 3, true, 700);
    w.answer(benKey, at(2024, 2, 20), 3, true, 700);
    ASSERT_TRUE(appendGameSession(benKey, at(2024, 3, 30), 5, 1, 4, 1, 1, 900, 50));
    open();
    form->gamelogbutClick();
    // Changing the user in the log view takes the dates from game sessions, so only the March day
    // is listed.
    combo("rnamecombo")->setCurrentIndex(1);
    ASSERT_TRUE(waitForResults(*form));
    EXPECT_EQ(form->reportUserKey(), benKey);
    EXPECT_EQ(form->DateList(), std::vector{dayOf(at(2024, 3, 30))});
    EXPECT_EQ(logCell(0, reports::GameColumn), "Mouse Trail");
    // Switching to the tables view takes the dates from worksheet answers instead: the February
    // day, with one correct 3x answer.
    form->TablesbutClick();
    EXPECT_EQ(form->DateList(), std::vector{dayOf(at(2024, 2, 20))});
    EXPECT_EQ(form->TableTally()[2].correct, 1);
}

TEST_F(ReportScreen, AUserWithGamesOnlyHasNoTablesAndNoQuestions) {
    // Ben played Mouse Trail, which writes no questions, and never did a worksheet.
    ASSERT_TRUE(appendGameSession(benKey, at(2024, 3, 30), 5, 1, 4, 1, 1, 900, 50));
    host.key = benKey;
    host.name = "Ben";
    open();
    // The tables view has no days, but the log view lists the session's day and allows printing.
    EXPECT_TRUE(shown("nodata1"));
    EXPECT_EQ(combo("datecombo1")->currentText(), "<No date>");
    form->gamelogbutClick();
    EXPECT_EQ(combo("datecombo2")->currentText(), "March 30, 2024");
    ASSERT_EQ(form->logModel().rowCount(), 1);
    EXPECT_FALSE(shown("nodata2"));
    EXPECT_TRUE(enabled("printbut"));
    // The session wrote no questions, so the memo shows the no-data text.
    form->gamelogMouseDown(logRowCentre(0));
    EXPECT_EQ(memoLines(), (QStringList{"NO DATA AVAILABLE! ", ""}));
}

TEST_F(ReportScreen, PrintsTheLogAsPagesAndTheChartsAsPictures) {
    const QDateTime day = at(2024, 8, 1, 7, 0);
    WorksheetWriter w;
    w.answer(annaKey, day, 7, true, 1000);
    // Sixty game sessions a minute apart on one day, cycling through games 1 to 5 and other
    // values, give the log 60 rows.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(
            appendGameSession(annaKey, day.addSecs(60 * i), 1 + i % 5, i, 5, i % 4, 1 + i % 3, 1000, i));
    open();
    int dialogs = 0;
    QString pdf;
    // The chooser stands in for the print dialog. It counts each call, sends output to a PDF with
    // zero margins, and cancels when no file name is set.
    form->setPrinterChooser([&](QPrinter& printer, QWidget*) {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        return !pdf.isEmpty();
    });
    // Prints the current view, checks the print button is enabled again, and returns the page
    // sizes of the PDF written.
    auto printTo = [&](const QString& name) {
        pdf = name.isEmpty() ? QString() : mmtest::scratchDir() + "/" + name;
        form->printbutClick();
        EXPECT_TRUE(enabled("printbut"));
        return pdftest::pageSizes(pdf);
    };

    // A cancelled dialog prints nothing.
    EXPECT_TRUE(printTo("").empty());
    EXPECT_EQ(host.sounds, std::vector{Sound::Print});

    // 60 rows on A4 without page margins: 54 rows fit below the first headings (26..238 mm), the
    // other 6 go on a second page below the headings repeated.
    form->gamelogbutClick();
    ASSERT_EQ(form->logModel().rowCount(), 60);
    // 54 rows fit on the first page, and the other 6 go on a second.
    const auto log = printTo("log.pdf");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(pdftest::isA4Portrait(log[0]));

    // Each chart view prints one page.
    form->icon1Click(2);
    // The game progress, summary and table progress views each print one page.
    EXPECT_EQ(printTo("games.pdf").size(), 1u);
    form->TablesbutClick();
    EXPECT_EQ(printTo("summary.pdf").size(), 1u);
    form->t2xClick(7);
    EXPECT_EQ(printTo("table.pdf").size(), 1u);
    // Five calls: the cancelled one plus the four that printed.
    EXPECT_EQ(dialogs, 5);
    // The chart area keeps a fixed size of 753 by 325.
    EXPECT_EQ(form->chartArea().size(), QSize(753, 325));
}

TEST_F(ReportScreen, AfrikaansTexts) {
    WorksheetWriter w;
    w.answer(annaKey, at(2024, 5, 3, 9), 7, true, 1000);
    w.session(annaKey, at(2024, 5, 3, 9), 1, 0, 1000);
    // A game session whose reaction time is -1 shows the Afrikaans text for "not available" in the
    // log.
    ASSERT_TRUE(appendGameSession(annaKey, at(2024, 5, 3, 10), 2, 9, 6, 2, 1, -1, 80));
    open('A');
    EXPECT_EQ(combo("datecombo1")->currentText(), "3 Mei 2024");
    // The longer Afrikaans explanations fit their places, clear of the white panel's edge.
    for (const char* name : {"tablegraphtext1", "tablegraphtext2"}) {
        QLabel* l = child<QLabel>(name);
        // A label fits when the height its wrapped text needs at its width is no more than its
        // actual height.
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name;
        // Labels must lie at least 4 pixels inside the white panel on every side.
        EXPECT_TRUE(reports::layout::WhitePanel.adjusted(4, 4, -4, -4).contains(l->geometry())) << name;
    }
    EXPECT_EQ(text("fromlabel"), "Grafiek-datum vanaf: ");
    EXPECT_EQ(text("tolabel"), "tot");
    EXPECT_EQ(text("reportoflabel"), "Verslag van");
    EXPECT_EQ(child<QWidget>("gamelogbut")->toolTip(), "Speletjie Uitslag-Log");
    EXPECT_EQ(child<QWidget>("printbut")->toolTip(), "Druk Grafiek/Log");
    form->t2xClick(7);
    // The one-day range gives the same date at both ends of the title.
    EXPECT_EQ(chart("Chart1")->title(), "7x Tafel: Uitslae (5/3 - 5/3)");
    EXPECT_EQ(form->printTitle(), "7X TAFEL");
    form->gamelogbutClick();
    EXPECT_EQ(text("titlelabel"), "Uitslag-Log");
    EXPECT_EQ(text("fromlabel"), "Datum vanaf: ");
    EXPECT_EQ(logCell(0, reports::GameColumn), "Werkboek");
    EXPECT_EQ(logCell(1, reports::GameColumn), "Erts-Soek");
    EXPECT_EQ(logCell(1, reports::DifficultyColumn), "Maklik");
    EXPECT_EQ(logCell(1, reports::ReactionColumn), "NVT");
    EXPECT_EQ(text("iconcaption"),
              "< Klik op 'n speletjie ikoon om die vorderingsgrafiek van die speletjie te vertoon.");
    form->icon1Click(2);
    EXPECT_EQ(chart("Chart2")->title(), "Uitslag: Erts-Soek (5/3 - 5/3)");
    EXPECT_EQ(text("NApanel"), "Reaksie-tyd N.V.T.");
    EXPECT_EQ(text("titlelabel"), "Vorderingsgrafiek: Erts-Soek");
}

TEST_F(ReportScreen, ShowsThatItReadsThenEveryViewAndDayUsesWhatWasRead) {
    WorksheetWriter w;
    w.answer(annaKey, at(2024, 5, 1, 9), 7, true, 1000);
    w.answer(annaKey, at(2024, 5, 3, 9), 7, false, 0);
    ASSERT_TRUE(appendGameSession(annaKey, at(2024, 5, 3, 10), 4, 77, 1, 1, 2, -1, 120));
    ASSERT_TRUE(appendGameAnswer(annaKey, at(2024, 5, 3, 10), 4, 77, 6, 3, true, {6, 3, 18, 0, 0}));
    // The window is built without open(), so its reading state can be checked before the wait.
    form = std::make_unique<Treportform>(host);
    form->PrepareReport();
    form->show();
    // Until the files are read the child sees that they are being read, and only Back does anything.
    ASSERT_TRUE(form->reading());
    EXPECT_TRUE(shown("readingpanel"));
    EXPECT_EQ(text("readinglabel"), "Reading the results…");
    // While reading, every date combo and action button is disabled, and focus rests on the back
    // button.
    for (const char* name : {"datecombo1", "datecombo2", "Tablesbut", "gamelogbut", "printbut", "exportbut"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_FALSE(shown("tablegraphpanel"));
    EXPECT_EQ(form->focusWidget(), child<QWidget>("backbut"));
    ASSERT_TRUE(waitForResults(*form));
    EXPECT_FALSE(shown("readingpanel"));
    EXPECT_TRUE(enabled("gamelogbut"));
    // Once reading ends, focus moves to the first date combo.
    EXPECT_EQ(form->focusWidget(), combo("datecombo1"));

    // The files go; the days and views still show what was read.
    for (const QString& name :
         {store::kSessionFile, store::userFileName(annaKey, ".tdw"), store::userFileName(annaKey, ".tda")})
        ASSERT_TRUE(QFile::remove(storetest::testFolders().DataFolder() + name)) << name.toStdString();
    combo("datecombo1")->setCurrentIndex(0);
    // Over both days, 7x has two answers in total.
    EXPECT_EQ(form->TableTally()[6].total(), 2);
    form->t2xClick(7);
    EXPECT_EQ(chart("Chart1")->points(0).size(), 2);
    form->gobackbutClick();
    form->gamelogbutClick();
    ASSERT_EQ(form->logModel().rowCount(), 1);
    form->gamelogMouseDown(logRowCentre(0));
    // The game's answers still show from what was read, though the file is gone.
    EXPECT_EQ(memoLines(), QStringList{"1.  6 × 3 = 18 ✓"});
    form->icon1Click(4);
    EXPECT_EQ(chart("Chart2")->points(1).size(), 1);
}

TEST_F(ReportScreen, LeavingOrPickingAnotherChildWhileReadingNeitherWaitsNorMixes) {
    WorksheetWriter w;
    w.answer(annaKey, at(2024, 5, 3, 9), 7, true, 1000);
    w.answer(benKey, at(2024, 5, 4, 9), 8, true, 1000);
    {
        // A session file as large as a real one may be: it takes a while to read.
        QFile sessions(storetest::testFolders().DataFolder() + store::kSessionFile);
        ASSERT_TRUE(sessions.open(QIODevice::WriteOnly));
        // The session file is sized to the most records allowed, all zero bytes, so reading it
        // takes noticeable time.
        ASSERT_TRUE(sessions.resize(store::kMaxSessionRecords * store::tprogress::kSize));
    }
    // Escape leaves at once; the read goes on after the window has gone, and its results go nowhere.
    form = std::make_unique<Treportform>(host);
    form->PrepareReport();
    form->show();
    // Escape during the read closes the window at once. Destroying the window while the read
    // continues must not let its results reach it.
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    form.reset();

    // Ben picked while Anna's results are read: only Ben's show.
    form = std::make_unique<Treportform>(host);
    form->PrepareReport();
    form->show();
    // Picking the second user during the first user's read shows only the second user's results:
    // one correct 8x answer (index 7) and no 7x answers.
    combo("rnamecombo")->setCurrentIndex(1);
    ASSERT_TRUE(waitForResults(*form));
    EXPECT_EQ(form->reportUserKey(), benKey);
    EXPECT_EQ(form->DateList(), std::vector{dayOf(at(2024, 5, 4))});
    EXPECT_EQ(form->TableTally()[7].correct, 1);
    EXPECT_EQ(form->TableTally()[6].total(), 0);
}

TEST_F(ReportScreen, AFileTooLargeToBeRealIsToldOnceAndTheRestIsShown) {
    // A classmate's `truncate -s 15T` on the session file: nothing on the disk, hours to read.
    WorksheetWriter w;
    w.answer(annaKey, at(2024, 5, 3, 9), 7, true, 1000);
    {
        QFile sessions(storetest::testFolders().WritableDataFolder() + store::kSessionFile);
        ASSERT_TRUE(sessions.open(QIODevice::WriteOnly));
        // 15 shifted left by 40 is 15 TiB. resize makes the file that large without writing its
        // bytes.
        ASSERT_TRUE(sessions.resize(qint64(15) << 40));
    }
    // Each box is answered as soon as it shows, whenever the reading ends.
    QStringList told;
    // The timer checks every 10 ms for a modal message box, records its text and accepts it,
    // whenever the read shows one.
    QTimer answerBoxes;
    answerBoxes.callOnTimeout([&told] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told << box->text();
            box->accept();
        }
    });
    answerBoxes.start(10);
    QElapsedTimer clock;
    clock.start();
    open();
    // Opening must take under 5 seconds, so the oversized file is not read through.
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0],
              "Some results could not be read because a file is damaged (times_tables.pro). Please tell "
              "your teacher.");
    // The worksheet answers are there; the log, which needs the session file, is empty without a second box.
    EXPECT_EQ(form->TableTally()[6].correct, 1);
    form->gamelogbutClick();
    // Switching to the log, which needs the session file, shows no second box.
    EXPECT_EQ(told.size(), 1);
}

TEST_F(ReportScreen, ExportSavesThePickedChildAndDaysAndF1OpensTheGuide) {
    WorksheetWriter w;
    // The two trailing numbers are the question's operands: the second answer is shown as "8 x 4".
    w.answer(annaKey, at(2024, 5, 1, 9), 7, true, 1000, 1, 3);
    w.answer(annaKey, at(2024, 5, 3, 9), 8, false, 0, 2, 4);
    w.answer(benKey, at(2024, 5, 3, 9), 9, true, 1200, 3, 5);
    open();
    QString suggested;
    const QString path = mmtest::scratchDir() + "/anna.csv";
    form->setExportFileChooser([&](QWidget*, const QString& s) {
        suggested = s;
        return path;
    });
    // The summary opens on the latest day, 3 May: Anna's answer of that day only. Without a documents
    // folder the file is offered in the home folder.
    const QByteArray home = qgetenv("HOME");
    const QString scratchHome = mmtest::scratchDir() + "/home";
    ASSERT_TRUE(QDir().mkpath(scratchHome));
    qputenv("HOME", QFile::encodeName(scratchHome));
    ASSERT_TRUE(mmtest::click(form.get(), "exportbut"));
    qputenv("HOME", home);
    // The suggested name joins the child's name and the selected day in ISO form.
    EXPECT_EQ(suggested, scratchHome + "/Anna 2024-05-03.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting on newline gives the header, one data row and an empty tail, so only the latest
    // day's answer of the chosen user is exported.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    // Rows end in carriage return plus newline, and the wrong answer has an empty time column.
    EXPECT_EQ(lines[1], "Question,2024-05-03T09:00:00,Anna,Workbook,,8,8 x 4,,wrong,,,,\r");

    // A file that cannot be written is said so, and the report stays as it was.
    form->setExportFileChooser(
        [](QWidget*, const QString&) { return mmtest::scratchDir() + "/no/such/a.csv"; });
    QString warning;
    // The zero timer fires inside the warning box's own event loop, records its text and accepts
    // it, so exportbutClick returns.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    form->exportbutClick();
    EXPECT_TRUE(warning.startsWith("The results could not be saved in ")) << warning.toStdString();

    // F1 opens the guide as a visible child dialog, found by its object name.
    press(Qt::Key_F1);
    auto* guide = form->findChild<QDialog*>("guidewindow");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->windowTitle(), "Guide for teachers");
}
