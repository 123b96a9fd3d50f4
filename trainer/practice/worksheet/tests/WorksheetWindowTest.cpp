/*
 * Drives a real WorksheetWindow offscreen against a FakeTrainerHost, which records the sounds
 * played and supplies the user key, data folder and language. The fixture owns the clock the
 * window reads and seeds its random numbers, then clicks and types into child controls found by
 * object name and calls the timer handlers directly instead of waiting for them. Stored results
 * are read back with a fresh ResultStore over the test data folders. The cases cover a full marked
 * run, key handling, screen-reader names, the time limit running out, leaving mid-run, both
 * languages and an unknown one, a failed save, a held lock and a run without a user.
 */
#include "trainer/practice/worksheet/WorksheetWindow.h"
#include "trainer/store/testing/TestDataFolders.h"

#include "common/BoardView.h"
#include "common/DelphiDateTime.h"
#include "common/FileLock.h"
#include "common/Language.h"
#include "common/LedLabel.h"
#include "common/PictureButton.h"
#include "testsupport/TestFolders.h"
#include "trainer/host/testing/FakeTrainerHost.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/StoreFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace worksheet;

namespace {

// Anna, with a key that fills all eight bytes of the records.
host::FakeTrainerHost annaHost() {
    host::FakeTrainerHost anna;
    anna.key = 0x0123456789ABCDEFLL;
    anna.folder = mmtest::scratchDir() + "/";
    return anna;
}

// How many times one sound appears in the recorded list.
int count(const std::vector<Sound>& sounds, Sound sound) {
    return int(std::count(sounds.begin(), sounds.end(), sound));
}

// A worksheet window driven offscreen with a clock the test moves.
struct Worksheet : testing::Test {
    Worksheet() {
        // The window's clock returns the fixture's tick, so a test sets tick before a key or timer
        // handler and the window sees exactly that time; seed 2024 makes the questions repeatable.
        form.setTickSource([this] { return tick; });
        form.setRandom(mm::seededRandom(2024));
    }
    // The language is process-wide; putting English back keeps a test that switches it from
    // changing the texts of the next one.
    ~Worksheet() override { mm::setLanguage(u'E', QString()); }

    template <class T> T* child(const QString& name) {
        // A control that cannot be found is reported as a failure under its name.
        T* w = form.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString text(const QString& name) { return child<QLabel>(name)->text(); }
    void click(const QString& name) {
        // The click lands 10 pixels in from the control's top-left corner.
        QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(10, 10));
    }
    void tickTables(std::initializer_list<int> tables) {
        for (int t : tables)
            click(QString("frame%1").arg(t));
    }
    void type(const QString& keys) {
        // Qt::Key_0 plus a digit value is that digit's key code.
        for (QChar c : keys)
            QTest::keyClick(&form, Qt::Key(Qt::Key_0 + c.digitValue()));
    }
    // Answers the current question at tick `at`, rightly or wrongly.
    void answer(bool right, qint64 at) {
        // current() is 1-based, hence the - 1.
        const tquestion& q = form.run().questions()[form.run().current() - 1];
        type(QString::number(right ? q.product : q.product + 1));
        // The tick is moved before Enter so the answer is stamped with `at`.
        tick = at;
        QTest::keyClick(&form, Qt::Key_Return);
    }

    host::FakeTrainerHost host = annaHost();
    qint64 tick = 100000;
    // Declared after host and tick, so both exist when the window is built holding a reference to
    // host.
    WorksheetWindow form{host};
};

} // namespace

TEST_F(Worksheet, FullRunIsMarkedAndStoredFieldByField) {
    // Start stays disabled until some table is ticked.
    EXPECT_FALSE(child<QWidget>("beginbut")->isEnabled());
    tickTables({7});
    EXPECT_EQ(host.sounds, std::vector{Sound::Click});
    EXPECT_TRUE(form.tableSelected(7));
    EXPECT_TRUE(child<QLabel>("check7")->isVisibleTo(&form));
    EXPECT_TRUE(child<QWidget>("beginbut")->isEnabled());

    // Wall-clock bounds, in the store's date-time form, bracket the record timestamps, which do
    // not come from the test tick.
    const double before = mm::toDelphiDateTime(QDateTime::currentDateTime());
    click("beginbut");
    EXPECT_EQ(host.sounds.back(), Sound::Start);
    EXPECT_TRUE(form.settingsLocked());
    EXPECT_FALSE(child<QComboBox>("ordercombo")->isEnabled());
    EXPECT_FALSE(child<QWidget>("beginbut")->isEnabled());
    EXPECT_FALSE(child<QWidget>("pencil")->isVisibleTo(&form));
    EXPECT_TRUE(child<QTimer>("timer1")->isActive());
    EXPECT_TRUE(child<QTimer>("curtimer")->isActive());
    EXPECT_EQ(child<mm::LedLabel>("Stopwatch")->text(), "000.0");

    // The stopwatch counts up from the start tick; the highlight blinks.
    tick = 100000 + 59900;
    // 59900 ms after the start tick, counting up, the stopwatch reads "059.9".
    form.timer1Timer();
    EXPECT_EQ(child<mm::LedLabel>("Stopwatch")->text(), "059.9");
    // Each blink tick toggles the highlight between two colours.
    form.curtimerTimer();
    EXPECT_EQ(form.highlightColour(), 0xFFFFFFDDu);
    form.curtimerTimer();
    EXPECT_EQ(form.highlightColour(), 0xFFFFFF00u);

    // Question i is answered at 100000 + 1000 i; question 3 wrongly.
    for (int i = 1; i <= 20; ++i)
        answer(i != 3, 100000 + 1000 * i);
    const double after = mm::toDelphiDateTime(QDateTime::currentDateTime());
    EXPECT_TRUE(form.run().finished());
    EXPECT_FALSE(child<QTimer>("timer1")->isActive());
    EXPECT_FALSE(child<QTimer>("curtimer")->isActive());
    EXPECT_EQ(count(host.sounds, Sound::Answer), 20);
    // With 19 right the run ends on Tada; the next test hears applause for 20 right.
    EXPECT_EQ(host.sounds.back(), Sound::Tada); // 19 correct: no applause
    EXPECT_EQ(count(host.sounds, Sound::Applause), 0);

    EXPECT_TRUE(child<QWidget>("resultpanel")->isVisibleTo(&form));
    EXPECT_TRUE(child<QWidget>("result_e")->isVisibleTo(&form));
    EXPECT_FALSE(child<QWidget>("result_a")->isVisibleTo(&form));
    EXPECT_TRUE(child<QWidget>("pencil")->isVisibleTo(&form));
    EXPECT_EQ(text("qcorrectlabel"), "19");
    EXPECT_EQ(text("qwronglabel"), "1");
    EXPECT_EQ(text("percentlabel"), "95%");
    // Each answer takes 1000 ms, so the run lasts 20.00 sec; the label rounds 20000 / 19 = 1052.6
    // up to 1053.
    EXPECT_EQ(text("timelabel"), "20.00 sec");
    EXPECT_EQ(text("rtimelabel"), "1053 ms"); // 20000 / 19 = 1052.6

    // The results list: a tick after a right answer; a cross and the product in red after a wrong one.
    const mm::LayeredBoard& board = child<mm::BoardView>("board")->board();
    // The pictures the window draws for a right and a wrong line.
    const QImage checkOn(":/worksheet/checkon.png"), checkOff(":/worksheet/checkoff.png");
    // Looks for a strongly red pixel in the 59 columns just right of a check picture on the board
    // background, where the product is drawn after a wrong answer.
    auto hasRedAfter = [&board](QRect check) {
        const QImage page = board.background().convertToFormat(QImage::Format_RGB32);
        for (int y = check.top(); y <= check.bottom(); ++y)
            for (int x = check.right() + 1; x < std::min(page.width(), check.right() + 60); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
            }
        return false;
    };
    for (int n = 1; n <= 20; ++n) {
        // Line n's check picture is layer 100 + n over the list.
        ASSERT_TRUE(board.hasLayer(100 + n)) << n;
        const bool right = n != 3;
        EXPECT_EQ(board.layerImage(100 + n).convertToFormat(QImage::Format_ARGB32),
                  (right ? checkOn : checkOff).convertToFormat(QImage::Format_ARGB32))
            << n;
        EXPECT_EQ(hasRedAfter(board.layerRect(100 + n)), !right) << n;
    }

    // The records, read back with the store.
    const qint64 session = form.run().sessionKey();
    EXPECT_GE(session, 0);
    EXPECT_LE(session, 122199976);
    // A separate store reads back the files the window wrote.
    store::ResultStore results{storetest::testFolders()};
    const QDateTime from = mm::fromDelphiDateTime(before), to = mm::fromDelphiDateTime(after);
    results.LoadSessions(host.key, from, to);
    ASSERT_EQ(results.sessions().size(), 1u);
    const store::tprogress& p = results.sessions()[0];
    EXPECT_EQ(p.userKey, host.key);
    EXPECT_EQ(p.kind, 6);
    EXPECT_EQ(p.sessionKey, session);
    EXPECT_EQ(p.correct, 19);
    EXPECT_EQ(p.wrong, 1);
    EXPECT_EQ(p.difficulty, 0);
    // The stored reaction time is 1052, the whole milliseconds of 20000 / 19, where the label
    // showed 1053.
    EXPECT_EQ(p.reactionMs, 1052);
    EXPECT_EQ(p.score, 0);

    ASSERT_TRUE(results.LoadTableHistory(7, host.key, from, to));
    ASSERT_EQ(results.tableHistory().size(), 20u);
    // Session answers are found by kind, user, start bound and session key.
    ASSERT_TRUE(results.LoadSessionAnswers(6, host.key, from, session));
    ASSERT_EQ(results.sessionAnswers().size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const tquestion& q = form.run().questions()[i];
        const store::ttableanswer& t = results.tableHistory()[i];
        EXPECT_EQ(t.userKey, host.key);
        EXPECT_EQ(t.kind, 6);
        EXPECT_EQ(t.sessionKey, session);
        EXPECT_EQ(t.table, 7);
        EXPECT_EQ(t.multiplier, q.multiplier);
        EXPECT_EQ(t.correct, i != 2);
        // Index 2 is question 3, the wrong one, with reaction 0; every other answer took 1000 ms.
        EXPECT_EQ(t.reactionMs, i == 2 ? 0 : 1000);
        EXPECT_GE(t.timestamp, before);
        EXPECT_LE(t.timestamp, after);
        const store::tanswer& a = results.sessionAnswers()[i];
        EXPECT_EQ(a.userKey, host.key);
        EXPECT_EQ(a.kind, 6);
        EXPECT_EQ(a.sessionKey, session);
        EXPECT_EQ(a.first, q.left);
        EXPECT_EQ(a.second, q.right);
        EXPECT_EQ(a.correct, i != 2);
        // The five further bytes of each answer record are zero.
        EXPECT_EQ(a.further, (std::array<quint8, 5>{}));
    }
    EXPECT_EQ(results.tableHistory()[0].multiplier, 1); // in sequence: 1 x 7 first

    // OK returns to the settings; the list stays.
    click("okbut");
    EXPECT_EQ(host.sounds.back(), Sound::Ok);
    EXPECT_FALSE(child<QWidget>("resultpanel")->isVisibleTo(&form));
    EXPECT_FALSE(form.settingsLocked());
    EXPECT_TRUE(child<QWidget>("beginbut")->isEnabled());
    EXPECT_TRUE(board.hasLayer(101));
}

TEST_F(Worksheet, TwentyCorrectApplaudsAndNoneCorrectAveragesZero) {
    // Tables 2 and 9 in Random order, combo item 1.
    tickTables({2, 9});
    child<QComboBox>("ordercombo")->setCurrentIndex(1);
    click("beginbut");
    // Twenty right answers 500 ms apart: applause, 100% and an average of 10000 / 20 = 500 ms.
    for (int i = 1; i <= 20; ++i)
        answer(true, 100000 + 500 * i);
    EXPECT_EQ(host.sounds.back(), Sound::Applause);
    EXPECT_EQ(text("percentlabel"), "100%");
    EXPECT_EQ(text("rtimelabel"), "500 ms");
    const qint64 first = form.run().sessionKey();

    click("okbut");
    host.sounds.clear();
    click("beginbut");
    // Every answer wrong: with no right answers the average shows as 0 ms.
    for (int i = 1; i <= 20; ++i)
        answer(false, 200000 + 100 * i);
    EXPECT_EQ(host.sounds.back(), Sound::Tada);
    EXPECT_EQ(text("qcorrectlabel"), "0");
    EXPECT_EQ(text("percentlabel"), "0%");
    EXPECT_EQ(text("rtimelabel"), "0 ms");

    store::ResultStore results{storetest::testFolders()};
    results.LoadSessions(host.key, QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime());
    // Both sessions are stored, in the order they were run, the second with reaction 0.
    ASSERT_EQ(results.sessions().size(), 2u);
    EXPECT_EQ(results.sessions()[0].sessionKey, first);
    EXPECT_EQ(results.sessions()[1].sessionKey, form.run().sessionKey());
    EXPECT_EQ(results.sessions()[1].reactionMs, 0);
}

TEST_F(Worksheet, KeysWhileAnswering) {
    tickTables({5});
    click("beginbut");
    const QString& typed = form.run().questions()[0].answer;
    QTest::keyClick(&form, Qt::Key_Return); // empty: nothing happens
    EXPECT_EQ(form.run().current(), 1);
    // A letter and a minus are not digits and change nothing.
    QTest::keyClick(&form, Qt::Key_A);
    QTest::keyClick(&form, Qt::Key_Minus);
    EXPECT_EQ(typed, "");
    // The leading 0 is replaced by the 5.
    type("05");
    EXPECT_EQ(typed, "5");
    type("123");
    EXPECT_EQ(typed, "512"); // a fourth digit is ignored
    QTest::keyClick(&form, Qt::Key_Backspace);
    EXPECT_EQ(typed, "51");
    // Keys reach the worksheet wherever the focus is, and Enter does not press a focused button.
    child<QWidget>("backbut")->setFocus();
    // Question 2 is now current, so this Enter went to the answer rather than to the focused
    // button.
    QTest::keyClick(child<QWidget>("backbut"), Qt::Key_Return);
    EXPECT_EQ(form.run().current(), 2);
    EXPECT_FALSE(child<QTimer>("closetimer")->isActive());
    EXPECT_EQ(host.sounds.back(), Sound::Answer);

    // A locked table check box does nothing.
    host.sounds.clear();
    // During a run the settings are locked: a table click neither ticks the box nor plays a sound.
    form.frameClick(3);
    EXPECT_FALSE(form.tableSelected(3));
    EXPECT_TRUE(host.sounds.empty());
}

// A screen reader hears the ticked tables, the question being answered and every result number; Escape
// leaves even during a run.
TEST_F(Worksheet, ScreenReadersHearTicksQuestionAndResults) {
    // A control's accessible name, as a screen reader reads it.
    const auto name = [this](const char* control) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(control))->text(QAccessible::Name);
    };
    QAccessibleInterface* seven = QAccessible::queryAccessibleInterface(child<QWidget>("frame7"));
    EXPECT_EQ(seven->role(), QAccessible::CheckBox);
    // Focus starts on the first table check box.
    EXPECT_EQ(form.focusWidget(), child<QWidget>("frame1"));
    // Three clicks on frame 7 tick, untick and tick it again; the accessible checked state follows
    // each one.
    for (const bool ticked : {true, false, true}) {
        tickTables({7});
        EXPECT_EQ(bool(seven->state().checked), ticked);
    }

    click("beginbut");
    // Start moves the focus to the question list, named after the current question and the answer
    // typed so far.
    EXPECT_EQ(form.focusWidget(), child<QWidget>("board"));
    const QString question = form.run().questions()[0].question;
    EXPECT_EQ(name("board"), "Question 1: " + question + " = ");
    type("4");
    EXPECT_EQ(name("board"), "Question 1: " + question + " = 4");
    // Backspace removes the 4 so answer() types the product alone.
    QTest::keyClick(&form, Qt::Key_Backspace);
    for (int i = 1; i <= 20; ++i)
        answer(i != 2, 100000 + 1000 * i);
    EXPECT_EQ(name("qcorrectlabel"), "Correct: 19");
    EXPECT_EQ(name("qwronglabel"), "Wrong: 1");
    EXPECT_EQ(name("percentlabel"), "Percentage: 95%");
    EXPECT_EQ(name("timelabel"), "Total time: " + text("timelabel"));
    // After marking, the list is named after the right and wrong counts.
    EXPECT_EQ(name("board"), "Your answers: 19 right, 1 wrong");

    // OK then Start begins a second run, so Escape is pressed while answering.
    click("okbut");
    click("beginbut");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(child<QTimer>("closetimer")->isActive());
    EXPECT_FALSE(form.run().answering());
}

TEST_F(Worksheet, ThirtySecondLimitRunsOut) {
    tickTables({4});
    // Combo item 6 is the 30-second limit, so the stopwatch counts down from "030.0".
    child<QComboBox>("timelimitcombo")->setCurrentIndex(6);
    click("beginbut");
    EXPECT_EQ(child<mm::LedLabel>("Stopwatch")->text(), "030.0");
    // Question 1 is answered 1500 ms after the start.
    answer(true, 101500);
    // The right product of question 2 typed, but the time runs out before Enter: it counts.
    type(QString::number(form.run().questions()[1].product));
    // With 50 ms left the display shows "000.1" and the run goes on.
    tick = 100000 + 29950;
    form.timer1Timer();
    EXPECT_EQ(child<mm::LedLabel>("Stopwatch")->text(), "000.1");
    EXPECT_FALSE(form.run().finished());

    // At exactly 30000 ms the limit runs out: two right, 18 wrong, a total of 30.00 sec and an
    // average of 30000 / 2 = 15000 ms.
    tick = 100000 + 30000;
    form.timer1Timer();
    EXPECT_EQ(child<mm::LedLabel>("Stopwatch")->text(), "000.0");
    EXPECT_EQ(form.run().current(), 21);
    EXPECT_FALSE(child<QTimer>("timer1")->isActive());
    EXPECT_FALSE(child<QTimer>("curtimer")->isActive());
    EXPECT_EQ(text("qcorrectlabel"), "2");
    EXPECT_EQ(text("qwronglabel"), "18");
    EXPECT_EQ(text("timelabel"), "30.00 sec");
    EXPECT_EQ(text("rtimelabel"), "15000 ms");
    // A digit typed after the time-out is ignored.
    type("7");
    EXPECT_TRUE(form.run().questions()[2].answer.isEmpty());

    store::ResultStore results{storetest::testFolders()};
    ASSERT_TRUE(results.LoadTableHistory(4, host.key, QDateTime::currentDateTime().addDays(-1),
                                         QDateTime::currentDateTime()));
    ASSERT_EQ(results.tableHistory().size(), 20u);
    EXPECT_EQ(results.tableHistory()[0].reactionMs, 1500);
    EXPECT_TRUE(results.tableHistory()[1].correct);
    // Question 2's reaction runs from question 1's answer at 1500 ms to the time-out.
    EXPECT_EQ(results.tableHistory()[1].reactionMs, 30000 - 1500);
    for (int i = 2; i < 20; ++i) {
        EXPECT_FALSE(results.tableHistory()[i].correct);
        EXPECT_EQ(results.tableHistory()[i].reactionMs, 0);
    }
}

TEST_F(Worksheet, LeavingDuringARunStoresNothing) {
    tickTables({6});
    click("beginbut");
    // Nineteen answers leave the run one short of finishing.
    for (int i = 1; i <= 19; ++i)
        answer(true, 100000 + 1000 * i);
    // Back plays Close, stops both run timers and starts the close timer instead of closing at
    // once.
    click("backbut");
    EXPECT_EQ(host.sounds.back(), Sound::Close);
    EXPECT_FALSE(child<QTimer>("timer1")->isActive());
    EXPECT_FALSE(child<QTimer>("curtimer")->isActive());
    EXPECT_TRUE(child<QTimer>("closetimer")->isActive());
    type("60"); // a last answer typed after Back counts for nothing
    QTest::keyClick(&form, Qt::Key_Return);
    // Running the close handler directly ends the dialog as rejected.
    form.closetimerTimer();
    EXPECT_FALSE(child<QTimer>("closetimer")->isActive());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    // An unfinished run writes no file to the data folder.
    EXPECT_TRUE(QDir(storetest::testFolders().DataFolder()).entryList(QDir::Files).isEmpty());

    // Closing the window by its frame leaves the same way.
    WorksheetWindow other(host);
    other.show();
    QTest::mouseClick(other.findChild<QWidget*>("frame1"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(other.findChild<QWidget*>("beginbut"), Qt::LeftButton, {}, QPoint(10, 10));
    other.close();
    EXPECT_FALSE(other.findChild<QTimer*>("timer1")->isActive());
    EXPECT_FALSE(other.findChild<QTimer*>("curtimer")->isActive());
    EXPECT_FALSE(other.run().answering());
}

TEST_F(Worksheet, TextsInBothLanguages) {
    struct Texts {
        QChar letter;
        const char* order;
        const char* limit;
        QStringList orders;
        QStringList limits;
        const char* start;
        const char* back;
        const char* instructStart;
        const char* seconds;
    };
    const Texts cases[] = {
        {'E',
         "Order of questions",
         "Time limit",
         {"In sequence", "Random"},
         {"No time limit", "5 minutes", "4 minutes", "3 minutes", "2 minutes", "1 minute", "30 seconds"},
         "Start!",
         "Back to menu",
         "In order to test and monitor the progress for each times table",
         " sec"},
        {'A',
         "Volgorde van vrae",
         "Tyd limiet",
         {"In volgorde", "Ewekansig"},
         {"Geen tyd limiet", "5 minute", "4 minute", "3 minute", "2 minute", "1 minuut", "30 sekondes"},
         "Begin!",
         "Terug na hoofblad",
         "Om die vordering ten opsigte van akkuraatheid",
         " sek"},
    };
    for (const Texts& c : cases) {
        // Catalogue and host letter both change before the window is built, and its labels are
        // checked straight after.
        ASSERT_TRUE(mm::setLanguage(c.letter, "tables"));
        host.language = c.letter;
        WorksheetWindow f(host);
        // A clock fixed at 0 makes every answer instant, so the total time reads 0.00.
        f.setTickSource([] { return 0; });
        auto label = [&](const char* name) { return f.findChild<QLabel*>(name)->text(); };
        EXPECT_EQ(label("orderlabel"), c.order);
        EXPECT_EQ(label("timelimitlabel"), c.limit);
        EXPECT_TRUE(label("instruct1").startsWith(c.instructStart));
        EXPECT_EQ(label("tt12"), "12x");
        // Both combos list their items in the language and start on item 0.
        for (const auto& [name, items] :
             {std::pair{"ordercombo", c.orders}, std::pair{"timelimitcombo", c.limits}}) {
            auto* combo = f.findChild<QComboBox*>(name);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
            EXPECT_EQ(shown, items);
            EXPECT_EQ(combo->currentIndex(), 0);
        }
        EXPECT_EQ(f.findChild<QWidget*>("beginbut")->toolTip(), c.start);
        EXPECT_EQ(f.findChild<QWidget*>("backbut")->toolTip(), c.back);
        // Only the title picture of the chosen language is shown.
        EXPECT_EQ(f.findChild<QWidget*>("title_e")->isVisibleTo(&f), c.letter == 'E');
        EXPECT_EQ(f.findChild<QWidget*>("title_a")->isVisibleTo(&f), c.letter == 'A');
        f.frameClick(1);
        f.beginbutClick();
        // Twenty answers of "1" finish the run whatever their marks; only the time text and the
        // result picture are checked.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(&f, Qt::Key_1);
            QTest::keyClick(&f, Qt::Key_Return);
        }
        EXPECT_EQ(label("timelabel"), QString("0.00") + c.seconds);
        EXPECT_EQ(f.findChild<QWidget*>("result_a")->isVisibleTo(&f), c.letter == 'A');
    }
}

// A language the program has no catalogue and no pictures for: English texts and the English pictures.
TEST_F(Worksheet, ALanguageWithoutCatalogueOrPicturesShowsEnglish) {
    // setLanguage returns false when there is no catalogue for the letter.
    EXPECT_FALSE(mm::setLanguage('Z', "tables"));
    host.language = 'Z';
    WorksheetWindow f(host);
    EXPECT_EQ(f.findChild<QLabel*>("orderlabel")->text(), "Order of questions");
    auto* title = f.findChild<QLabel*>("title_e");
    EXPECT_TRUE(title->isVisibleTo(&f));
    EXPECT_FALSE(f.findChild<QWidget*>("title_a")->isVisibleTo(&f));
    // The title shows the English picture, compared after converting it to the pixmap's format.
    EXPECT_EQ(title->pixmap().toImage(),
              QImage(":/worksheet/title_e.png").convertToFormat(title->pixmap().toImage().format()));
}

TEST_F(Worksheet, EveryControlHasAnAccessibleName) {
    // The other controls here, plus each frame and tt label added below.
    QStringList names{"ordercombo",    "timelimitcombo", "beginbut",    "backbut",       "Stopwatch",
                      "board",         "okbut",          "resultpanel", "qcorrectlabel", "qwronglabel",
                      "percentlabel",  "timelabel",      "rtimelabel",  "title_e",       "title_a",
                      "result_e",      "result_a",       "pencil",      "instruct1",     "orderlabel",
                      "timelimitlabel"};
    for (int t = 1; t <= 12; ++t)
        names << QString("frame%1").arg(t) << QString("tt%1").arg(t);
    for (const QString& name : names)
        EXPECT_FALSE(child<QWidget>(name)->accessibleName().isEmpty()) << name.toStdString();
    // A table check box is named after its table, as its tt label reads.
    EXPECT_EQ(child<QWidget>("frame7")->accessibleName(), "7x");
}

TEST_F(Worksheet, ResultsThatCannotBeStoredAreReported) {
    // A folder where the session file belongs makes its append fail.
    ASSERT_TRUE(QDir().mkpath(storetest::testFolders().WritableDataFolder() + store::kSessionFile));
    QString message;
    // The zero-delay timer fires inside the message box's modal loop, reads the text and accepts
    // the box so the test can go on.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    tickTables({8});
    click("beginbut");
    for (int i = 1; i <= 20; ++i)
        answer(true, 100000 + 1000 * i);
    EXPECT_EQ(message, "Your results could not be saved. Please tell your teacher.");
    // The results are still shown after the failed save.
    EXPECT_TRUE(child<QWidget>("resultpanel")->isVisibleTo(&form));
    EXPECT_EQ(text("qcorrectlabel"), "20");
}

TEST_F(Worksheet, AHeldLockKeepsTheWindowLiveAndTheResultsArriveAfterIt) {
    // A classmate holds the data folder's lock as long as they like.
    auto held = std::make_unique<mm::FileLock>();
    // An exclusive lock on the data folder's lock file keeps the window from saving.
    ASSERT_TRUE(held->lock(storetest::testFolders().WritableDataFolder() + store::kLockFile,
                           mm::FileLock::Exclusive));
    tickTables({9});
    click("beginbut");
    QElapsedTimer saving;
    saving.start();
    for (int i = 1; i <= 20; ++i)
        answer(true, 100000 + 1000 * i);
    EXPECT_LT(saving.elapsed(), 2000); // one short try on the window's thread, not a wait without end
    EXPECT_TRUE(child<QWidget>("resultpanel")->isVisibleTo(&form));
    // The results are shown together with the saving label, and no session file exists yet.
    EXPECT_TRUE(child<QWidget>("savinglabel")->isVisibleTo(&form));
    EXPECT_EQ(text("savinglabel"), "Someone else is saving — trying again…");
    EXPECT_FALSE(QFileInfo::exists(storetest::testFolders().DataFolder() + store::kSessionFile));
    click("okbut"); // the child goes on meanwhile
    EXPECT_TRUE(child<QWidget>("beginbut")->isEnabled());

    // Releasing the lock and running the host's result writer retry once writes the waiting run
    // and hides the label.
    held.reset();
    host.resultWriter().retryTimer();
    EXPECT_FALSE(child<QWidget>("savinglabel")->isVisibleTo(&form));
    store::ResultStore results{storetest::testFolders()};
    results.LoadSessions(host.key, QDateTime::currentDateTime().addDays(-1),
                         QDateTime::currentDateTime().addDays(1));
    ASSERT_EQ(results.sessions().size(), 1u);
    EXPECT_EQ(results.sessions()[0].correct, 20);
    // The user's answer file holds exactly 20 table-answer records.
    EXPECT_EQ(QFileInfo(storetest::testFolders().DataFolder() + store::userFileName(host.key, ".tdw")).size(),
              20 * store::ttableanswer::kSize);
}

TEST_F(Worksheet, WithoutAUserNothingIsWrittenUnderAKeyOthersShare) {
    // A damaged user file gives no key: the child was told at login that results are not kept.
    host::FakeTrainerHost nobody = annaHost();
    nobody.key = store::kNoUser;
    WorksheetWindow other(nobody);
    other.setTickSource([this] { return tick; });
    QTest::mouseClick(other.findChild<QWidget*>("frame4"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(other.findChild<QWidget*>("beginbut"), Qt::LeftButton, {}, QPoint(10, 10));
    for (int i = 1; i <= 20; ++i) {
        // Every answer is the product, typed key by key.
        const tquestion& q = other.run().questions()[other.run().current() - 1];
        for (QChar c : QString::number(q.product))
            QTest::keyClick(&other, Qt::Key(Qt::Key_0 + c.digitValue()));
        QTest::keyClick(&other, Qt::Key_Return);
    }
    // The run is marked and shown as usual.
    EXPECT_TRUE(other.findChild<QWidget*>("resultpanel")->isVisibleTo(&other));
    EXPECT_EQ(other.findChild<QLabel*>("qcorrectlabel")->text(), "20");
    // No data file with "tables_" in its name is written, and no session file either.
    EXPECT_TRUE(
        QDir(storetest::testFolders().DataFolder()).entryList(QDir::Files).filter("tables_").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(storetest::testFolders().DataFolder() + store::kSessionFile));
}
