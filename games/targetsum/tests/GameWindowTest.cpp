#include "games/targetsum/GameWindow.h"
#include "common/BoardView.h"
#include "common/LedLabel.h"
#include "common/PendingStep.h"
#include "common/PictureButton.h"
#include "games/targetsum/BoardGeometry.h"
#include "games/targetsum/CalculatorPanel.h"
#include "gameshell/KeyCursor.h"
#include "testsupport/Controls.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/TestFolders.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using namespace targetsum;

namespace {

class TargetSumForm : public mmtest::GameFormTest<GameWindow> {
protected:
    explicit TargetSumForm(const char* deliverable = "targetsum") : GameFormTest(deliverable) {
        form.setWaits(0, 0);
    }
    void start(int level) {
        ASSERT_TRUE(mmtest::click(&form, "nuwebut"));
        ASSERT_TRUE(mmtest::click(&form, QStringLiteral("option%1").arg(level)));
        ASSERT_EQ(form.game().phase(), Phase::Running);
    }
    void type(const QString& keys) { QTest::keyClicks(form.grid(), keys); }
    // Selects a cell with the mouse, as a child clicks it on the board.
    void clickCell(QPoint boardPos) { QTest::mouseClick(form.grid(), Qt::LeftButton, {}, boardPos); }

    // Every open cell clicked and filled from the solution, the keys typed on the board.
    void solve() {
        const Puzzle& p = form.game().puzzle();
        for (int i = 1; i <= kSize; ++i)
            for (int k = 1; k <= kSize; ++k) {
                if (p.open.number(i, k)) {
                    clickCell(numberCentre(i, k));
                    type(QString::number(p.solution.number(i, k)));
                }
                if (k > kOperators) continue;
                if (p.open.rowOperator(i, k)) {
                    clickCell(rowOperatorCentre(i, k));
                    type(QString(QLatin1Char(p.solution.rowOperator(i, k))));
                }
                if (p.open.columnOperator(i, k)) {
                    clickCell(columnOperatorCentre(i, k));
                    type(QString(QLatin1Char(p.solution.columnOperator(i, k))));
                }
            }
    }
    // The first open number of the puzzle.
    CellRef openNumber() const {
        const Puzzle& p = form.game().puzzle();
        for (int r = 1; r <= kSize; ++r)
            for (int c = 1; c <= kSize; ++c)
                if (p.open.number(r, c)) return CellRef::number(r, c);
        return {};
    }
    // Pixels of a target's place on the board picture that are plainly green or red.
    std::pair<int, int> greenAndRed(QRect area) const {
        const QImage& board = form.boardImage();
        int green = 0, red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = board.pixelColor(x, y);
                if (c.green() > 100 && c.red() < 60 && c.blue() < 60) ++green;
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
            }
        return {green, red};
    }
    static QRect rowTargetArea(int row) { return QRect(322, 23 + 60 * (row - 1), 56, 26); }
    QString points() const { return form.pointsText()->text(); }
};

class TeikensomForm : public TargetSumForm {
protected:
    TeikensomForm() : TargetSumForm("teikensom") {}
};

TEST_F(TargetSumForm, StartsEveryLevelWithItsPointsAndCalculator) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(QApplication::applicationDisplayName(), "Target Sum");
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::HowToPlay);
    EXPECT_FALSE(form.solutionButton()->isEnabled());
    EXPECT_FALSE(form.howToPlayButton()->isEnabled());
    EXPECT_FALSE(form.calculator()->isVisible());
    EXPECT_EQ(form.levelPanel()->objectName(), "Difpanel");
    for (auto [level, startPoints] : {std::pair{1, "18000"}, {2, "20000"}, {3, "25000"}}) {
        SCOPED_TRACE(level);
        start(level);
        EXPECT_EQ(form.levelCode(), level);
        EXPECT_EQ(points(), startPoints);
        EXPECT_TRUE(form.pointsText()->isVisible());
        EXPECT_TRUE(form.calculator()->isVisible());
        EXPECT_EQ(form.calculator()->display()->text(), "       0");
        EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Board);
        EXPECT_TRUE(form.pointsTimer()->isActive());
        EXPECT_TRUE(form.blinkTimer()->isActive());
        EXPECT_FALSE(form.cursorTimer()->isActive());
        EXPECT_TRUE(form.solutionButton()->isEnabled());
        EXPECT_TRUE(form.howToPlayButton()->isEnabled());
        EXPECT_FALSE(form.solutionCaption()->isVisible());
        EXPECT_EQ(form.focusWidget(), form.keyCursor());
        form.calculator()->CalculatorKey(7); // reset by the next start
    }
}

TEST_F(TargetSumForm, TargetsTurnGreenAsTheirLinesComeRightAndTheBlinkSettles) {
    start(1);
    const CellRef cell = openNumber();
    const int right = form.game().puzzle().solution.number(cell.row, cell.column);
    const auto [green, red] = greenAndRed(rowTargetArea(cell.row));
    EXPECT_GT(red, 20);
    EXPECT_EQ(green, 0);
    // The open cells flash eleven times, then stay marked.
    for (int i = 0; i < 11; ++i)
        form.toggletimerTimer();
    EXPECT_FALSE(form.blinkTimer()->isActive());
    EXPECT_TRUE(form.blinkOn());

    clickCell(numberCentre(cell.row, cell.column));
    EXPECT_EQ(form.game().selection(), cell);
    EXPECT_TRUE(form.cursorTimer()->isActive());
    type(QString::number(right));
    EXPECT_EQ(form.game().puzzle().grid.number(cell.row, cell.column), right);
    // Its row is right only when no other number of the row is still open.
    bool rowComplete = true;
    for (int c = 1; c <= kSize; ++c)
        rowComplete = rowComplete && !(form.game().puzzle().open.number(cell.row, c) && c != cell.column);
    if (rowComplete) {
        const auto [greenNow, redNow] = greenAndRed(rowTargetArea(cell.row));
        EXPECT_GT(greenNow, 20);
        EXPECT_EQ(redNow, 0);
    }
    // The cursor box blinks with the cursor timer.
    const QImage before = form.boardImage().copy();
    form.cursortimerTimer();
    EXPECT_NE(form.boardImage(), before);
}

TEST_F(TargetSumForm, EveryLevelSolvedIsScoredAndStored) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        start(level);
        form.pointstimerTimer();
        form.pointstimerTimer();
        const int score = form.game().points();
        solve();
        ASSERT_EQ(form.game().phase(), Phase::Solved);
        EXPECT_TRUE(form.gelukPanel()->isVisible());
        EXPECT_FALSE(form.pointsTimer()->isActive());
        EXPECT_FALSE(form.blinkTimer()->isActive());
        EXPECT_FALSE(form.cursorTimer()->isActive());
        EXPECT_TRUE(form.calculator()->isVisible());
        for (const char* name : {"nuwebut", "hoebut", "oplosbut", "puntebut"})
            EXPECT_FALSE(mmtest::control<QWidget>(&form, name)->isEnabled()) << name;
        EXPECT_TRUE(form.highscoreTimer()->isActive());
        EXPECT_EQ(form.highscoreTimer()->interval(), 2000);

        form.highscoretimerTimer();
        EXPECT_FALSE(form.gelukPanel()->isVisible());
        ASSERT_TRUE(form.namePanel()->isVisible());
        EXPECT_TRUE(mmtest::uncovered(form.pointsText()));
        EXPECT_EQ(points(), QString::number(score));
        // Delete edits the name; it blanks board cells only while the board has the keys.
        QTest::keyClicks(form.nameEdit(), "x");
        QTest::keyClick(form.nameEdit(), Qt::Key_Home);
        QTest::keyClick(form.nameEdit(), Qt::Key_Delete);
        EXPECT_EQ(form.nameEdit()->text(), "");
        QTest::keyClicks(form.nameEdit(), QStringLiteral("lerato %1").arg(level));
        QTest::keyClick(form.nameEdit(), Qt::Key_Return);
        EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/targetsume.dat").size(), 40 * level);
        const QTableWidget* grid = form.nameGrid();
        bool listed = false;
        for (int row = 0; row < level; ++row)
            listed = listed || (grid->item(row, 1)->text() == QStringLiteral("LERATO %1").arg(level) &&
                                grid->item(row, 2)->text() == mm::levelNames()[level - 1] &&
                                grid->item(row, 3)->text() == QString::number(score));
        EXPECT_TRUE(listed);
        ASSERT_TRUE(mmtest::click(&form, "OKBUT"));
        EXPECT_FALSE(form.topTenPanel()->isVisible());
        EXPECT_TRUE(form.beginButton()->isEnabled());
        EXPECT_TRUE(form.howToPlayButton()->isEnabled());
        EXPECT_FALSE(form.solutionButton()->isEnabled());
        // Nothing more is typed into a solved board.
        clickCell(numberCentre(1, 1));
        type("9");
        EXPECT_EQ(form.game().phase(), Phase::Solved);
    }
}

// Keys only, from the level to the table: the arrows walk to every open cell of the known solution,
// which is typed in; the cursor names each place, and a target reached says whether it is right.
TEST_F(TargetSumForm, PlayedToTheTableByKeysAlone) {
    mmtest::chooseLevelByKeys(form, 1); // Medium: numbers and signs
    ASSERT_EQ(form.game().phase(), Phase::Running);
    ASSERT_EQ(form.focusWidget(), form.keyCursor());
    // Up or down along a column of numbers, else along the row: the way round the empty corners.
    const auto goTo = [this](QPoint place) {
        mmtest::walkCursor(&form, form.keyCursor(), place, [](QPoint at) { return at.x() % 2 == 0; });
    };
    const Puzzle& p = form.game().puzzle();
    goTo({8, 0});
    EXPECT_EQ(form.keyCursor()->accessibleName(),
              p.open.number(1, 5) ? "row 1, column 5: empty"
                                  : QString("row 1, column 5: %1").arg(p.grid.number(1, 5)));
    int typed = 0;
    for (int y = 0; y < kKeyPlaces; ++y)
        for (int x = 0; x < kKeyPlaces; ++x) {
            const CellRef cell = cellAtPlace({x, y});
            if (!isOpen(p.open, cell)) continue;
            goTo({x, y});
            EXPECT_EQ(form.game().selection(), cell);
            const char op = cell.kind == CellKind::RowOperator
                                ? p.solution.rowOperator(cell.row, cell.position)
                            : cell.kind == CellKind::ColumnOperator
                                ? p.solution.columnOperator(cell.column, cell.position)
                                : 0;
            if (op == 0) {
                mmtest::pressKey(&form, Qt::Key_Space, 0); // emptied first, then typed
                QTest::keyClicks(form.focusWidget(),
                                 QString::number(p.solution.number(cell.row, cell.column)));
            } else {
                QTest::keyClicks(form.focusWidget(), QString(QLatin1Char(op)));
            }
            if (++typed == 1) {
                goTo({kKeyPlaces, 2 * (cell.row - 1)});
                EXPECT_TRUE(
                    form.keyCursor()->accessibleName().startsWith(QString("row %1, target ").arg(cell.row)));
            }
        }
    ASSERT_EQ(form.game().phase(), Phase::Solved);
    const int score = form.game().points();
    form.highscoretimerTimer();
    mmtest::enterNameByKeys(form, "sipho", score);
}

TEST_F(TargetSumForm, ASolvedScoreOutsideTheTableOnlyCongratulates) {
    for (int i = 0; i < 10; ++i)
        form.topTen().appendScore("best", 30000, 1, QDateTime::currentDateTime());
    const QByteArray stored = mmtest::readFile(mmtest::sharedDir() + "/targetsume.dat");
    form.setWaits(0, 3000);
    start(3);
    solve();
    ASSERT_EQ(form.game().phase(), Phase::Solved);
    // The congratulations go after their wait; no table, nothing stored.
    EXPECT_TRUE(form.gelukPanel()->isVisible());
    ASSERT_TRUE(form.pendingStep()->timer().isActive());
    EXPECT_EQ(form.pendingStep()->timer().interval(), 3000);
    form.pendingStep()->fire();
    EXPECT_FALSE(form.gelukPanel()->isVisible());
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_FALSE(form.highscoreTimer()->isActive());
    EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/targetsume.dat"), stored);
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_FALSE(form.solutionButton()->isEnabled());
    for (int row = 1; row <= kSize; ++row)
        EXPECT_GT(greenAndRed(rowTargetArea(row)).first, 20) << row;
}

TEST_F(TargetSumForm, TimeOutEndsTheGameWithoutAScore) {
    start(1);
    clickCell(numberCentre(openNumber().row, openNumber().column));
    for (int i = 0; i < 1799; ++i)
        form.pointstimerTimer();
    EXPECT_EQ(points(), "10");
    form.pointstimerTimer();
    EXPECT_EQ(points(), "0");
    EXPECT_EQ(form.game().phase(), Phase::TimedOut);
    EXPECT_EQ(form.game().points(), -1);
    EXPECT_FALSE(form.calculator()->isVisible());
    EXPECT_FALSE(form.pointsTimer()->isActive());
    EXPECT_FALSE(form.cursorTimer()->isActive());
    EXPECT_FALSE(form.blinkTimer()->isActive());
    EXPECT_TRUE(form.gameOverPicture()->isVisible());
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             form.howToPlayButton(), form.solutionButton(), form.grid(), form.pointsPicture()})
        EXPECT_FALSE(form.gameOverPicture()->geometry().intersects(w->geometry()))
            << w->objectName().toStdString();
    EXPECT_FALSE(form.game().hasSelection());
    // The game-over picture toggles ten times, then stays.
    ASSERT_TRUE(form.gameOverTimer()->isActive());
    for (int i = 0; i < 10; ++i) {
        form.gameovertimerTimer();
        EXPECT_EQ(form.gameOverPicture()->isVisible(), i % 2 == 1) << i;
    }
    form.gameovertimerTimer();
    EXPECT_FALSE(form.gameOverTimer()->isActive());
    EXPECT_TRUE(form.gameOverPicture()->isVisible());
    // Keys and clicks change nothing now; the solution is still there to see.
    const Grid before = form.game().puzzle().grid;
    clickCell(numberCentre(openNumber().row, openNumber().column));
    type("5");
    EXPECT_TRUE(form.game().puzzle().grid == before);
    ASSERT_TRUE(mmtest::click(&form, "oplosbut"));
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Solution);
    EXPECT_EQ(form.game().phase(), Phase::GaveUp);
    EXPECT_FALSE(QFile::exists(mmtest::sharedDir() + "/targetsume.dat"));
}

TEST_F(TargetSumForm, GivingUpShowsTheSolutionAndTheAttemptInTurn) {
    start(2);
    const CellRef cell = openNumber();
    clickCell(numberCentre(cell.row, cell.column));
    type("1");
    form.pointstimerTimer();
    ASSERT_TRUE(mmtest::click(&form, "oplosbut"));
    EXPECT_EQ(points(), "0");
    EXPECT_EQ(form.game().points(), 0);
    EXPECT_EQ(form.solutionCaption()->text(), "Solution for this puzzle:");
    EXPECT_TRUE(form.solutionCaption()->isVisible());
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Solution);
    EXPECT_FALSE(form.solutionButton()->isVisible());
    EXPECT_TRUE(form.attemptButton()->isVisible());
    EXPECT_TRUE(form.howToPlayButton()->isVisible());
    EXPECT_FALSE(form.calculator()->isVisible());
    EXPECT_TRUE(form.gameOverTimer()->isActive());
    EXPECT_FALSE(form.pointsTimer()->isActive());
    const QImage solution = form.boardImage().copy();

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(mmtest::click(&form, "backbut2"));
        EXPECT_EQ(form.solutionCaption()->text(), "Your final attempt: ");
        EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Board);
        EXPECT_NE(form.boardImage(), solution);
        EXPECT_EQ(form.game().puzzle().grid.number(cell.row, cell.column), 1);
        ASSERT_TRUE(mmtest::click(&form, "oplosbut"));
        EXPECT_EQ(form.boardImage(), solution);
    }
    // The game stays over: the points stay 0 and nothing can be typed.
    form.pointstimerTimer();
    EXPECT_EQ(points(), "0");
    EXPECT_FALSE(form.game().live());
}

TEST_F(TargetSumForm, HowToPlayPausesOnlyWhatRan) {
    start(1);
    const CellRef cell = openNumber();
    clickCell(numberCentre(cell.row, cell.column));
    for (int i = 0; i < 11; ++i)
        form.toggletimerTimer(); // the blinking has ended
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::HowToPlay);
    EXPECT_FALSE(form.pointsTimer()->isActive());
    EXPECT_FALSE(form.cursorTimer()->isActive());
    EXPECT_FALSE(form.howToPlayButton()->isVisible());
    EXPECT_TRUE(form.backButton()->isVisible());
    EXPECT_TRUE(form.solutionButton()->isVisible());
    // Screen readers hear the drawn page from the place that has the keys; Escape goes back to the game.
    EXPECT_EQ(form.focusWidget(), form.howToPlayPage());
    EXPECT_EQ(form.howToPlayPage()->accessibleName(), "How to play");
    EXPECT_TRUE(form.howToPlayPage()->accessibleDescription().contains("F1: how to play"));
    // Tab keeps to the page: F1 or Escape leaves it, as its keys say.
    for (int key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        mmtest::pressKey(&form, key, 0);
        EXPECT_EQ(form.focusWidget(), form.howToPlayPage());
    }
    // Keys do not reach the hidden board.
    type("7");
    EXPECT_EQ(form.game().typedText(), "");
    mmtest::pressKey(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.pointsTimer()->isActive());
    EXPECT_TRUE(form.cursorTimer()->isActive());
    EXPECT_FALSE(form.blinkTimer()->isActive());
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Board);
    EXPECT_TRUE(form.howToPlayButton()->isVisible());
    EXPECT_FALSE(form.backButton()->isVisible());
    EXPECT_EQ(form.focusWidget(), form.keyCursor());
    EXPECT_FALSE(form.howToPlayPage()->isVisible());
    // F1 opens and closes the page the same way.
    mmtest::pressKey(&form, Qt::Key_F1);
    EXPECT_EQ(form.focusWidget(), form.howToPlayPage());
    mmtest::pressKey(&form, Qt::Key_F1);
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Board);
    EXPECT_EQ(form.focusWidget(), form.keyCursor());

    // Giving up from the how-to-play picture shows the solution with its own buttons.
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    ASSERT_TRUE(mmtest::click(&form, "oplosbut"));
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Solution);
    EXPECT_FALSE(form.backButton()->isVisible());
    EXPECT_TRUE(form.howToPlayButton()->isVisible());
    EXPECT_TRUE(form.attemptButton()->isVisible());
    // ... and the way back from the picture leads to the final attempt.
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    EXPECT_FALSE(form.attemptButton()->isVisible());
    ASSERT_TRUE(mmtest::click(&form, "backbut"));
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Board);
    EXPECT_EQ(form.solutionCaption()->text(), "Your final attempt: ");
    EXPECT_FALSE(form.pointsTimer()->isActive());
}

// The top ten rests every button of the window; closed, it gives back the view's own buttons, in play,
// on the solution and on the how-to-play picture alike.
TEST_F(TargetSumForm, TheTopTenGivesBackTheButtonsOfEachView) {
    const char* names[] = {"nuwebut", "puntebut", "hoebut", "backbut", "oplosbut", "backbut2"};
    const auto buttons = [&] {
        QStringList state;
        for (const char* name : names) {
            const QWidget* b = mmtest::control<QWidget>(&form, name);
            state << QStringLiteral("%1 %2 %3").arg(name).arg(b->isVisible()).arg(b->isEnabled());
        }
        return state;
    };
    start(1);
    const std::pair<const char*, const char*> views[] = {
        {"play", nullptr}, {"how to play", "hoebut"}, {"back", "backbut"}, {"solution", "oplosbut"}};
    for (auto [view, click] : views) {
        SCOPED_TRACE(view);
        if (click) ASSERT_TRUE(mmtest::click(&form, click));
        const QStringList before = buttons();
        ASSERT_TRUE(mmtest::click(&form, "puntebut"));
        for (const char* name : names)
            EXPECT_FALSE(mmtest::control<QWidget>(&form, name)->isEnabled()) << name;
        ASSERT_TRUE(mmtest::click(&form, "OKBUT"));
        EXPECT_EQ(buttons(), before);
    }
}

TEST_F(TargetSumForm, KeysFillTheSelectedCellAsTheLevelAllows) {
    start(1);
    const CellRef cell = openNumber();
    const auto number = [&] { return form.game().puzzle().grid.number(cell.row, cell.column); };
    clickCell(numberCentre(cell.row, cell.column));
    struct Case {
        const char* keys;
        int key; // a key without text, pressed after the keys
        int shown;
    };
    const Case cases[] = {
        {"12345", 0, 12}, // two digits at most
        {"", Qt::Key_Space, kBlankNumber},
        {"0", 0, kBlankNumber}, // below 1 is blank
        {"07", 0, 7},
        {"", Qt::Key_Backspace, kBlankNumber},
        {"9", Qt::Key_Delete, kBlankNumber},
        {"4q!", 0, 4}, // other keys are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        clickCell(numberCentre(cell.row, cell.column)); // a new entry
        type(QString::fromLatin1(c.keys));
        if (c.key) QTest::keyClick(form.grid(), Qt::Key(c.key));
        EXPECT_EQ(number(), c.shown);
    }

    // Hard: no number is open, digits do nothing, operators are set and blanked.
    start(3);
    const Puzzle& p = form.game().puzzle();
    int row = 1, position = 1;
    while (!p.open.rowOperator(row, position))
        if (++position > kOperators) position = 1, ++row;
    clickCell(rowOperatorCentre(row, position));
    type("5x");
    EXPECT_EQ(form.game().puzzle().grid.rowOperator(row, position), '*');
    QTest::keyClick(form.grid(), Qt::Key_Delete); // not in Hard
    EXPECT_EQ(form.game().puzzle().grid.rowOperator(row, position), '*');
    QTest::keyClick(form.grid(), Qt::Key_Space);
    EXPECT_EQ(form.game().puzzle().grid.rowOperator(row, position), kBlankOperator);
    type("/");
    EXPECT_EQ(form.game().puzzle().grid.rowOperator(row, position), '/');
}

TEST_F(TargetSumForm, StrayInputDoesNothing) {
    // Keys and clicks before any game.
    type("12+");
    QTest::keyClick(form.grid(), Qt::Key_Delete);
    form.gridMouseDown({40, 40});
    EXPECT_EQ(form.game().phase(), Phase::Idle);
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::HowToPlay);

    start(1);
    const Grid before = form.game().puzzle().grid;
    // Clicks outside the board's open cells keep the selection as it was (none).
    for (QPoint p : {QPoint(-5, -5), QPoint(412, 398), QPoint(350, 40), QPoint(200, 380)})
        form.gridMouseDown(p);
    EXPECT_FALSE(form.game().hasSelection());
    form.keyCursor()->clearFocus();
    type("5+");
    EXPECT_TRUE(form.game().puzzle().grid == before);
    // With the keys on the board, its cursor frames the first open cell: what is typed goes there.
    form.keyCursor()->setFocus();
    type("5");
    EXPECT_EQ(form.game().selection(), openNumber());

    // Return, Space and Escape on the board end nothing and press no button.
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        mmtest::pressKey(&form, key, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.game().phase(), Phase::Running);
    EXPECT_FALSE(form.levelPanel()->isVisible());
    EXPECT_FALSE(form.topTenPanel()->isVisible());
}

TEST_F(TargetSumForm, ALevelChosenAgainStartsAfresh) {
    // During a game, during the solution view, and while the busy picture is up.
    start(1);
    form.pointstimerTimer();
    start(2);
    EXPECT_EQ(points(), "20000");
    ASSERT_TRUE(mmtest::click(&form, "oplosbut"));
    start(3);
    EXPECT_EQ(points(), "25000");
    EXPECT_FALSE(form.solutionCaption()->isVisible());
    EXPECT_FALSE(form.attemptButton()->isVisible());
    EXPECT_FALSE(form.gameOverPicture()->isVisible());
    EXPECT_TRUE(form.solutionButton()->isVisible());
    EXPECT_TRUE(form.calculator()->isVisible());

    // The busy picture rests the game's buttons; a second level chosen meanwhile takes the first one's
    // place, and only its game starts, once.
    form.setWaits(1500, 0);
    form.optionClick(1);
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Busy);
    EXPECT_FALSE(form.solutionButton()->isEnabled());
    EXPECT_FALSE(form.howToPlayButton()->isEnabled());
    EXPECT_FALSE(form.topTenButton()->isEnabled());
    EXPECT_FALSE(form.pointsTimer()->isActive());
    ASSERT_TRUE(mmtest::click(&form, "nuwebut"));
    ASSERT_TRUE(mmtest::click(&form, "option3"));
    EXPECT_EQ(form.game().phase(), Phase::Preparing);
    EXPECT_FALSE(form.levelPanel()->isVisible());
    ASSERT_TRUE(form.pendingStep()->isPending());
    form.pendingStep()->fire();
    EXPECT_FALSE(form.pendingStep()->isPending());
    EXPECT_EQ(form.boardPicture(), GameWindow::BoardPicture::Board);
    EXPECT_EQ(form.game().level(), 3);
    EXPECT_EQ(form.levelCode(), 3);
    EXPECT_EQ(form.game().phase(), Phase::Running);
    EXPECT_EQ(points(), "25000");
    EXPECT_TRUE(form.solutionButton()->isEnabled());
    EXPECT_TRUE(form.topTenButton()->isEnabled());
}

TEST_F(TeikensomForm, TheKeysLineOfTheHowToPlayPageFitsInAfrikaans) {
    ASSERT_EQ(form.boardPicture(), GameWindow::BoardPicture::HowToPlay);
    const QImage page = form.boardImage();
    // The dark writing of the keys line along the foot of the page stays clear of its margins: clipped
    // words would run into them.
    int left = page.width(), right = -1;
    for (int y = 376; y < 392; ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) >= 100) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    ASSERT_GE(right, 0) << "no keys line";
    EXPECT_GT(left, 15);
    EXPECT_LT(right, 397);
}

TEST_F(TeikensomForm, SpeaksAfrikaans) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(QApplication::applicationDisplayName(), "Teikensom");
    EXPECT_EQ(form.topTen().headings().first(), "No.");
    EXPECT_EQ(form.beginButton()->text(), "Nuwe spel");
    start(1);
    ASSERT_TRUE(mmtest::click(&form, "oplosbut"));
    EXPECT_EQ(form.solutionCaption()->text(), "Oplossing vir hierdie raaisel:");
    ASSERT_TRUE(mmtest::click(&form, "backbut2"));
    EXPECT_EQ(form.solutionCaption()->text(), "Jou finale poging: ");
    form.topTen().appendScore("anna", 500, 2, QDateTime::currentDateTime());
    EXPECT_TRUE(QFile::exists(mmtest::sharedDir() + "/teikensoma.dat"));
}

} // namespace
