#include "games/swaptile/GameWindow.h"
#include "common/LedLabel.h"
#include "common/PictureButton.h"
#include "games/swaptile/SwapFrame.h"
#include "games/swaptile/testkit/Boards.h"
#include "gameshell/KeyCursor.h"
#include "testsupport/Controls.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/KeyPlay.h"
#include "testsupport/TestFolders.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

using namespace swaptile;
using namespace swaptile::testkit;

namespace {

const QString kProgramFolder = QStringLiteral(MM_PROGRAMS_DIR "/swaptile");

QPoint centreOf(Cell cell) {
    return QPoint((cell.column - 1) * GameWindow::kTile + GameWindow::kTile / 2,
                  (cell.row - 1) * GameWindow::kTile + GameWindow::kTile / 2);
}

class SwaptileForm : public mmtest::GameFormTest<GameWindow> {
protected:
    SwaptileForm() : GameFormTest("swaptile") {
        form.setProgramFolder(kProgramFolder);
        form.game().setClock([this] { return now; });
    }
    void start(int level) {
        ASSERT_TRUE(mmtest::click(&form, "beginbut"));
        ASSERT_TRUE(mmtest::click(&form, QStringLiteral("option%1").arg(level)));
        ASSERT_TRUE(form.playing());
    }
    void setBoard(const Board& board) {
        form.game().setBoard(board);
        form.showBoard();
    }
    // A left-button drag as a child makes it: press, a few moves on the way, release.
    void drag(QPoint from, QPoint to) {
        QWidget* layer = form.pointerLayer();
        QTest::mousePress(layer, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            form.mousemoveMouseMove(from + (to - from) * step / 4, Qt::LeftButton);
        QTest::mouseRelease(layer, Qt::LeftButton, {}, to);
    }
    void drag(Cell from, Cell to) { drag(centreOf(from), centreOf(to)); }
    void rightClick(Cell cell) {
        form.mousemoveMouseMove(centreOf(cell), Qt::NoButton);
        QTest::mouseClick(form.pointerLayer(), Qt::RightButton, {}, centreOf(cell));
    }
    // Runs the sliding and falling steps to their end; returns how many there were.
    int finishMoves() {
        int ticks = 0;
        while (form.busy() && ticks < 10000) {
            form.movetimerTimer();
            ++ticks;
        }
        EXPECT_FALSE(form.busy());
        return ticks;
    }
    bool tilesShowTheBoard() const {
        for (int row = 1; row <= kSize; ++row)
            for (int column = 1; column <= kSize; ++column) {
                const Cell cell{row, column};
                const QLabel* t = form.tile(cell);
                if (form.tileLetter(cell) != form.game().board().at(cell) ||
                    t->geometry() != QRect(form.tileRect(cell).topLeft() - form.letterBoard()->pos(),
                                           QSize(GameWindow::kTile, GameWindow::kTile)))
                    return false;
            }
        return true;
    }
    QString led() const { return form.scoreLed()->text(); }

    qint64 now = 1'000'000;
};

TEST_F(SwaptileForm, OpensOnHowToPlayInAfrikaans) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(QApplication::applicationDisplayName(), "Swaptile");
    EXPECT_TRUE(form.howToPlay()->isVisible());
    EXPECT_FALSE(form.howToPlayOk()->isVisible());
    EXPECT_FALSE(form.howToPlayButton()->isEnabled());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.topTenButton()->isEnabled());
    EXPECT_FALSE(form.hintButton()->isVisible());
    EXPECT_FALSE(form.timePanel()->isVisible());
    EXPECT_TRUE(form.howToPlay()->accessibleName().startsWith("Vind woorde"));
    const std::pair<const char*, const char*> hints[] = {
        {"beginbut", "Begin 'n nuwe spel"},
        {"hoebut", "Hoe om Swaptile te speel"},
        {"wenkbut", "Wys waar 'n woord begin (dit kos sy punte)"},
        {"puntebut", "Tabel met toptien punte"},
        {"exitbut", "Eindig die speletjie - totsiens!"},
    };
    for (auto [name, hint] : hints)
        EXPECT_EQ(mmtest::findControl(&form, name)->toolTip(), hint) << name;
    for (const char* name : {"letblockpanel",
                             "mousemove",
                             "swopframe",
                             "blinker",
                             "msg1",
                             "bonusImg",
                             "bonusblok",
                             "gameover",
                             "nuwespel",
                             "timepanel",
                             "punteLed",
                             "timeleft",
                             "hoepanel",
                             "okbut",
                             "Difpanel",
                             "vlakpanel",
                             "vlak1",
                             "vlak3",
                             "numletters",
                             "logo_link",
                             "toptenpanel",
                             "p10_1",
                             "p100_5",
                             "B1_1",
                             "B5_10",
                             "B10_10",
                             "pointsAnimateTimer",
                             "hinttimer",
                             "hidemsgtimer",
                             "scoreanimatetimer",
                             "timeouttimer",
                             "showtoptentimer",
                             "bonusAnimateTimer"})
        EXPECT_NE(form.findChild<QObject*>(name), nullptr) << name;
    EXPECT_EQ(form.size(), QSize(800, 600));
}

TEST_F(SwaptileForm, StartsEveryLevelWithItsLetters) {
    for (auto [level, letters] : {std::pair{1, 15}, {2, 20}, {3, 26}}) {
        SCOPED_TRACE(level);
        start(level);
        EXPECT_FALSE(form.howToPlay()->isVisible());
        EXPECT_FALSE(form.logo()->isVisible());
        EXPECT_FALSE(form.boardCovered());
        EXPECT_FALSE(form.newGamePicture()->isVisible());
        EXPECT_TRUE(form.timePanel()->isVisible());
        EXPECT_TRUE(form.hintButton()->isVisible());
        EXPECT_TRUE(form.howToPlayButton()->isEnabled());
        EXPECT_EQ(form.letterCount()->text(), QStringLiteral("%1 letters").arg(letters));
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(mmtest::findControl(&form, QStringLiteral("vlak%1").arg(i))->isVisible(), i == level);
        EXPECT_EQ(led(), "0000");
        EXPECT_EQ(form.timeBar()->width(), kTimeBarWidth);
        EXPECT_TRUE(form.timeoutTimer()->isActive());
        EXPECT_FALSE(form.game().board().hasTriple());
        EXPECT_TRUE(tilesShowTheBoard());
        for (int cell = 0; cell < kCells; ++cell)
            ASSERT_TRUE(form.tile({cell / 10 + 1, cell % 10 + 1})->isVisible());
        EXPECT_EQ(form.game().bag().letterCount(), letters);
    }
}

// Without word lists no game starts and the player is told; without letter pictures the tiles hide.
TEST_F(SwaptileForm, MissingFilesAreReportedOrHidden) {
    form.setProgramFolder(mmtest::scratchDir());
    ASSERT_TRUE(mmtest::click(&form, "beginbut"));
    ASSERT_TRUE(mmtest::click(&form, "option1"));
    EXPECT_FALSE(form.playing());
    ASSERT_EQ(records.warnings.size(), 1);
    EXPECT_TRUE(records.warnings[0].contains("10wlys*.txt"));
    EXPECT_TRUE(records.warnings[0].startsWith("Die woordelyste"));
    EXPECT_TRUE(form.howToPlay()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_FALSE(form.pointerLayer()->isVisible());

    // The lists are there now, the pictures are not: the game goes on with hidden tiles.
    for (const QString& list : QDir(kProgramFolder).entryList({"10wlys*.txt"}))
        ASSERT_TRUE(QFile::copy(kProgramFolder + "/" + list, mmtest::scratchDir() + "/" + list));
    start(2);
    EXPECT_EQ(records.warnings.size(), 1);
    for (int cell = 0; cell < kCells; ++cell) {
        const Cell c{cell / 10 + 1, cell % 10 + 1};
        ASSERT_FALSE(form.tile(c)->isVisible());
        ASSERT_EQ(form.tileLetter(c), form.game().board().at(c));
    }
}

// A word dragged over either way is claimed: its points rise from its middle tile, the tiles above fall
// into its place and the score counts up to it.
TEST_F(SwaptileForm, DraggingOverAWordClaimsIt) {
    start(3);
    Board b = latinWith({3, 7}, Orientation::Vertical, "HOND");
    setBoard(b);
    drag(Cell{6, 7}, Cell{3, 7});
    EXPECT_EQ(form.game().score(), 40);
    EXPECT_TRUE(form.busy());
    EXPECT_TRUE(form.moveTimer()->isActive());
    EXPECT_FALSE(form.swapFrame()->isVisible());

    // The point pictures of 40, one after the other at the middle tile (4, 7), 4 pixels higher each.
    ASSERT_TRUE(form.pointsAnimateTimer()->isActive());
    const QPoint middle = form.tileRect({4, 7}).center();
    for (int frame = 1; frame <= 5; ++frame) {
        form.pointsAnimateTimerTimer();
        for (int f = 1; f <= 5; ++f)
            EXPECT_EQ(form.pointPicture(40, f)->isVisible(), f == frame) << frame;
        const QLabel* p = form.pointPicture(40, frame);
        EXPECT_EQ(p->x(), middle.x() - p->width() / 2);
        EXPECT_EQ(p->y(), middle.y() - p->height() / 2 - 4 * frame);
    }
    form.pointsAnimateTimerTimer();
    EXPECT_FALSE(form.pointPicture(40, 5)->isVisible());
    EXPECT_FALSE(form.pointsAnimateTimer()->isActive());

    // The falling column: the tiles above are on their way down, new letters come in from the top.
    form.movetimerTimer();
    EXPECT_EQ(form.tile({6, 7})->y(), 5 * GameWindow::kTile - 4 * GameWindow::kTile + 12);
    // Drags while tiles fall do nothing.
    const Board falling = form.game().board();
    drag(Cell{9, 1}, Cell{9, 3});
    drag(Cell{9, 1}, Cell{9, 2});
    EXPECT_FALSE(form.notAWord()->isVisible());
    EXPECT_EQ(form.game().board(), falling);
    EXPECT_EQ(form.game().score(), 40);
    EXPECT_GT(finishMoves(), 15);
    EXPECT_TRUE(tilesShowTheBoard());

    for (int i = 0; i < 40; ++i)
        form.scoreanimatetimerTimer();
    EXPECT_EQ(led(), "0040");
    form.scoreanimatetimerTimer();
    EXPECT_FALSE(form.scoreAnimateTimer()->isActive());
}

// Text that is not a word shows the not-a-word picture for 2 s; a drag that leaves the board, goes
// diagonally or stays on one tile does nothing.
TEST_F(SwaptileForm, OtherDragsChangeNothing) {
    start(1);
    Board b = latinWith({2, 2}, Orientation::Horizontal, "KAT");
    setBoard(b);
    drag(Cell{5, 2}, Cell{5, 5});
    EXPECT_TRUE(form.notAWord()->isVisible());
    EXPECT_TRUE(form.hideMsgTimer()->isActive());
    form.hidemsgtimerTimer();
    EXPECT_FALSE(form.notAWord()->isVisible());

    drag(Cell{2, 2}, Cell{4, 4});             // diagonal
    drag(centreOf({2, 2}), QPoint(700, 100)); // off the board
    QWidget* layer = form.pointerLayer();     // off the board and back again
    QTest::mousePress(layer, Qt::LeftButton, {}, centreOf({2, 2}));
    form.mousemoveMouseMove(QPoint(100, -30), Qt::LeftButton);
    form.mousemoveMouseMove(centreOf({2, 4}), Qt::LeftButton);
    QTest::mouseRelease(layer, Qt::LeftButton, {}, centreOf({2, 4}));
    drag(Cell{3, 3}, Cell{3, 3}); // one tile
    EXPECT_FALSE(form.busy());
    EXPECT_FALSE(form.notAWord()->isVisible());
    EXPECT_FALSE(form.swapFrame()->isVisible());
    EXPECT_EQ(form.game().board(), b);
    EXPECT_EQ(form.game().score(), 0);
}

// Neighbours are exchanged by a two-tile drag or two right clicks: the tiles slide, and slide back
// when they make no word and no line of three.
TEST_F(SwaptileForm, ExchangesSlideAndStayOrGoBack) {
    start(3);
    const Board b = latinBoard();
    setBoard(b);
    drag(Cell{8, 8}, Cell{8, 9});
    ASSERT_TRUE(form.busy());
    form.movetimerTimer();
    // The tile now in (8, 9) comes from (8, 8), 10 pixels on its way.
    EXPECT_EQ(form.tile({8, 9})->x(), 7 * GameWindow::kTile + 10);
    EXPECT_EQ(form.tileLetter({8, 9}), b.at({8, 8}));
    finishMoves();
    EXPECT_EQ(form.game().board(), b);
    EXPECT_TRUE(tilesShowTheBoard());

    // Right click a tile: it is chosen (red); over a neighbour both show red; a right click there swaps.
    Board triple = b;
    put(triple, {5, 1}, Orientation::Horizontal, "XX");
    triple.set({6, 3}, 'X');
    setBoard(triple);
    rightClick({6, 3});
    EXPECT_EQ(form.swapCell(), (Cell{6, 3}));
    EXPECT_EQ(form.swapFrame()->colour(), QColor(Qt::red));
    form.mousemoveMouseMove(centreOf({5, 3}), Qt::NoButton);
    EXPECT_EQ(form.swapFrame()->colour(), QColor(Qt::red));
    EXPECT_EQ(form.swapFrame()->geometry(),
              QRect(2 * GameWindow::kTile, 4 * GameWindow::kTile, GameWindow::kTile, 2 * GameWindow::kTile));
    rightClick({5, 3});
    EXPECT_TRUE(form.busy());
    finishMoves();
    EXPECT_EQ(form.swapCell(), Cell{});
    EXPECT_NE(form.game().board(), triple);
    EXPECT_FALSE(form.game().board().hasTriple());
    EXPECT_TRUE(tilesShowTheBoard());

    // The exchange differs from the pointer's outline by its shape too, not by its colour alone.
    const auto outline = [this](const QColor& colour) {
        form.swapFrame()->showAround(QRect(0, 0, 2 * GameWindow::kTile, GameWindow::kTile), colour);
        QImage painted(form.swapFrame()->size(), QImage::Format_ARGB32);
        painted.fill(Qt::transparent);
        form.swapFrame()->render(&painted, {}, {}, QWidget::DrawChildren);
        return painted.convertToFormat(QImage::Format_Alpha8);
    };
    EXPECT_NE(outline(kExchange), outline(Qt::black));

    // Moving two tiles away forgets the chosen tile.
    rightClick({2, 2});
    form.mousemoveMouseMove(centreOf({2, 5}), Qt::NoButton);
    EXPECT_EQ(form.swapFrame()->colour(), QColor(Qt::black));
    EXPECT_EQ(form.swapCell(), Cell{});
}

// The hint marks the first letter of the longest word, blinking, and costs its points; a drag ends it.
// With no move left the board is renewed with three more minutes.
TEST_F(SwaptileForm, HintsAndTheRenewedBoard) {
    start(3);
    Board b = latinBoard();
    put(b, {2, 2}, Orientation::Horizontal, "KAT");
    put(b, {5, 9}, Orientation::Vertical, "APPEL");
    setBoard(b);
    ASSERT_TRUE(mmtest::click(&form, "wenkbut"));
    EXPECT_FALSE(form.hintButton()->isVisible());
    EXPECT_TRUE(form.hintTimer()->isActive());
    EXPECT_TRUE(form.hintMarker()->isVisible());
    EXPECT_EQ(form.hintMarker()->geometry(),
              QRect(8 * GameWindow::kTile, 4 * GameWindow::kTile, GameWindow::kTile, GameWindow::kTile));
    EXPECT_EQ(form.game().score(), 0);
    form.hinttimerTimer();
    EXPECT_FALSE(form.hintMarker()->isVisible());
    form.hinttimerTimer();
    EXPECT_TRUE(form.hintMarker()->isVisible());
    drag(Cell{5, 9}, Cell{9, 9});
    EXPECT_FALSE(form.hintTimer()->isActive());
    EXPECT_FALSE(form.hintMarker()->isVisible());
    EXPECT_TRUE(form.hintButton()->isVisible());
    EXPECT_EQ(form.game().score(), 60);
    finishMoves();

    setBoard(latinBoard());
    const int limit = form.game().time().limit;
    ASSERT_TRUE(mmtest::click(&form, "wenkbut"));
    EXPECT_TRUE(form.renewedPicture()->isVisible());
    EXPECT_TRUE(form.boardCovered());
    EXPECT_FALSE(form.playing());
    EXPECT_FALSE(form.timeoutTimer()->isActive());
    EXPECT_FALSE(form.beginButton()->isEnabled());
    EXPECT_FALSE(form.topTenButton()->isEnabled());
    EXPECT_TRUE(form.renewTimer()->isActive());
    EXPECT_NE(form.game().board(), latinBoard());
    EXPECT_TRUE(tilesShowTheBoard());
    form.renewtimerTimer();
    EXPECT_TRUE(form.playing());
    EXPECT_FALSE(form.renewedPicture()->isVisible());
    EXPECT_FALSE(form.boardCovered());
    EXPECT_TRUE(form.timeoutTimer()->isActive());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.hintButton()->isVisible());
    EXPECT_EQ(form.game().time().limit, limit + kRenewalSeconds);
    EXPECT_EQ(form.game().score(), 60);
}

// Three quick words: the bonus picture blinks, 210 ms apart, the last time for 600 ms.
TEST_F(SwaptileForm, TheBonusBlinks) {
    start(3);
    Board b = latinWith({2, 2}, Orientation::Horizontal, "KAT");
    for (int i = 0; i < 3; ++i) {
        setBoard(b);
        drag(Cell{2, 2}, Cell{2, 4});
        finishMoves();
        now += 1000;
    }
    EXPECT_EQ(form.game().score(), 30 + 50);
    ASSERT_TRUE(form.bonusAnimateTimer()->isActive());
    EXPECT_EQ(form.bonusAnimateTimer()->interval(), 210);
    for (int count = 1; count <= 13; ++count) {
        form.bonusAnimateTimerTimer();
        EXPECT_EQ(form.bonusPicture()->isVisible(), count % 2 == 1) << count;
    }
    EXPECT_EQ(form.bonusAnimateTimer()->interval(), 600);
    form.bonusAnimateTimerTimer();
    EXPECT_FALSE(form.bonusPicture()->isVisible());
    EXPECT_FALSE(form.bonusAnimateTimer()->isActive());
}

// Time in the how-to-play and top-ten panels does not count; both cover the board and keep the buttons
// out of reach until they close.
TEST_F(SwaptileForm, PausesStopTheClock) {
    start(2);
    now += 30'000;
    form.timeouttimerTimer();
    EXPECT_EQ(form.game().time().elapsed, 30);
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    EXPECT_TRUE(form.howToPlay()->isVisible());
    EXPECT_TRUE(form.howToPlayOk()->isVisible());
    EXPECT_FALSE(form.hintButton()->isVisible());
    EXPECT_FALSE(form.beginButton()->isEnabled());
    now += 120'000;
    mmtest::pressKey(&form, Qt::Key_Return);
    EXPECT_FALSE(form.howToPlay()->isVisible());
    EXPECT_TRUE(form.hintButton()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.howToPlayButton()->isEnabled());
    EXPECT_EQ(form.game().time().elapsed, 30);
    // P pauses the same way and goes on again; so does F1.
    for (const int key : {Qt::Key_P, Qt::Key_F1}) {
        mmtest::pressKey(&form, key, 0);
        EXPECT_TRUE(form.howToPlay()->isVisible());
        now += 60'000;
        mmtest::pressKey(&form, key, 0);
        EXPECT_FALSE(form.howToPlay()->isVisible());
        EXPECT_EQ(form.focusWidget(), form.keyCursor());
        EXPECT_EQ(form.game().time().elapsed, 30);
    }

    ASSERT_TRUE(mmtest::click(&form, "puntebut"));
    EXPECT_TRUE(form.topTenPanel()->isVisible());
    EXPECT_FALSE(form.namePanel()->isVisible());
    EXPECT_TRUE(form.boardCovered());
    EXPECT_FALSE(form.hintButton()->isVisible());
    EXPECT_TRUE(mmtest::uncovered(form.scoreLed()));
    now += 300'000;
    ASSERT_TRUE(mmtest::click(&form, "okbut2"));
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_FALSE(form.boardCovered());
    EXPECT_TRUE(form.hintButton()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.howToPlayButton()->isEnabled());
    EXPECT_EQ(form.game().time().elapsed, 30);
}

// Before any game the top-ten table opens over the covered board and gives the how-to-play picture back.
TEST_F(SwaptileForm, TopTenBeforeAnyGame) {
    ASSERT_TRUE(mmtest::click(&form, "puntebut"));
    EXPECT_FALSE(form.howToPlay()->isVisible());
    EXPECT_TRUE(form.boardCovered());
    mmtest::pressKey(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(form.howToPlay()->isVisible());
    EXPECT_FALSE(form.pointerLayer()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_FALSE(form.howToPlayButton()->isEnabled());
}

// At the time limit the game is over; a score for the table opens it with name entry 2 s later, and the
// name (not empty) is stored once in capitals with the level.
TEST_F(SwaptileForm, TimeUpAndTheTopTenEntry) {
    start(2);
    Board b = latinWith({2, 2}, Orientation::Horizontal, "KAT");
    setBoard(b);
    drag(Cell{2, 2}, Cell{2, 4});
    now += 890'000;
    form.timeouttimerTimer();
    EXPECT_TRUE(form.playing());
    EXPECT_EQ(form.timeBar()->width(), 1); // 10 s of 900
    now += 10'000;
    form.timeouttimerTimer();
    EXPECT_FALSE(form.playing());
    EXPECT_FALSE(form.busy()); // the falling tiles were put in place
    EXPECT_TRUE(tilesShowTheBoard());
    EXPECT_FALSE(form.timeoutTimer()->isActive());
    EXPECT_FALSE(form.timeBar()->isVisible());
    EXPECT_TRUE(form.gameOverPicture()->isVisible());
    EXPECT_FALSE(form.hintButton()->isVisible());
    EXPECT_TRUE(form.showTopTenTimer()->isActive());
    EXPECT_FALSE(form.beginButton()->isEnabled());
    drag(Cell{2, 2}, Cell{2, 4});
    EXPECT_EQ(form.game().score(), 10);

    form.showtoptentimerTimer();
    EXPECT_TRUE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(form.namePanel()->isVisible());
    EXPECT_EQ(form.focusWidget(), form.nameEdit());
    EXPECT_TRUE(form.boardCovered());
    EXPECT_TRUE(mmtest::uncovered(form.scoreLed()));
    mmtest::pressKey(&form, Qt::Key_Return); // an empty name is not taken
    EXPECT_TRUE(form.namePanel()->isVisible());
    mmtest::pressKey(&form, Qt::Key_Escape); // nor does Escape lose it
    EXPECT_TRUE(form.namePanel()->isVisible());
    QTest::keyClicks(form.nameEdit(), "anna");
    EXPECT_EQ(form.nameEdit()->text(), "ANNA");
    mmtest::pressKey(&form, Qt::Key_Return);
    EXPECT_FALSE(form.namePanel()->isVisible());
    EXPECT_EQ(form.nameGrid()->item(0, 1)->text(), "ANNA");
    EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), "Matig");
    EXPECT_EQ(form.nameGrid()->item(0, 3)->text(), "10");
    ASSERT_TRUE(mmtest::click(&form, "okbut2"));
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_FALSE(form.boardCovered());
    EXPECT_TRUE(form.gameOverPicture()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    EXPECT_TRUE(form.topTenButton()->isEnabled());
    EXPECT_FALSE(form.hintButton()->isVisible());
    EXPECT_EQ(QFileInfo(mmtest::scratchDir() + "/swaptilea.dat").size(), 40);

    // A game that ends without points shows no table.
    start(1);
    now += 900'000;
    form.timeouttimerTimer();
    EXPECT_TRUE(form.gameOverPicture()->isVisible());
    EXPECT_FALSE(form.showTopTenTimer()->isActive());
    EXPECT_TRUE(form.beginButton()->isEnabled());
}

// Every level plays from its start to a top-ten entry that names the level.
TEST_F(SwaptileForm, EveryLevelEndsInTheTable) {
    Board b = latinWith({3, 7}, Orientation::Vertical, "HOND");
    for (auto [level, name, levelName] :
         {std::tuple{1, "ANNA", "Maklik"}, {2, "BEN", "Matig"}, {3, "CARO", "Moeilik"}}) {
        SCOPED_TRACE(level);
        start(level);
        for (int word = 0; word < level; ++word) { // 40, 80 and 120 points
            setBoard(b);
            drag(Cell{3, 7}, Cell{6, 7});
            finishMoves();
            now += 5000;
        }
        now += 900'000;
        form.timeouttimerTimer();
        ASSERT_TRUE(form.showTopTenTimer()->isActive());
        form.showtoptentimerTimer();
        ASSERT_TRUE(form.namePending());
        QTest::keyClicks(form.nameEdit(), QString::fromLatin1(name).toLower());
        mmtest::pressKey(&form, Qt::Key_Return);
        EXPECT_EQ(form.nameGrid()->item(0, 1)->text(), name);
        EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), levelName);
        EXPECT_EQ(form.nameGrid()->item(0, 3)->text(), QString::number(40 * level));
        EXPECT_FALSE(form.nameGrid()->item(level - 1, 1)->text().isEmpty()); // one entry per game so far
        ASSERT_TRUE(mmtest::click(&form, "okbut2"));
    }
}

// A child without a mouse: the level by Tab and Space, a word claimed by choosing its first and last
// letter with the keyboard cursor, an exchange by Shift and an arrow, and the name typed into the table.
TEST_F(SwaptileForm, PlayedByKeysAloneIntoTheTopTen) {
    mmtest::chooseLevelByKeys(form, 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(form.playing());
    mm::KeyCursor* cursor = form.keyCursor();
    ASSERT_EQ(form.focusWidget(), cursor);
    const auto spoken = [cursor] {
        return QAccessible::queryAccessibleInterface(cursor)->text(QAccessible::Name);
    };
    const auto at = [](Cell c) { return QPoint(c.column - 1, c.row - 1); };

    Board b = latinWith({3, 7}, Orientation::Vertical, "HOND");
    put(b, {9, 1}, Orientation::Horizontal, "XX");
    b.set({10, 3}, 'X');
    setBoard(b);
    ASSERT_TRUE(mmtest::moveCursorTo(cursor, at({3, 7})));
    EXPECT_TRUE(spoken().endsWith(": H")) << spoken().toStdString();
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    ASSERT_TRUE(mmtest::moveCursorTo(cursor, at({6, 7})));
    EXPECT_EQ(form.swapFrame()->geometry(),
              QRect(6 * GameWindow::kTile, 2 * GameWindow::kTile, GameWindow::kTile, 4 * GameWindow::kTile));
    mmtest::pressKey(&form, Qt::Key_Space, 0);
    EXPECT_TRUE(form.busy());
    finishMoves();
    EXPECT_EQ(form.game().score(), 40);
    // The letters fell: the cursor tells the one now under it.
    EXPECT_EQ(spoken(), form.cellDescription({6, 7}));
    EXPECT_TRUE(spoken().endsWith(QChar::fromLatin1(form.game().board().at({6, 7}))));

    // Shift and Up exchange the X with the tile above it: three in a row go.
    ASSERT_TRUE(mmtest::moveCursorTo(cursor, at({10, 3})));
    QTest::keyClick(form.focusWidget(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(cursor->cell(), at({10, 3}));
    finishMoves();
    EXPECT_FALSE(form.game().board().hasTriple());
    EXPECT_NE(form.game().board().at({9, 1}), 'X');

    now += 900'000;
    form.timeouttimerTimer();
    form.showtoptentimerTimer();
    mmtest::enterNameByKeys(form, "lindiwe", 40);
    EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), "Maklik");
}

// A level chosen while tiles move or the board is renewed starts the new game at once.
TEST_F(SwaptileForm, ALevelChosenMidGameStartsAtOnce) {
    start(3);
    Board b = latinWith({3, 7}, Orientation::Vertical, "HOND");
    setBoard(b);
    drag(Cell{3, 7}, Cell{6, 7});
    ASSERT_TRUE(form.busy());
    form.movetimerTimer();
    start(1);
    EXPECT_FALSE(form.busy());
    EXPECT_FALSE(form.moveTimer()->isActive());
    EXPECT_EQ(form.game().level(), 1);
    EXPECT_EQ(form.game().score(), 0);
    EXPECT_EQ(led(), "0000");
    EXPECT_TRUE(tilesShowTheBoard());

    setBoard(latinBoard());
    ASSERT_TRUE(mmtest::click(&form, "wenkbut"));
    ASSERT_TRUE(form.renewTimer()->isActive());
    form.optionClick(1); // (the begin button waits for the renewal)
    EXPECT_FALSE(form.renewTimer()->isActive());
    EXPECT_FALSE(form.renewedPicture()->isVisible());
    EXPECT_TRUE(form.playing());
    EXPECT_EQ(form.game().time().limit, kStartSeconds);
}

// Return, Space and Escape on every screen never end or hide the game.
TEST_F(SwaptileForm, KeysNeverEndTheGame) {
    const auto keys = [this] {
        for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
            mmtest::pressKey(&form, key);
            ASSERT_TRUE(form.isVisible()) << key;
        }
    };
    keys();
    start(1);
    keys();
    EXPECT_TRUE(form.playing());
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    keys();
    EXPECT_FALSE(form.howToPlay()->isVisible());
    ASSERT_TRUE(mmtest::click(&form, "puntebut"));
    keys();
    ASSERT_TRUE(mmtest::click(&form, "beginbut"));
    keys();
    EXPECT_TRUE(form.playing());
    EXPECT_TRUE(form.isVisible());
}

} // namespace
