/*
 * Tests the word-search window by calling its timer slots and its mouse and key handlers by hand,
 * so no game step waits on a real timer except the scramble loop's short sleeps. Each fixture
 * window gets a seeded random source and a clock that reads the fixture's now field. A test
 * therefore sets now in milliseconds to place a word find inside or outside a level's bonus
 * window. The program folder holds the shipped word list and a two-frame bonus GIF of the bonus
 * window's size, each written only when asked for. Scores in the checks follow from each level's
 * start score, its points per word and the per-second step the points timer takes off.
 */
#include "games/gridhunt/GameWindow.h"
#include "common/BoardView.h"
#include "common/PictureButton.h"
#include "games/gridhunt/BonusWindow.h"
#include "games/gridhunt/GridGeometry.h"
#include "gameshell/KeyCursor.h"
#include "gameshell/TopTen.h"
#include "testsupport/Controls.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/KeyPlay.h"
#include "testsupport/TestFolders.h"
#include "tools/assetrender/GifWriter.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace gridhunt;

namespace {

// Fixed at build time through MM_PROGRAMS_DIR; the helper below copies this file unless a test
// hands in its own bytes.
const QString kShippedList = QStringLiteral(MM_PROGRAMS_DIR "/gridhunt/lib7/lang_A.dat");

// A program folder in the test's scratch folder: the shipped word list (or the given one) and a small
// bonus animation, each only when asked for.
QString programFolder(bool list, bool movie, const QByteArray& ownList = {}) {
    // Within one test every call writes into the same subfolder, so a call with list or movie
    // false still finds files an earlier call wrote unless the folder is removed, as the file test
    // does after each case.
    const QString folder = mmtest::scratchDir() + "/program/";
    if (list) {
        QFile shipped(kShippedList);
        // EXPECT rather than ASSERT, because the function must still return a path: a failure is
        // reported and the test goes on to show the window's own warning.
        EXPECT_TRUE(shipped.open(QIODevice::ReadOnly)) << "the build did not write the word list";
        // A null ownList, the default, means the shipped bytes; an empty but non-null array would
        // be written as an empty list instead.
        EXPECT_TRUE(
            mmtest::writeFile(folder + "lib7/lang_A.dat", ownList.isNull() ? shipped.readAll() : ownList));
    }
    if (movie) {
        // Two identical 597 × 309 frames, the bonus window's size as the bonus test checks,
        // encoded with 10 as the encoder's delay argument; the tests only need the movie to exist
        // and run.
        QImage frame(597, 309, QImage::Format_RGB32);
        frame.fill(QColor(60, 40, 160));
        EXPECT_TRUE(mmtest::writeFile(folder + "bonus_A.gif", assetrender::encodeGif({frame, frame}, 10)));
    }
    return folder;
}

// The mouse area's point over a letter's centre.
QPoint over(Cell c) {
    // letterCentre gives form coordinates, but the handlers take points relative to the mouse
    // area, so its top-left is subtracted: for a mouse area at (x0, y0), letter (1, 1) at (52,
    // 146) becomes (52 − x0, 146 − y0).
    return letterCentre(c) - kMouseTrack.topLeft();
}

class GridhuntForm : public ::testing::Test {
protected:
    GridhuntForm() {
        // Every fixture test gets both files, so a level can start and a bonus can play its
        // animation.
        form.setDataFolder(programFolder(true, true));
        // A fixed seed makes each level's grid and word order the same on every run, which checks
        // such as "word 5 has six letters" rely on.
        form.setRandom(mm::seededRandom(11));
        // The window's time is the fixture's now, so bonus windows and play time are measured
        // against values the tests set by hand.
        form.setClock([this] { return now; });
        // records collects what the frame reports; the first test expects its warnings to stay
        // empty.
        mmtest::prepareFrame(form, records);
    }

    // Chooses a level and lets the letters tumble until the grid is ready.
    void start(int level) {
        // Fails the test at the first control it cannot find or click; finishScramble then runs
        // the scramble to its end.
        ASSERT_TRUE(mmtest::click(&form, "beginbut"));
        ASSERT_TRUE(mmtest::click(&form, QString("option%1").arg(level)));
        finishScramble();
    }
    void finishScramble() {
        // Up to 2000 ticks: the first 31 run back to back and each later one follows a 1 ms sleep,
        // so the grid also gets real time to become ready; the ASSERT fails the test if play never
        // begins.
        for (int i = 0; i < 2000 && !form.playing(); ++i) {
            form.scrambletimerTimer();
            if (i > 30) QThread::msleep(1);
        }
        ASSERT_TRUE(form.playing());
    }
    QString gridText() const {
        // Reads the 8 × 15 letter labels row by row into one 120-character string, so two calls
        // can be compared to see whether a scramble tick changed any letter.
        QString text;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                text += form.letter({r, c})->text();
        return text;
    }
    // Draws a line from one letter to another.
    void line(Cell from, Cell to) {
        // Move, press, move, release, in the order a real pointer gives them; the release point
        // decides which letter the line ends on.
        form.mousetrackMouseMove(over(from));
        form.mousetrackMouseDown(over(from));
        form.mousetrackMouseMove(over(to));
        form.mousetrackMouseUp(over(to));
    }
    void markWord(int i, bool fromLast = false) {
        // Uses the word's recorded first and last cells, so the line runs along exactly its
        // letters; fromLast draws it from the last cell to the first, which the game also accepts.
        const std::vector<Cell>& cells = form.game().words().at(size_t(i)).cells;
        fromLast ? line(cells.back(), cells.front()) : line(cells.front(), cells.back());
    }
    // The board below the letters at a letter's centre.
    QRgb boardAt(Cell c) const { return form.boardPicture().pixel(letterCentre(c)); }

    // Declared first because the window is built from its params, and members are initialised in
    // declaration order.
    mmtest::GameLanguage language{"gridhunt"};
    GameWindow form{language.params()};
    mmtest::FrameRecords records;
    // Milliseconds on the window's clock; starting at 0 puts each level's start at time 0 unless a
    // test moves it first.
    qint64 now = 0;
};

TEST_F(GridhuntForm, StartsEachLevelInAfrikaansAfterTheScramble) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(form.windowTitle(), "Gridhunt");
    EXPECT_EQ(form.beginButton()->accessibleName(), "Nuwe spel");
    EXPECT_EQ(form.solutionButton()->accessibleName(), "Wys my die oplossing");
    EXPECT_EQ(form.topTenButton()->accessibleName(), "Top tien tabel");
    EXPECT_EQ(form.wordListButton()->accessibleName(), "Woordelys");
    // Picture buttons say what they do, to the pointer and to a screen reader.
    for (const mm::PictureButton* b : form.findChildren<mm::PictureButton*>()) {
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    }
    EXPECT_EQ(form.scoreCaption()->text(), "punte");
    EXPECT_EQ(form.instruction()->objectName(), "instruct_a");
    EXPECT_EQ(form.instruction()->text(),
              "Soek en onderstreep die woorde wat tussen die letters versteek is. "
              "Kliek op die \"W\"-knoppie om die woordelys te sien.");
    EXPECT_TRUE(records.warnings.isEmpty());
    EXPECT_FALSE(form.instruction()->isVisible());
    EXPECT_FALSE(form.solutionButton()->isEnabled());
    EXPECT_FALSE(form.wordListButton()->isVisible());
    EXPECT_TRUE(mmtest::control<QLabel>(&form, "l15_r8"));

    // Each level's start score: 5000, 8000 and 9000; the points timer tick at the end of the loop
    // takes the level's step off it.
    for (auto [level, score] : {std::pair{1, "5000"}, {2, "8000"}, {3, "9000"}}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(mmtest::click(&form, "beginbut"));
        ASSERT_TRUE(mmtest::click(&form, QString("option%1").arg(level)));
        // While the letters tumble nothing can be marked or pressed.
        EXPECT_TRUE(form.scrambling());
        EXPECT_FALSE(form.beginButton()->isEnabled());
        EXPECT_FALSE(form.topTenButton()->isEnabled());
        EXPECT_FALSE(form.solutionButton()->isEnabled());
        const QString before = gridText();
        // 8 rows × 15 columns = 120 letters are already on show when the scramble begins.
        EXPECT_EQ(before.size(), 120);
        // One tick must change at least one letter.
        form.scrambletimerTimer();
        EXPECT_NE(gridText(), before);
        // A press during the scramble must start no line.
        form.mousetrackMouseDown(over({1, 1}));
        EXPECT_FALSE(form.marking());
        EXPECT_FALSE(form.playing());

        finishScramble();
        EXPECT_EQ(form.levelCode(), level);
        EXPECT_EQ(form.scoreText()->text(), score);
        // Once play begins, every label shows the puzzle's letter at the same cell.
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                ASSERT_EQ(form.letter({r, c})->text(),
                          QString(QChar::fromLatin1(form.game().puzzle().at({r, c}))));
        // A screen reader hears the letter label's own text.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form.letter({1, 1}))->text(QAccessible::Name),
                  form.letter({1, 1})->text());
        EXPECT_TRUE(form.instruction()->isVisible());
        EXPECT_TRUE(form.wordListButton()->isVisible());
        EXPECT_TRUE(form.solutionButton()->isEnabled());
        EXPECT_TRUE(form.beginButton()->isEnabled());
        EXPECT_TRUE(form.pointsTimer()->isActive());
        // The system cursor is hidden over the mouse area during play.
        EXPECT_EQ(form.mouseTrack()->cursor().shape(), Qt::BlankCursor);
        EXPECT_EQ(form.focusWidget(), form.keyCursor());
        // One tick of the points timer: for example 5000 on level 1 becomes 5000 minus that
        // level's step.
        form.pointstimerTimer();
        EXPECT_EQ(form.scoreText()->text(),
                  QString::number(QString(score).toInt() - form.game().level().step));
    }
}

TEST_F(GridhuntForm, MarkingAWordEitherWayRound) {
    start(1);
    now = 60000; // no bonus
    // The pen follows the pointer: its left edge 7 pixels left of it, its bottom 7 pixels below it.
    form.mousetrackMouseMove({200, 100});
    EXPECT_TRUE(form.highlighter()->isVisible());
    EXPECT_EQ(form.highlighter()->geometry().left(), kMouseTrack.left() + 200 - 7);
    EXPECT_EQ(form.highlighter()->geometry().bottom() + 1, kMouseTrack.top() + 100 + 7);

    // The first word of the seeded grid; cells[3] is one of its inner letters, whose board colour
    // shows whether a line is drawn over it.
    const std::vector<Cell>& cells = form.game().words()[0].cells;
    const Cell middle = cells[3];
    // Board colour before any line, to show later that a released miss leaves nothing behind.
    const QRgb untouched = boardAt(middle);
    // While drawing: a straight line shows in light yellow, a crooked one not at all.
    form.mousetrackMouseDown(over(cells.front()));
    form.mousetrackMouseMove(over(cells.back()));
    EXPECT_TRUE(form.markerLineShown());
    EXPECT_EQ(boardAt(middle), qRgb(255, 255, 138));
    const Cell s = cells.front();
    // Two rows and one column from the start, stepping inward so the cell stays in the 8 × 15
    // grid: from (7, 15) it is (5, 14), which lies on no row, column or diagonal from the start.
    const Cell crooked{s.row <= 6 ? s.row + 2 : s.row - 2, s.column <= 14 ? s.column + 1 : s.column - 1};
    form.mousetrackMouseMove(over(crooked));
    EXPECT_FALSE(form.markerLineShown());
    // Released one letter short: nothing stays.
    form.mousetrackMouseUp(over(cells[cells.size() - 2]));
    EXPECT_FALSE(form.marking());
    EXPECT_FALSE(form.markerLineShown());
    EXPECT_EQ(boardAt(middle), untouched);
    EXPECT_EQ(form.scoreText()->text(), "5000");

    // Level 1 gives 10 points a word, so 5000 becomes 5010, and the found word's cells turn full
    // yellow.
    markWord(0);
    EXPECT_EQ(form.scoreText()->text(), "5010");
    EXPECT_TRUE(form.game().words()[0].found);
    EXPECT_EQ(boardAt(middle), qRgb(255, 255, 0));
    // The word list strikes the word through in red.
    const QImage list = form.wordList()->pixmap().toImage();
    bool struck = false;
    // Scans pixel column 40 from y 45 to 79 of the list picture for any pure red pixel.
    for (int y = 45; y < 80; ++y)
        struck = struck || list.pixel(40, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(struck);
    EXPECT_FALSE(form.bonusForm());

    markWord(5, true); // a six-letter word from its last letter to its first
    EXPECT_TRUE(form.game().words()[5].found);
    // A second level-1 word: 5010 + 10 = 5020.
    EXPECT_EQ(form.scoreText()->text(), "5020");
    markWord(0, true); // found again: no points
    EXPECT_EQ(form.scoreText()->text(), "5020");
    // Three lines matched, but only two distinct words count as found.
    EXPECT_EQ(form.game().foundCount(), 2);

    // Off the mouse area the pen goes.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.mouseTrack(), &leave);
    EXPECT_FALSE(form.highlighter()->isVisible());
}

TEST_F(GridhuntForm, BonusCountsIntoTheScoreWhileTheClockWaits) {
    // Level 2: 8000 points, 15 points a word and a 4000 ms bonus window.
    start(2);
    now = 4000; // 4 s after the start: still in time
    markWord(0);
    // ASSERT before the pointer is kept, so the rest never runs on a null window.
    ASSERT_TRUE(form.bonusForm());
    BonusWindow* bonus = form.bonusForm();
    EXPECT_TRUE(bonus->isVisible());
    EXPECT_TRUE(bonus->isModal());
    EXPECT_EQ(bonus->size(), QSize(597, 309));
    // The points clock stops while the bonus window is open.
    EXPECT_FALSE(form.pointsTimer()->isActive());
    ASSERT_TRUE(bonus->movie());
    EXPECT_EQ(bonus->movie()->state(), QMovie::Running);
    QTest::keyClick(bonus, Qt::Key_Escape); // counts on to the end
    EXPECT_TRUE(bonus->isVisible());

    // 8000 + 15 for the word; no bonus point has been counted yet.
    EXPECT_EQ(form.scoreText()->text(), "8015");
    // After 50 animation ticks the score already holds the full 200 bonus points while the label
    // still reads 196; the 51st tick brings the label to 200, stops the animation timer and starts
    // the close timer.
    for (int i = 0; i < 50; ++i)
        bonus->banimatetimerTimer();
    EXPECT_EQ(bonus->scoreLabel()->text(), "196");
    EXPECT_EQ(form.scoreText()->text(), "8215");
    EXPECT_FALSE(bonus->closeTimer()->isActive());
    bonus->banimatetimerTimer();
    EXPECT_EQ(bonus->scoreLabel()->text(), "200");
    EXPECT_FALSE(bonus->animateTimer()->isActive());
    EXPECT_TRUE(bonus->closeTimer()->isActive());
    // The last tick adds nothing more to the score.
    EXPECT_EQ(form.scoreText()->text(), "8215");

    now = 11000; // the window closes 7 s after the word was found
    // The window goes by a deferred delete, which the sendPostedEvents call delivers; QPointer
    // turns null once it is deleted.
    QPointer<BonusWindow> closed(bonus);
    bonus->closetimerTimer();
    // The form drops its pointer at once, before the widget itself is deleted.
    EXPECT_FALSE(form.bonusForm());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closed);
    // The points clock runs again once the bonus window has closed.
    EXPECT_TRUE(form.pointsTimer()->isActive());
    // The next bonus is timed from the window's closing.
    now = 15000;
    // 15000 is 4000 ms after the close at 11000, the last moment still inside level 2's window, so
    // a bonus opens.
    markWord(1);
    ASSERT_TRUE(form.bonusForm());
    // Closing at once starts the bonus clock again at 15000; 25000 is 10 s later, so the third
    // word brings no bonus.
    form.bonusForm()->close();
    now = 25000;
    markWord(2);
    EXPECT_FALSE(form.bonusForm());
}

// Every level from its start to a name in the top-ten table.
// A child without a mouse: the level by Tab and Space, each word marked from its first letter to its
// last with the keyboard cursor (the list rolled out by keys goes when the cursor moves), and the name
// typed into the table.
TEST_F(GridhuntForm, PlayedByKeysAloneIntoTheTopTen) {
    // A zero-based choice: 2 is the third level, whose name, Moeilik, the table shows at the end.
    mmtest::chooseLevelByKeys(form, 2);
    ASSERT_FALSE(HasFatalFailure());
    finishScramble();
    mm::KeyCursor* cursor = form.keyCursor();
    ASSERT_EQ(form.focusWidget(), cursor);
    // What a screen reader hears for the cursor at its present cell.
    const auto spoken = [cursor] {
        return QAccessible::queryAccessibleInterface(cursor)->text(QAccessible::Name);
    };
    // Cells are 1-based row and column, while the cursor takes a 0-based x, y point, so cell (2,
    // 5) becomes (4, 1).
    const auto at = [](Cell c) { return QPoint(c.column - 1, c.row - 1); };

    ASSERT_TRUE(mmtest::tabTo(&form, form.wordListButton()));
    // Space on the word-list button starts the roll-out; its timer is then run by hand to the end.
    mmtest::pressKey(&form, Qt::Key_Space, 0);
    while (form.rolloutTimer()->isActive())
        form.rollouttimerTimer();
    ASSERT_TRUE(mmtest::tabTo(&form, cursor));
    // Tabbing back to the cursor leaves the list out.
    EXPECT_TRUE(form.wordList()->isVisible());

    for (int i = 0; i < 10; ++i) {
        // 10 s between words keeps every find outside the bonus window, so no modal bonus window
        // takes the keys.
        now += 10000;
        const std::vector<Cell>& cells = form.game().words().at(size_t(i)).cells;
        ASSERT_TRUE(mmtest::moveCursorTo(cursor, at(cells.front())));
        // Moving the cursor rolls the list back in.
        EXPECT_FALSE(form.wordList()->isVisible());
        // The spoken text ends with the upper-case letter under the cursor.
        EXPECT_TRUE(spoken().endsWith(form.letter(cells.front())->text().toUpper()))
            << spoken().toStdString();
        mmtest::pressKey(&form, Qt::Key_Return, 0);
        ASSERT_TRUE(form.marking());
        ASSERT_TRUE(mmtest::moveCursorTo(cursor, at(cells.back())));
        EXPECT_EQ(spoken(), form.cellDescription(cells.back()));
        // The line shows exactly when its two ends lie on a straight line.
        EXPECT_EQ(form.markerLineShown(), IsStraight(cells.front(), cells.back()));
        if (i == 0) {
            // Escape takes the line back; the word is marked again from its start.
            mmtest::pressKey(&form, Qt::Key_Escape, 0);
            EXPECT_FALSE(form.marking());
            EXPECT_FALSE(form.markerLineShown());
            ASSERT_TRUE(mmtest::moveCursorTo(cursor, at(cells.front())));
            mmtest::pressKey(&form, Qt::Key_Return, 0);
            ASSERT_TRUE(mmtest::moveCursorTo(cursor, at(cells.back())));
        }
        // Space ends the line at the cursor and marks the word.
        mmtest::pressKey(&form, Qt::Key_Space, 0);
        EXPECT_FALSE(form.marking());
        EXPECT_TRUE(form.game().words().at(size_t(i)).found) << i;
        ASSERT_FALSE(form.bonusForm());
    }
    // Finding all ten words wins the game.
    ASSERT_EQ(form.game().phase(), Phase::Won);
    // Running the geluk timer hides that panel and puts focus in the name field, as the winning
    // test also checks.
    form.geluktimerTimer();
    mmtest::enterNameByKeys(form, "sipho", form.game().score());
    EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), "Moeilik");
}

// F1: the kit's how-to-play page with the game's own keys; the clock, the quick-find bonus clock and a
// line begun by keys wait under it.
TEST_F(GridhuntForm, HowToPlayByF1KeepsTheClockAndTheLineBegun) {
    // Level 2's bonus window is 4000 ms; the line is begun by keys at 1000 ms.
    start(2);
    now = 1000;
    mm::KeyCursor* cursor = form.keyCursor();
    cursor->setFocus();
    // Return at the cursor starts a line that the cursor holds.
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    ASSERT_TRUE(cursor->held());
    mmtest::pressKey(&form, Qt::Key_F1, 0);
    ASSERT_TRUE(form.howToPlayBox());
    now = 61000; // a minute of reading
    const QString page = form.howToPlayBox()->text();
    for (const char* line : {"Pyltjies: kies 'n letter", "F1: hoe om te speel", "Ctrl+Q: hou op speel"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(line))) << line;
    // The points clock stops while the page is open.
    EXPECT_FALSE(form.pointsTimer()->isActive());
    QTest::keyClick(form.howToPlayBox(), Qt::Key_Escape);
    // Lets the events of the box's closing run before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(form.howToPlayBox());
    EXPECT_TRUE(form.pointsTimer()->isActive());
    EXPECT_EQ(form.focusWidget(), cursor);
    // The begun line survives the page.
    EXPECT_TRUE(cursor->held());
    now = 63000; // 3 s of play since the start
    // Escape drops the held line so markWord draws from a clean start.
    mmtest::pressKey(&form, Qt::Key_Escape, 0);
    // The clock reads 63000 ms, but only 3000 ms of that was play, which is inside the 4000 ms
    // window.
    markWord(0);
    EXPECT_TRUE(form.bonusForm()) << "found soon enough in playing time";
}

TEST_F(GridhuntForm, WinningShowsTheTableAndStoresTheName) {
    struct Case {
        int level;
        const char* score;
        const char* name;
        const char* levelName;
    };
    // Number of names written so far; the shared table file grows by 40 bytes for each.
    int stored = 0;
    // Each score is the start score plus ten words at the level's word points: 5000 + 10 × 10,
    // 8000 + 10 × 15 and 9000 + 10 × 20, because the points timer is never ticked.
    for (const Case c : {Case{1, "5100", "lerato", "Maklik"},
                         {2, "8150", "pieter", "Matig"},
                         {3, "9200", "zanele", "Moeilik"}}) {
        SCOPED_TRACE(c.level);
        start(c.level);
        for (int i = 0; i < 10; ++i) {
            // 10 s between finds keeps every word outside the bonus window.
            now += 10000;
            // Odd-numbered words are drawn from their last letter.
            markWord(i, i % 2 == 1);
            ASSERT_FALSE(form.bonusForm());
        }
        EXPECT_EQ(form.game().phase(), Phase::Won);
        EXPECT_EQ(form.scoreText()->text(), c.score);
        EXPECT_FALSE(form.pointsTimer()->isActive());
        EXPECT_FALSE(form.wordListButton()->isVisible());
        EXPECT_FALSE(form.instruction()->isVisible());
        EXPECT_TRUE(form.gelukPanel()->isVisible());
        EXPECT_TRUE(form.gelukTimer()->isActive());
        EXPECT_EQ(form.gelukTimer()->interval(), 5000);
        ASSERT_TRUE(form.topTenPanel()->isVisible());
        EXPECT_TRUE(form.namePanel()->isVisible());
        // The score text is not covered by the top-ten panel.
        EXPECT_TRUE(mmtest::uncovered(form.scoreText()));
        EXPECT_FALSE(form.beginButton()->isEnabled());
        EXPECT_FALSE(form.solutionButton()->isEnabled());
        // Focus is taken away first, so the next check shows that the geluk timer itself puts it
        // back in the name field.
        form.nameEdit()->clearFocus();
        form.geluktimerTimer();
        EXPECT_FALSE(form.gelukPanel()->isVisible());
        EXPECT_EQ(form.focusWidget(), form.nameEdit());
        QTest::keyClicks(form.nameEdit(), c.name);
        QTest::keyClick(form.nameEdit(), Qt::Key_Return);
        ++stored;
        // Names are stored in upper case.
        EXPECT_EQ(form.nameGrid()->item(0, 1)->text(), QString(c.name).toUpper());
        EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), c.levelName);
        EXPECT_EQ(form.nameGrid()->item(0, 3)->text(), c.score);
        mmtest::pressKey(&form, Qt::Key_Return, 0); // OK closes the table (an animated click)
        // The close is animated, so the test waits up to 5 s for the panel to hide.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form.topTenPanel()->isVisible(); }, 5000));
        EXPECT_TRUE(form.beginButton()->isEnabled());
        EXPECT_TRUE(form.topTenButton()->isEnabled());
        EXPECT_FALSE(form.solutionButton()->isEnabled());
        // Each name adds a 40-byte record: 40, 80, then 120 bytes after the three levels.
        EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/gridhunt.dat").size(), 40 * stored);
    }
}

TEST_F(GridhuntForm, AWinBelowAFullTableShowsItWithoutNameEntry) {
    // Ten level-3 entries from 20000 to 20009 fill the table, far above the 5100 that a level-1
    // win scores.
    for (int i = 0; i < 10; ++i)
        form.topTen().appendScore("BEST", 20000 + i, 3, QDateTime::currentDateTime());
    start(1);
    for (int i = 0; i < 10; ++i) {
        now += 10000;
        markWord(i);
    }
    ASSERT_TRUE(form.topTenPanel()->isVisible());
    EXPECT_FALSE(form.namePanel()->isVisible());
    EXPECT_TRUE(form.gelukPanel()->isVisible());
    // The best entry stays on top.
    EXPECT_EQ(form.nameGrid()->item(0, 3)->text(), "20009");
    // With no name to type, focus goes to OK.
    EXPECT_EQ(form.focusWidget(), form.okButton());
}

TEST_F(GridhuntForm, TimeOutThenTheSolution) {
    start(3);
    // Level 3: 9000 points plus 20 for a word makes 9020; 9000 over 300 seconds is a step of 30 a
    // second.
    markWord(4);
    for (int s = 1; s <= 301; ++s) // the 20 points of the word found last one second more
        form.pointstimerTimer();
    EXPECT_FALSE(form.playing());
    // The game marks a time-out with -1, which is shown as 0000.
    EXPECT_EQ(form.game().score(), -1);
    EXPECT_EQ(form.scoreText()->text(), "0000");
    EXPECT_TRUE(form.gameOverShown());
    // The game-over picture is drawn on the mouse area.
    EXPECT_FALSE(form.mouseTrack()->pixmap().isNull());
    EXPECT_EQ(form.mouseTrack()->cursor().shape(), Qt::ArrowCursor);
    // Neither a press nor a move does anything once the game is over.
    form.mousetrackMouseDown(over({1, 1}));
    EXPECT_FALSE(form.marking());
    form.mousetrackMouseMove(over({2, 2}));
    EXPECT_FALSE(form.highlighter()->isVisible());
    // The top-ten table closes back onto the solution button.
    mmtest::click(&form, "toptenbut");
    // The solution button is off while the table is open.
    EXPECT_FALSE(form.solutionButton()->isEnabled());
    mmtest::pressKey(&form, Qt::Key_Escape);
    ASSERT_TRUE(form.solutionButton()->isEnabled());

    // After a time-out the solution button shows the solution without asking.
    ASSERT_TRUE(mmtest::click(&form, "wysbut"));
    EXPECT_EQ(form.focusWidget(), form.keyCursor());
    EXPECT_FALSE(form.gameOverShown());
    // The -1 of the time-out becomes 0.
    EXPECT_EQ(form.game().score(), 0);
    EXPECT_EQ(form.scoreText()->text(), "0000");
    EXPECT_FALSE(form.solutionButton()->isEnabled());
    EXPECT_TRUE(form.solutionShown());
    EXPECT_FALSE(form.foundLinesShown());
    // Each word's middle cell is green on the board: index 3 of a 6-letter word, index 4 of an
    // 8-letter one.
    for (const GameWord& w : form.game().words())
        EXPECT_EQ(boardAt(w.cells[w.cells.size() / 2]), qRgb(0, 255, 0)) << w.word.toStdString();
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    // A lost game writes no top-ten file.
    EXPECT_FALSE(QFile::exists(mmtest::sharedDir() + "/gridhunt.dat"));
}

TEST_F(GridhuntForm, GivingUpAsksFirstAndTheTableLeavesTheInstructionWhole) {
    start(1);
    markWord(0);
    const QString score = form.scoreText()->text();
    // During play the solution button asks first.
    ASSERT_TRUE(mmtest::click(&form, "wysbut"));
    QMessageBox* box = form.questionBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "Wil jy opgee en die oplossing sien? Jou punte word 0.");
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "Ja");
    EXPECT_EQ(box->button(QMessageBox::No)->text(), "Nee");
    // No is the default, so Return alone does not give up.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_TRUE(form.playing()) << "nothing is given up before the answer";
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    EXPECT_FALSE(form.questionBox());
    EXPECT_TRUE(form.playing());
    EXPECT_FALSE(form.solutionShown());
    EXPECT_EQ(form.scoreText()->text(), score);
    // Focus returns to the keyboard cursor after either answer.
    EXPECT_EQ(form.focusWidget(), form.keyCursor());

    // The top-ten table opened during play: the instruction rests until it closes.
    ASSERT_TRUE(mmtest::click(&form, "toptenbut"));
    EXPECT_FALSE(form.instruction()->isVisible());
    mmtest::pressKey(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(form.instruction()->isVisible());

    ASSERT_TRUE(mmtest::click(&form, "wysbut"));
    ASSERT_TRUE(form.questionBox());
    QTest::mouseClick(form.questionBox()->button(QMessageBox::Yes), Qt::LeftButton);
    EXPECT_FALSE(form.playing());
    EXPECT_TRUE(form.solutionShown());
    // Giving up sets the score to 0, as the question warned.
    EXPECT_EQ(form.game().score(), 0);
    EXPECT_EQ(form.focusWidget(), form.keyCursor());
}

TEST_F(GridhuntForm, WordListRollsOutAndGoesWhenThePointerMovesOn) {
    start(1);
    markWord(2);
    ASSERT_TRUE(mmtest::click(&form, "wordbut"));
    EXPECT_FALSE(form.wordListButton()->isEnabled());
    EXPECT_EQ(form.focusWidget(), form.keyCursor()); // not the next control, whose Return would act
    EXPECT_TRUE(form.wordList()->isVisible());
    // Widths are sampled from the click through each roll-out tick; the cap of 10 stops the loop
    // if the timer never ends.
    QList<int> widths{form.wordList()->width()};
    while (form.rolloutTimer()->isActive() && widths.size() < 10) {
        form.rollouttimerTimer();
        widths << form.wordList()->width();
    }
    // 40 pixels a tick: five ticks take the list from 0 to its full 200.
    EXPECT_EQ(widths, (QList<int>{0, 40, 80, 120, 160, 200}));
    EXPECT_EQ(form.wordList()->geometry(), QRect(24, 123, 200, 384));
    QStringList words;
    for (const GameWord& w : form.game().words())
        words << w.word;
    // A screen reader gets the list as text, the words in the game's order joined by a comma and a
    // space.
    EXPECT_EQ(form.wordList()->accessibleDescription(), words.join(", "));
    const QImage list = form.wordList()->pixmap().toImage();
    EXPECT_EQ(list.pixel(5, 5), qRgb(0, 127, 0));
    EXPECT_EQ(list.pixel(10, 200), qRgb(255, 255, 0)); // the frame
    EXPECT_EQ(list.pixel(199, 200), qRgb(0, 0, 0));

    // Moving the pointer over a letter rolls the list back in.
    form.mousetrackMouseMove(over({4, 12}));
    EXPECT_FALSE(form.wordList()->isVisible());
    EXPECT_TRUE(form.wordListButton()->isEnabled());
}

TEST_F(GridhuntForm, ANewLevelMidScrambleOrMidGameStartsAfresh) {
    start(1);
    markWord(0);
    // A found word's line is on the board before the new level is chosen.
    EXPECT_TRUE(form.foundLinesShown());
    ASSERT_TRUE(mmtest::click(&form, "beginbut"));
    ASSERT_TRUE(mmtest::click(&form, "option2"));
    // Choosing a level mid-game ends that game at once: no lines, no clock, no word-list button.
    EXPECT_FALSE(form.playing());
    EXPECT_FALSE(form.foundLinesShown());
    EXPECT_FALSE(form.pointsTimer()->isActive());
    EXPECT_FALSE(form.wordListButton()->isVisible());
    // One tick puts the scramble under way before the second choice.
    form.scrambletimerTimer();
    form.optionClick(2); // another choice while the letters tumble (as a key or a late click would)
    EXPECT_TRUE(form.scrambling());
    finishScramble();
    // optionClick is zero-based, so 2 gives level 3.
    EXPECT_EQ(form.levelCode(), 3);
    EXPECT_EQ(form.game().level().startScore, 9000);
    EXPECT_EQ(form.game().foundCount(), 0);
    // A fresh game of ten words, none of them found.
    EXPECT_EQ(form.game().words().size(), 10u);
}

TEST(GridhuntFiles, MissingOrShortListsAndAMissingAnimation) {
    mmtest::GameLanguage language("gridhunt");
    struct Case {
        const char* what;
        bool list, movie;
        QByteArray ownList;
        QString warning;
        bool playable; // a game starts, without the file's part
    };
    // Five 8-letter words; the four 6-letter words one case adds fall one short of the five the
    // warning asks for.
    QByteArray five = "aaaaaaab\naaaaaaac\naaaaaaad\naaaaaaae\naaaaaaaf\n";
    const std::vector<Case> cases = {
        {"no word list",
         false,
         true,
         {},
         "Sommige biblioteeklêers ontbreek. Installeer asseblief hierdie program weer.",
         false},
        {"a list of one huge line", true, true, QByteArray(100'000, 'a'),
         "Sommige biblioteeklêers ontbreek. Installeer asseblief hierdie program weer.", false},
        {"four six-letter words", true, true, five + "bbbbba\nbbbbbc\nbbbbbd\nbbbbbe\n",
         "Die woordelys \"lib7/lang_A.dat\" bevat minder as vyf woorde van 6 letters. Installeer asseblief "
         "hierdie program weer.",
         false},
        {"no animation",
         true,
         false,
         {},
         "Sommige animasielêers ontbreek! Installeer asseblief hierdie program weer.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWindow form(language.params());
        form.setDataFolder(programFolder(c.list, c.movie, c.ownList));
        QStringList warnings;
        // A default display info is used, and warnings are collected instead of shown.
        form.setDisplayInfoSource([] { return mm::DisplayInfo{}; });
        form.setWarningPresenter([&warnings](const QString& text) { warnings << text; });
        form.show();
        // Activation loads the files, and each case expects exactly one warning from it.
        form.FormActivate();
        EXPECT_EQ(warnings, QStringList{c.warning});
        EXPECT_TRUE(form.isVisible());
        // Index 0 asks for level 1.
        form.optionClick(0);
        if (!c.playable) {
            // A level cannot start without usable words: the message again, and no game.
            EXPECT_EQ(warnings, (QStringList{c.warning, c.warning}));
            EXPECT_FALSE(form.scrambling());
            EXPECT_TRUE(form.beginButton()->isEnabled());
        } else {
            // Without the animation the game goes on, and a bonus is counted all the same.
            for (int i = 0; i < 2000 && !form.playing(); ++i) {
                form.scrambletimerTimer();
                if (i > 30) QThread::msleep(1);
            }
            ASSERT_TRUE(form.playing());
            const int score = form.game().score();
            // The bonus is run directly, without a word found in time.
            form.RunBonus();
            ASSERT_TRUE(form.bonusForm());
            BonusWindow* bonus = form.bonusForm();
            while (bonus->animateTimer()->isActive())
                bonus->banimatetimerTimer();
            bonus->closetimerTimer();
            // Without the animation the counter still reaches at least the level's bonus points.
            EXPECT_GE(bonus->counter(), form.game().level().bonusPoints);
            EXPECT_EQ(form.game().score(), score + bonus->counter());
            EXPECT_EQ(warnings, QStringList{c.warning});
        }
        // Removed so the next case's program folder holds only what that case asks for.
        QDir(mmtest::scratchDir() + "/program").removeRecursively();
    }
}

// The build made the animation the program plays: a looping picture of the bonus window's size.
TEST(GridhuntFiles, ShippedBonusAnimationLoops) {
    QMovie movie(QStringLiteral(MM_PROGRAMS_DIR "/gridhunt/bonus_A.gif"));
    ASSERT_TRUE(movie.isValid());
    // More than 10 frames, and a loopCount of -1 means QMovie repeats it without end.
    EXPECT_GT(movie.frameCount(), 10);
    EXPECT_EQ(movie.loopCount(), -1);
    ASSERT_TRUE(movie.jumpToFrame(0));
    EXPECT_EQ(movie.currentImage().size(), QSize(597, 309));
}

} // namespace
