/*
 * Drives numberword::GameWindow through its controls, keys and timers, in English and Afrikaans
 * with the shipped word lists, checking layout, puzzle making in slices, clues, scoring, solving,
 * pausing, help and bad input. The Form fixture loads a list, the help folder and seed 11, so each
 * test meets the same puzzle. Its start() chooses a level and calls slicetimerTimer by hand until
 * the puzzle is made, then stops the points timer, so the countdown moves only when a test calls
 * pointstimerTimer. The other timers the form starts (busy, cross outline, calculator,
 * congratulations) are likewise fired by calling their slots, so the order of those calls decides
 * what a test sees.
 */
#include "games/numberword/GameWindow.h"
#include "Fixtures.h"
#include "common/LedLabel.h"
#include "common/PictureButton.h"
#include "games/numberword/BoardGeometry.h"
#include "games/numberword/BoardPainter.h"
#include "games/numberword/CalculatorDialog.h"
#include "gameshell/HowToPlayBox.h"
#include "gameshell/KeyCursor.h"
#include "testsupport/Controls.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/TestFolders.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace numberword;

namespace {

// The lists under the programs folder; the fixture picks one by the deliverable's language.
const char* const kEnglishList = MM_PROGRAMS_DIR "/numberword-en/words_e.txt";
const char* const kAfrikaansList = MM_PROGRAMS_DIR "/numberword-af/words_a.txt";

// A form on a good display with the shipped word list and a fixed seed. Its program folder (the test's
// own) holds no list, so the start-up has warned about that once; the warning is kept apart.
template <const char* Deliverable> class Form : public mmtest::GameFormTest<GameWindow> {
protected:
    // Warnings recorded while the window was built are moved to startUpWarnings and the record is
    // cleared, so later checks of records.warnings see only what the test itself caused. The list
    // is loaded after construction because the test's own program folder holds none.
    Form() : GameFormTest(Deliverable) {
        startUpWarnings = records.warnings;
        records.warnings.clear();
        form.LoadWordList(QString::fromLatin1(english() ? kEnglishList : kAfrikaansList));
        form.setPageFolder(QStringLiteral(MM_HELP_DIR));
        form.setRandomSeed(11);
    }
    // Compares the text of the deliverable name, since the template argument is the address of a
    // char array.
    static bool english() { return QByteArray(Deliverable) == "numberword-en"; }

    // Chooses a level (0..2) as a child does and lets the puzzle be made; the countdown is then run by
    // the test itself.
    void start(int option) {
        // The New game button opens the level menu first. Option 0..2 maps to menu_op1..menu_op3.
        ASSERT_TRUE(mmtest::click(&form, "NUWEBUT"));
        ASSERT_TRUE(mmtest::click(&form, QStringLiteral("menu_op%1").arg(option + 1)));
        finishLoading();
    }
    // Capped at 10000 slices, so a generator that never leaves its work fails the assertion
    // instead of hanging the run.
    void finishLoading() {
        for (int slice = 0; form.generating() && slice < 10000; ++slice)
            form.slicetimerTimer();
        ASSERT_TRUE(form.started());
        form.pointsTimer()->stop();
    }
    char solution(Cell c) const {
        // The solution letter upper-cased, the case in which the player grid holds typed letters
        // (a typed 'k' reads back as 'K').
        return char(QChar(form.game().puzzle().solution.at(c)).toUpper().unicode());
    }
    // Any letter that is not the solution: Q, or Z when the solution is Q itself.
    char wrong(Cell c) const { return solution(c) == 'Q' ? 'Z' : 'Q'; }
    std::vector<Cell> openCells() const {
        std::vector<Cell> open;
        for (const Cell& c : letterCells())
            if (!form.game().isGiven(c)) open.push_back(c);
        return open;
    }
    // cellCentre maps a board cell to a mouse-tracker point, so pointing lands on the same cell at
    // any window size.
    void point(Cell c) { form.mousetrackerMouseMove(form.cellCentre(c)); }
    void press(Cell c, Qt::MouseButton button = Qt::LeftButton) {
        form.mousetrackerMouseDown(form.cellCentre(c), button);
    }
    // Clicks a cell and types a key into it, as the keyboard sends it.
    void type(Cell c, char letter) {
        // The click starts typing in the cell, and the key then goes to the mouse tracker, which
        // takes the keyboard while typing.
        press(c);
        QTest::keyClick(form.mouseTracker(), letter);
    }
    // The red pixels inside the cross sum's square of cross k on the drawn board.
    int redPixelsOfSum(int k) const {
        const QImage& image = form.boardImage();
        const double s = form.boardScale();
        const QRectF square = letterRect(numberSquare(k));
        // The square is scaled to the drawn image and shrunk by 6 pixels on each side, so the
        // square's edge and the cells next to it add no pixels. A pixel counts as red when red is
        // above 200 and green and blue are both below 90.
        const QRect inner = QRectF(square.topLeft() * s, square.size() * s).toRect().adjusted(6, 6, -6, -6);
        int red = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                red += p.red() > 200 && p.green() < 90 && p.blue() < 90;
            }
        return red;
    }
    // The info bar's text, or an empty string while the bar is hidden, so a hidden bar compares
    // equal to "".
    QString line() const { return form.busyText()->isVisibleTo(&form) ? form.busyText()->text() : QString(); }

    QStringList startUpWarnings;
};

// Arrays with static storage, so that their addresses can serve as the fixture's template
// argument.
char kEnglish[] = "numberword-en";
char kAfrikaans[] = "numberword-af";
using NumberwordForm = Form<kEnglish>;
using AfrikaansForm = Form<kAfrikaans>;

// Looks a control up by its object name.
template <class T> T* named(const QWidget* form, const char* name) {
    return mmtest::control<T>(form, QString::fromLatin1(name));
}

} // namespace

TEST_F(NumberwordForm, OpensWithEveryNamedPieceInItsLanguage) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(startUpWarnings,
              QStringList{"Some resource files are missing. Please re-install this program."});
    for (const char* name :
         {"board",      "mousetracker", "cursor",     "consboard", "vowelboard", "ButtonBar",  "NUWEBUT",
          "OPLOSBUT",   "HOEBUT",       "BEREKENBUT", "PUNTEBUT",  "eplogo",     "puntepanel", "pointslabel",
          "infopanel",  "busytext",     "ballbar",    "ball",      "intro_img",  "pause_img",  "gameover",
          "calculator", "difpanel",     "menu_op1",   "menu_op2",  "menu_op3",   "menusel1"}) {
        QWidget* w = mmtest::findControl(&form, QString::fromLatin1(name));
        ASSERT_TRUE(w) << name;
        // Every button must carry an accessible name; other pieces may go without one.
        EXPECT_FALSE(w->accessibleName().isEmpty() && qobject_cast<QAbstractButton*>(w)) << name;
    }
    for (const char* name :
         {"cursortimer", "drawcrosstimer", "busytimer", "pointstimer", "calculatortimer", "geluktimer"})
        EXPECT_TRUE(form.findChild<QTimer*>(QString::fromLatin1(name))) << name;
    // The intervals in milliseconds; the countdown ticks once a second.
    EXPECT_EQ(form.cursorTimer()->interval(), 300);
    EXPECT_EQ(form.drawCrossTimer()->interval(), 50);
    EXPECT_EQ(form.busyTimer()->interval(), 100);
    EXPECT_EQ(form.pointsTimer()->interval(), 1000);
    EXPECT_EQ(form.calculatorTimer()->interval(), 300);

    QStringList captions;
    for (const char* name : {"NUWEBUT", "OPLOSBUT", "HOEBUT", "BEREKENBUT", "PUNTEBUT"})
        captions << named<mm::PictureButton>(&form, name)->text();
    EXPECT_EQ(captions, QStringList({"New game", "Solve", "How to play", "Calculator", "Top ten"}));
    EXPECT_EQ(QApplication::applicationDisplayName(), "Numberword");
    EXPECT_FALSE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.introPicture()->isVisible());
    EXPECT_FALSE(form.boardView()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_FALSE(form.solveButton()->isEnabled());
    EXPECT_FALSE(form.calculatorButton()->isEnabled());
}

TEST_F(AfrikaansForm, OpensWithItsTextsInAfrikaans) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(startUpWarnings,
              QStringList{"Sommige hulpbronlêers ontbreek. Installeer asseblief hierdie program weer."});
    QStringList captions;
    for (const char* name : {"NUWEBUT", "OPLOSBUT", "HOEBUT", "BEREKENBUT", "PUNTEBUT"})
        captions << named<mm::PictureButton>(&form, name)->text();
    EXPECT_EQ(captions, QStringList({"Nuwe spel", "Los op", "Hoe speel jy?", "Sakrekenaar", "Top tien"}));
    // Level 2 is hard, where no clue is offered, so pointing at a crossing gives the refusal line.
    start(2);
    EXPECT_TRUE(form.consonantBoard()->accessibleName().startsWith("Konsonante: "));
    EXPECT_TRUE(form.vowelBoard()->accessibleName().startsWith("Vokale: "));
    point(crossing(7));
    EXPECT_EQ(line(), " > Leidrade word NIE gegee op hierdie moeilikheidsgraad nie!");
    // The button only starts the calculator timer; the dialog appears when its slot is fired.
    form.BEREKENBUTClick();
    form.calculatortimerTimer();
    EXPECT_EQ(form.calculator()->windowTitle(), "Bereken");
    form.calculator()->reject();
}

// The board takes 70 % of the window, centred; the letter boards 12 % of its width at its edges.
TEST_F(NumberwordForm, LaysItsPiecesOutForEveryWindowSize) {
    // The board's size is 70 % of the window, rounded: 800 x 600 gives 560 x 420. Each letter
    // board is 12 % of the width, 96 pixels at 800.
    start(0);
    form.showNormal();
    for (const QSize size : {QSize(800, 600), QSize(1160, 872), QSize(1024, 700)}) {
        SCOPED_TRACE(size.width());
        form.resize(size);
        ASSERT_EQ(form.size(), size);
        const QRect board = form.boardView()->geometry();
        EXPECT_EQ(board.size(), QSize(qRound(0.7 * size.width()), qRound(0.7 * size.height())));
        EXPECT_LE(std::abs(board.center().x() - size.width() / 2), 1);
        EXPECT_LE(std::abs(board.center().y() - size.height() / 2), 1);
        const int letters = qRound(0.12 * size.width());
        EXPECT_EQ(form.consonantBoard()->geometry(), QRect(0, board.top(), letters, board.height()));
        EXPECT_EQ(form.vowelBoard()->geometry(),
                  QRect(size.width() - letters, board.top(), letters, board.height()));
        EXPECT_EQ(form.logo()->geometry().right(), form.buttonBar()->width() - 5);
        // The artwork keeps its 784 x 618 shape: at 560 x 420 the scale is min(0.714, 0.680) =
        // 0.680, so the image is 533 x 420.
        const double s = std::min(board.width() / 784.0, board.height() / 618.0);
        EXPECT_EQ(form.boardImage().size(), QSize(qRound(784 * s), qRound(618 * s)));
        EXPECT_EQ(form.mouseTracker()->size(), board.size());
        for (QWidget* w :
             {static_cast<QWidget*>(form.pointsPanel()), static_cast<QWidget*>(form.infoPanel())})
            EXPECT_TRUE(form.rect().contains(w->geometry()));
        // The pointer finds the cell under it at every size.
        point({4, 7});
        EXPECT_EQ(form.currentCell(), (Cell{4, 7}));
    }
}

TEST_F(NumberwordForm, MakesThePuzzleInSlicesWithTheLoadingBallAndDropsAnOlderChoice) {
    ASSERT_TRUE(mmtest::click(&form, "NUWEBUT"));
    ASSERT_TRUE(mmtest::click(&form, "menu_op1"));
    EXPECT_TRUE(form.generating());
    // While the puzzle is made, every button is off, the loading line and ball show, and both the
    // busy timer and the slice timer run.
    EXPECT_EQ(form.busyText()->text(), " Please wait...Loading new puzzle........");
    EXPECT_TRUE(form.busyText()->isVisible());
    EXPECT_TRUE(form.ball()->isVisible());
    // The ball bar's right edge sits 12 pixels in from the window's right edge.
    EXPECT_EQ(form.ballBar()->mapTo(&form, QPoint(form.ballBar()->width(), 0)).x(), form.width() - 12);
    EXPECT_TRUE(form.busyTimer()->isActive());
    EXPECT_TRUE(form.sliceTimer()->isActive());
    for (const char* name : {"NUWEBUT", "OPLOSBUT", "HOEBUT", "BEREKENBUT", "PUNTEBUT"})
        EXPECT_FALSE(named<QWidget>(&form, name)->isEnabled()) << name;
    // The ball runs 28 pixels a tick to 252 and back.
    QList<int> xs;
    // Nine ticks carry the ball from 28 to 252, and the next ticks carry it back by 28 each.
    for (int i = 0; i < 11; ++i) {
        form.busytimerTimer();
        xs << form.ball()->x();
    }
    EXPECT_EQ(xs, QList<int>({28, 56, 84, 112, 140, 168, 196, 224, 252, 224, 196}));

    // A second choice (the window stays live while the puzzle is made) drops the first.
    form.optionClick(2);
    finishLoading();
    EXPECT_EQ(form.levelCode(), 32);
    // The number of given cells equals the level code: 32 given letters on hard.
    EXPECT_EQ(int(letterCells().size() - openCells().size()), 32);
    EXPECT_FALSE(form.ball()->isVisible());
    EXPECT_FALSE(form.busyTimer()->isActive());
    EXPECT_TRUE(form.boardView()->isVisible());
    EXPECT_FALSE(form.introPicture()->isVisible());
    // Hard starts the countdown at 35000 points.
    EXPECT_EQ(form.pointsLabel()->text(), "35000");
    EXPECT_TRUE(form.consonantBoard()->accessibleName().startsWith("Consonants: "));
    for (const LetterValue& v : form.game().puzzle().values.vowels)
        EXPECT_TRUE(form.vowelBoard()->accessibleName().contains(
            QStringLiteral("%1 = %2").arg(v.letter).arg(v.value)));
}

// Every level from a fresh puzzle to a name in the table, typed as a child types.
TEST_F(NumberwordForm, SolvingEachLevelThroughTheBoardEntersTheTopTen) {
    const QStringList names = {"ANNA", "BEN", "CARO"};
    for (int option = 0; option < 3; ++option) {
        SCOPED_TRACE(option);
        // Each turn starts a new level after the table from the turn before has been closed.
        start(option);
        const std::vector<Cell> open = openCells();
        const Cell last = open.back();
        for (const Cell& c : open)
            if (!(c == last)) type(c, char(QChar(solution(c)).toLower().unicode()));
        // A wrong last letter fills the grid without solving it, so the game runs on.
        type(last, wrong(last));
        EXPECT_TRUE(form.running()) << "a wrong last letter leaves the game running";
        // One tick of the countdown, so the points the table must show are those after the tick.
        form.pointstimerTimer();
        const int points = form.game().points();
        type(last, solution(last));
        EXPECT_FALSE(form.running());
        EXPECT_TRUE(form.game().solved());
        EXPECT_TRUE(form.gelukPanel()->isVisible());
        EXPECT_EQ(form.gelukTimer()->interval(), 5000);
        EXPECT_TRUE(form.topTenPanel()->isVisible());
        EXPECT_TRUE(form.namePanel()->isVisible());
        EXPECT_EQ(form.focusWidget(), form.nameEdit());
        EXPECT_FALSE(form.solveButton()->isEnabled());
        EXPECT_FALSE(form.infoPanel()->isVisible());
        EXPECT_TRUE(mmtest::uncovered(form.pointsLabel())) << "the final score stays in sight";
        EXPECT_TRUE(mmtest::uncovered(form.gelukPanel()));
        EXPECT_EQ(form.pointsLabel()->text(), QString::number(points));

        // Names typed in lower case appear in upper case in the table, where they are found by
        // exact match.
        QTest::keyClicks(form.nameEdit(), names[option].toLower());
        QTest::keyClick(form.nameEdit(), Qt::Key_Return);
        EXPECT_FALSE(form.namePanel()->isVisible());
        const QList<QTableWidgetItem*> found = form.nameGrid()->findItems(names[option], Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const int row = found[0]->row();
        // Column 2 holds the level's name and column 3 the points.
        EXPECT_EQ(form.nameGrid()->item(row, 2)->text(), mm::levelNames()[option]);
        EXPECT_EQ(form.nameGrid()->item(row, 3)->text(), QString::number(points));
        // Fires the congratulations timer by hand before closing the table with OK.
        form.geluktimerTimer();
        ASSERT_TRUE(mmtest::click(&form, "OKBUT"));
        EXPECT_FALSE(form.topTenPanel()->isVisible());
        EXPECT_TRUE(form.beginButton()->isEnabled());
        EXPECT_TRUE(form.howToPlayButton()->isEnabled());
        EXPECT_FALSE(form.solveButton()->isEnabled());
    }
}

// Keys only, from the level to the table: the arrows walk row by row over the letter cells, each open
// one gets its solution letter, a wrong one first emptied again with Space; the cursor names its cell.
TEST_F(NumberwordForm, PlayedToTheTableByKeysAlone) {
    // The level is chosen by keys alone and the puzzle made, after which the keyboard cursor holds
    // the focus.
    mmtest::chooseLevelByKeys(form, 0);
    finishLoading();
    ASSERT_EQ(form.focusWidget(), form.keyCursor());
    // From the start the cursor tells what its cell holds, a given letter too.
    const Cell first{form.keyCursor()->cell().y() + 1, form.keyCursor()->cell().x() + 1};
    const char held = form.game().player().at(first);
    EXPECT_EQ(form.keyCursor()->accessibleName().endsWith(": empty"), held == ' ')
        << form.keyCursor()->accessibleName().toStdString();
    const auto goTo = [this](Cell c) {
        // Up or down along a column of letters (an odd place), else along the row.
        mmtest::walkCursor(&form, form.keyCursor(), {c.column - 1, c.row - 1},
                           [](QPoint at) { return at.x() % 2 == 1; });
    };
    // Each open cell is reached by the arrows and given its solution; the first gets a wrong
    // letter first, which Return and Space then clear.
    const std::vector<Cell> open = openCells();
    goTo(open.front());
    EXPECT_EQ(form.keyCursor()->accessibleName(),
              QString("row %1, column %2: empty").arg(open.front().row).arg(open.front().column));
    QTest::keyClick(form.focusWidget(), wrong(open.front()));
    EXPECT_EQ(form.keyCursor()->accessibleName(), QString("row %1, column %2: %3")
                                                      .arg(open.front().row)
                                                      .arg(open.front().column)
                                                      .arg(QChar(wrong(open.front()))));
    mmtest::pressKey(&form, Qt::Key_Return, 0); // typing into it, as after a click
    mmtest::pressKey(&form, Qt::Key_Space, 0);  // emptied
    EXPECT_EQ(form.game().player().at(open.front()), ' ');
    for (const Cell& c : open) {
        goTo(c);
        QTest::keyClick(form.focusWidget(), char(QChar(solution(c)).toLower().unicode()));
    }
    ASSERT_TRUE(form.game().solved());
    mmtest::enterNameByKeys(form, "naledi", form.game().points());
}

TEST_F(NumberwordForm, CluesShowTheirPairsAndCostTheirPriceOnce) {
    start(0);
    // A cross left with exactly two empty cells, the rest typed right.
    int k = 0;
    std::vector<Cell> empty;
    // The first cross with three or more cells that are not given; all but two of them are then
    // filled, so that its clue is on offer.
    for (int cross = 1; cross <= kCrosses && !k; ++cross) {
        empty.clear();
        for (const Cell& c : crossCells(cross))
            if (!form.game().isGiven(c)) empty.push_back(c);
        if (empty.size() >= 3) k = cross;
    }
    ASSERT_NE(k, 0);
    // With three or more empty cells the cross has no clue.
    point(crossing(k));
    EXPECT_EQ(line(), " No clues available");
    while (empty.size() > 2) {
        type(empty.back(), solution(empty.back()));
        empty.pop_back();
    }
    // Pointing at the cross's number square selects the cross, offers its clue and starts the
    // timer that outlines it; one firing draws the outline.
    point(numberSquare(k));
    EXPECT_EQ(form.selectedCross(), k);
    EXPECT_FALSE(form.cursorShape()->isVisible()) << "no cursor on a black square";
    EXPECT_EQ(line(), " Right-click with your mouse for a clue - (minus 250 points)");
    EXPECT_TRUE(form.drawCrossTimer()->isActive());
    form.drawcrosstimerTimer();
    EXPECT_EQ(form.outlinedCross(), k);

    // A right click on another cross, one with three or more empty cells, shows its refusal and costs
    // nothing, though the cross pointed at before has its clue on offer.
    int other = 0;
    // Another cross that still has no clue, to check that a right click on it costs nothing.
    for (int cross = 1; cross <= kCrosses && !other; ++cross)
        if (form.game().clue(cross).kind == Clue::Kind::NotAvailable) other = cross;
    ASSERT_NE(other, 0);
    form.mousetrackerMouseDown(form.cellCentre(numberSquare(other)), Qt::RightButton);
    EXPECT_EQ(line(), " Clue = No clues available");
    // The easy level starts at 20000 points; no tick has run, since the points timer was stopped.
    EXPECT_EQ(form.game().points(), 20000);

    point(numberSquare(k));
    // The two missing letters in alphabetical order, the order in which the clue shows them, as in
    // "E+T".
    const char a = std::min(solution(empty[0]), solution(empty[1]));
    const char b = std::max(solution(empty[0]), solution(empty[1]));
    // The first clue costs 250 points; asking again for the same cross costs nothing.
    form.mousetrackerMouseDown(form.cellCentre(numberSquare(k)), Qt::RightButton);
    EXPECT_TRUE(line().startsWith(" Clue = ")) << line().toStdString();
    EXPECT_TRUE(line().contains(QStringLiteral("%1+%2").arg(QChar(a), QChar(b)))) << line().toStdString();
    EXPECT_EQ(form.game().points(), 20000 - 250);
    form.mousetrackerMouseDown(form.cellCentre(numberSquare(k)), Qt::RightButton);
    EXPECT_EQ(form.game().points(), 20000 - 250) << "paid once";

    // A clue asked for after the cross changed tells of the cross as it is now.
    type(empty[0], solution(empty[0]));
    form.mousetrackerMouseDown(form.cellCentre(numberSquare(k)), Qt::RightButton);
    EXPECT_EQ(line(), " > Look at the letter values to find the remaining letter.");
    EXPECT_EQ(form.game().points(), 20000 - 250);
}

TEST_F(NumberwordForm, HardOffersNoCluesAndTheyCostNothing) {
    // On hard a right click on any cross only refuses, and the points stay at the hard start of
    // 35000.
    start(2);
    for (int k = 1; k <= kCrosses; ++k) {
        point(numberSquare(k));
        form.mousetrackerMouseDown(form.cellCentre(numberSquare(k)), Qt::RightButton);
        EXPECT_EQ(line(), " > Clues are NOT available on this level of difficulty!");
    }
    EXPECT_EQ(form.game().points(), 35000);
}

TEST_F(NumberwordForm, ACompleteCrossWithAWrongLetterShowsItsSumInRed) {
    // On the medium level, the first cross with a cell that is not given. Its sum is red only
    // while all of its cells are filled and one of them is wrong.
    start(1);
    int k = 0;
    for (int cross = 1; cross <= kCrosses && !k; ++cross)
        for (const Cell& c : crossCells(cross))
            if (!form.game().isGiven(c)) k = cross;
    ASSERT_NE(k, 0);
    std::vector<Cell> open;
    for (const Cell& c : crossCells(k))
        if (!form.game().isGiven(c)) open.push_back(c);
    EXPECT_EQ(redPixelsOfSum(k), 0);
    for (const Cell& c : open)
        type(c, solution(c));
    EXPECT_EQ(redPixelsOfSum(k), 0);
    type(open[0], wrong(open[0]));
    EXPECT_GT(redPixelsOfSum(k), 10);
    type(open[0], solution(open[0]));
    EXPECT_EQ(redPixelsOfSum(k), 0);
}

// On medium, which starts at 27000, the first two open cells get wrong letters, each costing 1500
// when Solve is pressed: 27000 - 3000 = 24000.
TEST_F(NumberwordForm, SolveChargesWrongLettersBeforeTheTableAndNeedsEveryCell) {
    start(1);
    const std::vector<Cell> open = openCells();
    for (size_t i = 0; i < open.size(); ++i)
        type(open[i], i < 2 ? wrong(open[i]) : solution(open[i]));
    ASSERT_TRUE(form.running());
    ASSERT_TRUE(mmtest::click(&form, "OPLOSBUT"));
    EXPECT_EQ(form.pointsLabel()->text(), "24000");
    EXPECT_EQ(form.game().points(), 27000 - 3000);
    EXPECT_TRUE(form.namePanel()->isVisible());
    EXPECT_TRUE(form.gelukPanel()->isVisible());
    // The solution: the wrong letters red, the right ones green.
    const double s = form.boardScale();
    // Scans a box inside the scaled cell, inset 4 pixels at the top and sides and 14 at the
    // bottom, for the first pixel exactly in the wrong or the right colour. The result is an
    // invalid colour when neither is found.
    const auto colourAt = [&](Cell c) {
        const QRectF r = letterRect(c);
        const QRect box = QRectF(r.topLeft() * s, r.size() * s).toRect().adjusted(4, 4, -4, -14);
        QColor found;
        for (int y = box.top(); y <= box.bottom() && !found.isValid(); ++y)
            for (int x = box.left(); x <= box.right() && !found.isValid(); ++x) {
                const QColor p = form.boardImage().pixelColor(x, y);
                if (p == kWrongColour || p == kRightColour) found = p;
            }
        return found;
    };
    EXPECT_EQ(colourAt(open[0]), kWrongColour);
    // The sixth open cell was typed right, since only the first two were wrong.
    EXPECT_EQ(colourAt(open[5]), kRightColour);
    EXPECT_FALSE(form.solveButton()->isEnabled());
    QTest::keyClicks(form.nameEdit(), "Sol");
    QTest::keyClick(form.nameEdit(), Qt::Key_Return);
    EXPECT_EQ(form.nameGrid()->item(0, 3)->text(), "24000");
}

// Solving with an empty cell ends the game without a result: points -1, the label 0, and no table.
TEST_F(AfrikaansForm, SolveWithAnEmptyCellGivesNoResultAndWithAllCellsNoCongratulations) {
    start(0);
    const std::vector<Cell> open = openCells();
    type(open[0], solution(open[0]));
    form.OPLOSBUTClick();
    EXPECT_EQ(form.pointsLabel()->text(), "0");
    EXPECT_EQ(form.game().points(), -1);
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_FALSE(form.running());

    start(0);
    for (const Cell& c : openCells())
        type(c, wrong(c));
    form.OPLOSBUTClick();
    // With every letter wrong, the penalties take the points below 1, and the label shows 0.
    EXPECT_EQ(form.pointsLabel()->text(), "0") << "the penalties take the points below 1";

    start(0);
    const std::vector<Cell> again = openCells();
    for (size_t i = 0; i < again.size(); ++i)
        type(again[i], i == 0 ? wrong(again[i]) : solution(again[i]));
    form.OPLOSBUTClick();
    // On easy a single wrong letter costs 1000: 20000 - 1000 = 19000. A wrong letter still earns a
    // place in the table, but no congratulations.
    EXPECT_EQ(form.pointsLabel()->text(), "19000");
    EXPECT_TRUE(form.namePanel()->isVisible());
    EXPECT_FALSE(form.gelukPanel()->isVisible());
    EXPECT_TRUE(form.pointsPanel()->isVisible());
}

TEST_F(NumberwordForm, TheCountdownAndShiftF3EndTheGame) {
    start(0);
    // Ten ticks take 20000 to 19950, 5 points a tick.
    for (int i = 0; i < 10; ++i)
        form.pointstimerTimer();
    EXPECT_EQ(form.pointsLabel()->text(), "19950");
    const Cell cell = openCells()[0];
    press(cell);
    ASSERT_TRUE(form.typing());
    // Shift+F3 zeroes the shown points at once, but the game ends only on the countdown's next
    // tick.
    QTest::keyClick(form.mouseTracker(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(form.pointsLabel()->text(), "0");
    EXPECT_TRUE(form.running());
    form.pointstimerTimer();
    EXPECT_FALSE(form.running());
    EXPECT_FALSE(form.typing());
    EXPECT_EQ(form.game().points(), -1);
    EXPECT_EQ(form.pointsLabel()->text(), "0");
    EXPECT_TRUE(form.gameOverPicture()->isVisible());
    EXPECT_FALSE(form.infoPanel()->isVisible());
    EXPECT_FALSE(form.cursorShape()->isVisible());
    // Over: the board, F12 and Shift+F3 do nothing more.
    type(cell, solution(cell));
    EXPECT_EQ(form.game().player().at(cell), ' ');
    QTest::keyClick(form.mouseTracker(), Qt::Key_F12);
    EXPECT_FALSE(form.paused());
    EXPECT_FALSE(form.running());
    // The Shift+F3 handler, called directly, changes nothing after the end.
    form.LMDGlobalHotKey2KeyDown();
    EXPECT_EQ(form.game().points(), -1);
}

TEST_F(NumberwordForm, TheButtonsRestUnderTheTopTenWhileTheCountdownEnds) {
    start(0);
    // The top ten is open when Shift+F3 and the next tick end the game; the buttons stay off
    // beneath it.
    ASSERT_TRUE(mmtest::click(&form, "PUNTEBUT"));
    const char* const buttons[] = {"NUWEBUT", "OPLOSBUT", "HOEBUT", "BEREKENBUT", "PUNTEBUT"};
    form.LMDGlobalHotKey2KeyDown();
    form.pointstimerTimer();
    ASSERT_FALSE(form.running());
    for (const char* name : buttons)
        EXPECT_FALSE(form.findChild<QWidget*>(name)->isEnabled()) << name;
    // Closing the table gives back what the ended game allows: solving too.
    ASSERT_TRUE(mmtest::click(&form, "OKBUT"));
    for (const char* name : buttons)
        EXPECT_TRUE(form.findChild<QWidget*>(name)->isEnabled()) << name;
}

TEST_F(NumberwordForm, F12AndHowToPlayPauseTheGame) {
    QTest::keyClick(form.mouseTracker(), Qt::Key_F12);
    // F12 does nothing until a puzzle has been started.
    EXPECT_FALSE(form.paused()) << "nothing to pause before the first puzzle";
    start(0);
    const Cell cell = openCells()[0];
    press(cell);
    QTest::keyClick(form.mouseTracker(), Qt::Key_F12);
    EXPECT_TRUE(form.paused());
    EXPECT_FALSE(form.running());
    EXPECT_FALSE(form.boardView()->isVisible());
    EXPECT_FALSE(form.consonantBoard()->isVisible());
    EXPECT_FALSE(form.pointsPanel()->isVisible());
    EXPECT_TRUE(form.pausePicture()->isVisible());
    EXPECT_FALSE(form.solveButton()->isEnabled());
    EXPECT_FALSE(form.calculatorButton()->isEnabled());
    QTest::keyClick(form.mouseTracker(), 'a');
    EXPECT_EQ(form.game().player().at(cell), ' ') << "a paused board takes no letters";
    // A tick while paused takes no points.
    form.pointstimerTimer();
    EXPECT_EQ(form.game().points(), 20000) << "the countdown rests";
    QTest::keyClick(form.mouseTracker(), Qt::Key_F12);
    EXPECT_TRUE(form.running());
    EXPECT_TRUE(form.boardView()->isVisible());
    EXPECT_FALSE(form.pausePicture()->isVisible());
    EXPECT_TRUE(form.pointsTimer()->isActive());
    EXPECT_TRUE(form.solveButton()->isEnabled());
    // Resuming restarts the points timer, so it is stopped again to keep the countdown under the
    // test's control.
    form.pointsTimer()->stop();

    ASSERT_TRUE(mmtest::click(&form, "HOEBUT"));
    // The page goes to the URL opener, which the fixture records. The page's text holds the shared
    // key help joined by " &middot; ".
    ASSERT_EQ(records.urls.size(), 1);
    // The page with the shared keys filled in.
    EXPECT_EQ(QFileInfo(records.urls[0].toLocalFile()).fileName(), "numberword_eng.htm");
    EXPECT_TRUE(mmtest::readFile(records.urls[0].toLocalFile())
                    .contains(form.keysHelp().join(" &middot; ").toUtf8()));
    EXPECT_TRUE(form.paused());
    EXPECT_TRUE(form.infoPanel()->isVisible());
    EXPECT_EQ(line(), " *****  Press <F12> to resume the game *****");
    QTest::keyClick(form.mouseTracker(), Qt::Key_F12);
    EXPECT_TRUE(form.running());
    EXPECT_EQ(line(), "");

    // With no browser to take it, the page shows in the game's own box, which holds the game meanwhile.
    form.setUrlOpener([](const QUrl&) { return false; });
    ASSERT_TRUE(mmtest::click(&form, "HOEBUT"));
    ASSERT_TRUE(form.howToPlayBox());
    const QString page = form.howToPlayBox()->text();
    EXPECT_TRUE(page.startsWith("Numberword is a crossword with numbers.")) << page.toStdString();
    EXPECT_FALSE(form.paused());
    EXPECT_FALSE(form.pointsTimer()->isActive());
    form.howToPlayBox()->accept();
    QApplication::processEvents();
    EXPECT_TRUE(form.running());
    EXPECT_TRUE(form.pointsTimer()->isActive());

    // A folder without the page opens nothing, so the record keeps its single URL.
    form.setPageFolder(mmtest::scratchDir());
    form.HOEBUTClick();
    EXPECT_EQ(records.urls.size(), 1) << "a missing page opens nothing";
}

TEST_F(NumberwordForm, BadInputOnTheBoardBreaksNothing) {
    start(0);
    // The last given cell in the order of letterCells.
    Cell given{};
    for (const Cell& c : letterCells())
        if (form.game().isGiven(c)) given = c;
    const char letter = form.game().player().at(given);
    press(given);
    // Clicking a given letter opens a modal box named givenbox, does not start typing, and a key
    // typed afterwards leaves the letter as it was.
    auto* box = form.findChild<QMessageBox*>("givenbox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "The letter clues can not be deleted nor changed!");
    EXPECT_TRUE(box->isModal() || box->windowModality() != Qt::NonModal);
    box->accept();
    EXPECT_FALSE(form.typing());
    QTest::keyClick(form.mouseTracker(), 'x');
    EXPECT_EQ(form.game().player().at(given), letter);

    // Outside the grid and on black squares nothing starts.
    form.mousetrackerMouseDown({-30, -30}, Qt::LeftButton);
    form.mousetrackerMouseDown({5000, 5000}, Qt::RightButton);
    press({1, 1});
    EXPECT_FALSE(form.typing());
    form.mousetrackerMouseMove({-30, -30});
    EXPECT_FALSE(form.cursorShape()->isVisible());

    // Keys that are not letters leave the cell and the typing alone; Escape ends typing.
    const Cell cell = openCells()[0];
    press(cell);
    ASSERT_TRUE(form.typing());
    // A digit, Return, F5, Tab and an accented letter are all ignored while typing; only a..z go
    // into a cell.
    for (int key : {int(Qt::Key_5), int(Qt::Key_Return), int(Qt::Key_F5), int(Qt::Key_Tab)})
        QTest::keyClick(form.mouseTracker(), Qt::Key(key));
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00ea"));
    QApplication::sendEvent(form.mouseTracker(), &accented);
    EXPECT_EQ(form.game().player().at(cell), ' ');
    EXPECT_TRUE(form.typing());
    // A letter fills the cell and ends typing, while Space empties the cell and keeps typing on.
    QTest::keyClick(form.mouseTracker(), 'k');
    EXPECT_EQ(form.game().player().at(cell), 'K');
    EXPECT_FALSE(form.typing());
    press(cell);
    QTest::keyClick(form.mouseTracker(), Qt::Key_Space);
    EXPECT_EQ(form.game().player().at(cell), ' ');
    EXPECT_TRUE(form.typing());
    QTest::keyClick(form.mouseTracker(), 'k');
    press(cell);
    // The Delete hotkey handler, called directly, empties the cell being typed into.
    form.LMDGlobalHotKey1KeyDown(); // Delete
    EXPECT_EQ(form.game().player().at(cell), ' ');
    QTest::keyClick(form.mouseTracker(), Qt::Key_Escape);
    EXPECT_FALSE(form.typing());
    EXPECT_TRUE(form.cursorShape()->isVisible());
    // Keys while not typing change nothing, and none closes the window; only a letter goes into the
    // cell the keyboard cursor frames (the cell last clicked).
    for (int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_Delete),
                    int(Qt::Key_Backspace)})
        mmtest::pressKey(&form, key, 0);
    EXPECT_EQ(form.game().player().at(cell), ' ');
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.running());
    mmtest::pressKey(&form, Qt::Key_A, 0);
    EXPECT_EQ(form.game().player().at(cell), 'A');
}

TEST_F(NumberwordForm, WordListsThatCannotMakePuzzlesAreReportedBeforePlay) {
    const QString empty = mmtest::scratchDir() + "/empty.txt";
    ASSERT_TRUE(mmtest::writeFile(empty, ""));
    // An empty file holds no words of either length, so choosing a level warns at once and starts
    // no generation. The warning names words_e.txt, although the file loaded was empty.txt.
    form.LoadWordList(empty);
    form.beginbutClick();
    form.optionClick(0);
    EXPECT_EQ(records.warnings,
              QStringList{"The word list \"words_e.txt\" holds no words that fit the puzzle. "
                          "Please re-install this program."});
    EXPECT_FALSE(form.generating());
    EXPECT_TRUE(form.beginButton()->isEnabled());

    // Words that can never cross: the bounded tries end with a message, and play can be chosen again.
    const QString apart = mmtest::scratchDir() + "/apart.txt";
    // Nine a's and eleven b's can never share a letter where slots cross, so every grid try fails.
    // The cap of 100000 slices bounds the loop in case the tries do not end.
    ASSERT_TRUE(mmtest::writeFile(apart, "aaaaaaaaa\r\nbbbbbbbbbbb\r\n"));
    form.LoadWordList(apart);
    records.warnings.clear();
    form.beginbutClick();
    form.optionClick(1);
    EXPECT_TRUE(form.generating());
    for (int slice = 0; form.generating() && slice < 100000; ++slice)
        form.slicetimerTimer();
    EXPECT_FALSE(form.generating());
    EXPECT_FALSE(form.started());
    EXPECT_EQ(records.warnings, QStringList{"No puzzle could be made from the word list \"words_e.txt\". "
                                            "Please re-install this program."});
    EXPECT_FALSE(form.ball()->isVisible());
    EXPECT_FALSE(named<QFrame>(&form, "infopanel")->isVisible()) << "no empty bar stays";
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.topTenButton()->isEnabled());
}

TEST_F(NumberwordForm, TheCalculatorIsAModalDialogWorkedByMouseAndKeys) {
    start(0);
    // The calculator button is focused first, as Tab would focus it; after the dialog closes, the
    // focus returns to the keyboard cursor.
    form.calculatorButton()->setFocus(); // reached with Tab
    ASSERT_TRUE(mmtest::click(&form, "BEREKENBUT"));
    EXPECT_TRUE(form.calculatorTimer()->isActive());
    EXPECT_FALSE(form.calculator()->isVisible());
    // The click only starts the calculator timer; firing it shows the modal dialog and stops the
    // timer.
    form.calculatortimerTimer();
    CalculatorDialog* calc = form.calculator();
    ASSERT_TRUE(calc->isVisible());
    EXPECT_FALSE(form.calculatorTimer()->isActive());
    EXPECT_EQ(calc->windowTitle(), "Calculate");
    EXPECT_NE(calc->windowModality(), Qt::NonModal);
    // 7 × 6, with Return acting as the = key, shows 42 right-aligned in an eight-character
    // display.
    QTest::mouseClick(calc->keyFor(7), Qt::LeftButton);
    QTest::mouseClick(calc->keyFor(mm::CalculatorModel::Multiply), Qt::LeftButton);
    QTest::keyClicks(calc, "6");
    QTest::keyClick(calc, Qt::Key_Return);
    EXPECT_EQ(calc->display()->text(), "      42");
    EXPECT_TRUE(calc->isVisible()) << "Return is the = key, not the dialog's default button";
    // c clears the display, and then 12 + 30 - 2 = gives 40.
    QTest::keyClicks(calc, "c12+30-2=");
    EXPECT_EQ(calc->display()->text(), "      40");
    QTest::keyClick(calc, Qt::Key_Escape);
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(form.focusWidget(), form.keyCursor());
}
