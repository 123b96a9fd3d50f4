/*
 * Drives the tilematch window through its widgets as a player would: the fixture clicks named
 * buttons to start a level, drags with a press, a few tracker moves and a release, and solves by
 * moving each cell's tile home. The tests check which panels show and which buttons are enabled in
 * each phase, the board and tile pictures, the highlight and cursor placement, the score clock,
 * the solution view, the how-to-play page, the top-ten table and its file, and play by keys alone
 * through the key cursor. Each test gets a fresh fixture, as gtest builds one per test.
 */
#include "games/tilematch/GameWindow.h"
#include "common/PictureButton.h"
#include "gameshell/HoverLooks.h"
#include "gameshell/KeyCursor.h"
#include "testsupport/Contrast.h"
#include "testsupport/Controls.h"
#include "testsupport/GameFormTest.h"
#include "testsupport/KeyPlay.h"
#include "testsupport/TestFolders.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tilematch;

namespace {

// The pixel halfway across and down a cell's tile; pressing or dropping there always lands inside
// that cell.
QPoint centreOf(int cell) {
    return cellOrigin(cell) + QPoint(kTileSize.width() / 2, kTileSize.height() / 2);
}

class TilematchForm : public mmtest::GameFormTest<GameWindow> {
protected:
    TilematchForm() : GameFormTest("tilematch") {}
    // A failed ASSERT here returns only from start, so the calling test keeps running after it.
    void start(int level) {
        ASSERT_TRUE(mmtest::click(&form, "beginbut"));
        ASSERT_TRUE(mmtest::click(&form, QStringLiteral("option%1").arg(level)));
        ASSERT_TRUE(form.game().playing());
    }
    // Drags with the mouse as a child does: press, a few moves on the way, release.
    void drag(QPoint from, QPoint to) {
        QWidget* tracker = form.mouseTracker();
        QTest::mousePress(tracker, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            form.mousetrackerMouseMove(from + (to - from) * step / 4);
        QTest::mouseRelease(tracker, Qt::LeftButton, {}, to);
    }
    void moveTile(int from, int to) { drag(centreOf(from), centreOf(to)); }
    // Every tile dragged to its own cell.
    void solve() {
        // Cells are filled in order: the one cell holding this cell's tile is dragged onto it and
        // the two swap, so cells already filled stay home. The loop ends early once the game stops
        // playing, which the last swap does by solving it.
        for (int cell = 1; cell <= kTiles && form.game().playing(); ++cell)
            for (int from = 1; from <= kTiles; ++from)
                if (form.game().tileIn(from) == cell && from != cell) {
                    moveTile(from, cell);
                    break;
                }
    }
    // Whether the board shows each cell's tile.
    bool boardShowsTheTiles() const {
        // Each cell's square of the board picture must equal the picture of the tile now in that
        // cell; the tile picture is converted to RGB32 first so that both sides compare in one
        // format.
        for (int cell = 1; cell <= kTiles; ++cell)
            if (form.boardPicture().copy(QRect(cellOrigin(cell), kTileSize)) !=
                form.tilePicture(form.game().tileIn(cell)).convertToFormat(QImage::Format_RGB32))
                return false;
        return true;
    }
    // The text of the score label, which can differ from game().score(), as after a time-out.
    QString score() const { return form.scoreText()->text(); }
};

TEST_F(TilematchForm, StartsEveryLevelWithItsScoreAndAfrikaansHints) {
    mmtest::expectFrameTexts(form);
    EXPECT_EQ(QApplication::applicationDisplayName(), "Tilematch");
    EXPECT_TRUE(form.instructions()->isVisible());
    EXPECT_FALSE(form.tilePanel()->isVisible());
    EXPECT_FALSE(form.solutionButton()->isEnabled());
    EXPECT_NE(form.findChild<QWidget*>("bground"), nullptr);
    // Tooltips in Afrikaans, looked up by each control's object name.
    const std::pair<const char*, const char*> hints[] = {
        {"beginbut", "Begin 'n nuwe spel"},      {"hoebut", "Hoe om Tilematch te speel"},
        {"oplosbut", "Vertoon die oplossing"},   {"closebut", "Eindig die speletjie - totsiens!"},
        {"puntebut", "Tabel met toptien punte"},
    };
    for (auto [name, hint] : hints)
        EXPECT_EQ(mmtest::findControl(&form, name)->toolTip(), hint) << name;

    // Each level is started over the one before without ending it, so Begin must also work during
    // play; the start score comes from the level.
    for (auto [level, startScore] : {std::pair{1, "6000"}, {2, "12000"}, {3, "15000"}}) {
        SCOPED_TRACE(level);
        start(level);
        EXPECT_EQ(form.levelCode(), level);
        EXPECT_EQ(score(), startScore);
        EXPECT_TRUE(form.scoreText()->isVisible());
        EXPECT_FALSE(form.instructions()->isVisible());
        EXPECT_TRUE(form.tilePanel()->isVisible());
        EXPECT_TRUE(form.mouseTracker()->isVisible());
        EXPECT_FALSE(form.gameOverShown());
        EXPECT_TRUE(form.solutionButton()->isEnabled());
        EXPECT_TRUE(form.pointsTimer()->isActive());
        // The shuffle leaves no tile in its own cell.
        EXPECT_EQ(form.game().tilesHome(), 0);
        EXPECT_TRUE(boardShowsTheTiles());
        EXPECT_EQ(form.focusWidget(), form.keyCursor());
    }
}

TEST_F(TilematchForm, EveryTileShowsItsFourNumbersInTheirPlaces) {
    start(1);
    const TileSet& tiles = form.game().tiles();
    // Corners of four 59 by 59 squares in the order top, left, right and bottom, matching the
    // sides that value picks by index 0 to 3.
    const QPoint places[4] = {{63, 3}, {3, 63}, {122, 63}, {63, 122}};
    const auto value = [&](int t, int side) {
        const Tile& e = tiles[size_t(t - 1)];
        return std::array<int, 4>{e.top, e.left, e.right, e.bottom}[size_t(side)];
    };
    // The same number on the same side looks the same on every tile; another number does not.
    for (int side = 0; side < 4; ++side)
        for (int a = 1; a <= kTiles; ++a)
            for (int b = a + 1; b <= kTiles; ++b) {
                const QRect place(places[side], QSize(59, 59));
                const bool same = form.tilePicture(a).copy(place) == form.tilePicture(b).copy(place);
                // For every side and every pair of tiles, equal pixels in that square must mean
                // equal numbers on that edge, and different pixels different numbers.
                EXPECT_EQ(same, value(a, side) == value(b, side)) << side << " " << a << " " << b;
            }
}

TEST_F(TilematchForm, DraggedTilesSwapAndDropsOffTheBoardGoBack) {
    start(2);
    const Board before = form.game().board();
    // Lifted: a checkerboard in its cell, white first, and the tile under the pointer.
    QTest::mousePress(form.mouseTracker(), Qt::LeftButton, {}, centreOf(1) + QPoint(10, 5));
    ASSERT_TRUE(form.game().dragging());
    const QImage& board = form.boardPicture();
    // The lifted tile's cell shows alternating squares: white at (0, 0) and (10, 10), grey at the
    // two off-diagonal points.
    EXPECT_EQ(board.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(board.pixel(10, 0), qRgb(0xc0, 0xc0, 0xc0));
    EXPECT_EQ(board.pixel(0, 10), qRgb(0xc0, 0xc0, 0xc0));
    EXPECT_EQ(board.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(form.cursor()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              form.tilePicture(before[0]).convertToFormat(QImage::Format_RGB32));
    form.mousetrackerMouseMove({300, 200});
    // The cursor keeps the grab point: (102, 97) is half a tile plus the (10, 5) offset of the
    // press.
    EXPECT_EQ(form.cursor()->pos(), form.tilePanel()->pos() + QPoint(300, 200) - QPoint(102, 97));
    // Released one pixel left of the board: the tile goes back, nothing changes, and cell 1 stays
    // highlighted.
    QTest::mouseRelease(form.mouseTracker(), Qt::LeftButton, {}, {-1, 200});
    EXPECT_EQ(form.game().board(), before);
    EXPECT_TRUE(boardShowsTheTiles());
    EXPECT_EQ(form.highlightedCell(), 1);

    struct Drop {
        QPoint at;
        int cell; // where the tile of cell 5 goes; 5 when it goes back
    };
    // Just past the right and bottom edges, off the top-left corner, or on its own cell the tile
    // of cell 5 goes back; (553, 550) is the board's last pixel and lands in cell 9, (1, 1) in
    // cell 1, and (185, 184) is cell 5's own first pixel. Each drop starts from the board the one
    // before left.
    const Drop drops[] = {{{554, 100}, 5}, {{100, 551}, 5}, {{-1, -1}, 5},  {centreOf(5), 5},
                          {{553, 550}, 9}, {{1, 1}, 1},     {{185, 184}, 5}};
    for (const Drop& d : drops) {
        // Packs the drop point into one traced number, for example (553, 550) as 553550.
        SCOPED_TRACE(d.at.x() * 1000 + d.at.y());
        const Board was = form.game().board();
        drag(centreOf(5), d.at);
        Board want = was;
        // Cell 5 is index 4; a drop back on cell 5 swaps that index with itself and leaves want
        // unchanged.
        std::swap(want[4], want[size_t(d.cell - 1)]);
        EXPECT_EQ(form.game().board(), want);
        EXPECT_TRUE(boardShowsTheTiles());
        EXPECT_FALSE(form.game().dragging());
        EXPECT_EQ(form.highlightedCell(), d.cell);
    }
}

TEST_F(TilematchForm, TheHighlightFollowsThePointerAndStandsOut) {
    start(1);
    for (int cell : {5, 1, 9}) {
        QTest::mouseMove(form.mouseTracker(), centreOf(cell));
        // The tracker's move handler is also called directly, as in drag.
        form.mousetrackerMouseMove(centreOf(cell));
        EXPECT_EQ(form.highlightedCell(), cell);
        EXPECT_TRUE(form.cursor()->isVisible());
        // The cursor frame starts kHoverMargin above and to the left of the cell's origin, so its
        // ring surrounds the cell.
        EXPECT_EQ(form.cursor()->pos(),
                  form.tilePanel()->pos() + cellOrigin(cell) - QPoint(mm::kHoverMargin, mm::kHoverMargin));
    }
    // Across the left edge of cell 9's frame on the screen, the rings differ clearly from the board.
    const QImage shown = form.grab().toImage();
    // A point 90 pixels down the left edge of cell 9, in window coordinates.
    const QPoint edge = form.tilePanel()->pos() + cellOrigin(9) + QPoint(0, 90);
    // Starts at 1, the lowest contrast, and keeps the best found across the kHoverMargin pixels
    // left of the edge; it must reach 3.
    double best = 1;
    for (int x = edge.x() - mm::kHoverMargin; x < edge.x(); ++x)
        best = std::max(best, mmtest::contrast(shown.pixel(x, edge.y()),
                                               form.boardPicture().pixel(x - form.tilePanel()->x(), 90)));
    EXPECT_GE(best, 3);
    // The pointer leaving the tracker clears the highlight and hides the cursor.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.mouseTracker(), &leave);
    EXPECT_EQ(form.highlightedCell(), 0);
    EXPECT_FALSE(form.cursor()->isVisible());
}

TEST_F(TilematchForm, EveryLevelSolvedIsScoredAndStored) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        start(level);
        // One tick first, so the recorded score is below the level's start score.
        form.pointstimerTimer();
        const int remaining = form.game().score();
        solve();
        ASSERT_EQ(form.game().phase(), Phase::Solved);
        EXPECT_FALSE(form.pointsTimer()->isActive());
        EXPECT_FALSE(form.mouseTracker()->isVisible());
        EXPECT_FALSE(form.cursor()->isVisible());
        EXPECT_TRUE(boardShowsTheTiles());
        EXPECT_TRUE(form.gelukPanel()->isVisible());
        EXPECT_TRUE(form.gelukTimer()->isActive());
        EXPECT_EQ(form.gelukTimer()->interval(), 5000);
        ASSERT_TRUE(form.namePanel()->isVisible());
        // The score stays in view beside the name panel.
        EXPECT_TRUE(mmtest::uncovered(form.scoreText()));
        for (const char* name : {"beginbut", "oplosbut", "puntebut", "hoebut"})
            EXPECT_FALSE(mmtest::control<QWidget>(&form, name)->isEnabled()) << name;
        // The name field has the keys once the table is up.
        EXPECT_TRUE(form.focusTimer()->isActive());
        // Focus is cleared first so that only focustimerTimer can give it to the name field.
        form.nameEdit()->clearFocus();
        form.focustimerTimer();
        EXPECT_EQ(form.focusWidget(), form.nameEdit());
        // Called directly rather than waiting out the 5000 ms interval.
        form.geluktimerTimer();
        EXPECT_FALSE(form.gelukPanel()->isVisible());

        QTest::keyClicks(form.nameEdit(), QStringLiteral("sipho %1").arg(level));
        QTest::keyClick(form.nameEdit(), Qt::Key_Return);
        // Each stored entry takes 40 bytes, and every level adds one, so after level n the file
        // holds n entries.
        EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/tilematch.dat").size(), 40 * level);
        bool listed = false;
        // The new entry is sought among the first `level` rows, since it ranks among the entries
        // stored so far; columns 1 to 3 hold the name, the level's name and the score, and the
        // typed name shows in capitals.
        for (int row = 0; row < level; ++row)
            listed =
                listed || (form.nameGrid()->item(row, 1)->text() == QStringLiteral("SIPHO %1").arg(level) &&
                           form.nameGrid()->item(row, 2)->text() == mm::levelNames()[level - 1] &&
                           form.nameGrid()->item(row, 3)->text() == QString::number(remaining));
        EXPECT_TRUE(listed);
        ASSERT_TRUE(mmtest::click(&form, "okbut"));
        EXPECT_FALSE(form.topTenPanel()->isVisible());
        EXPECT_TRUE(form.beginButton()->isEnabled());
        EXPECT_TRUE(form.topTenButton()->isEnabled());
        EXPECT_TRUE(form.howToPlayButton()->isEnabled());
        // After a solved game there is no solution to show.
        EXPECT_FALSE(form.solutionButton()->isEnabled());
    }
}

TEST_F(TilematchForm, ASolvedScoreOutsideTheTableStillShowsIt) {
    // Ten scores of 20000, above every level's start score, fill the table, so the solved score
    // cannot enter it.
    for (int i = 0; i < 10; ++i)
        form.topTen().appendScore("best", 20000, 3, QDateTime::currentDateTime());
    const QByteArray stored = mmtest::readFile(mmtest::sharedDir() + "/tilematch.dat");
    start(1);
    solve();
    ASSERT_EQ(form.game().phase(), Phase::Solved);
    EXPECT_TRUE(form.topTenPanel()->isVisible());
    EXPECT_FALSE(form.namePanel()->isVisible());
    EXPECT_TRUE(form.gelukPanel()->isVisible());
    // With no name to type, focus goes straight to the OK button and no focus timer runs.
    EXPECT_FALSE(form.focusTimer()->isActive());
    EXPECT_EQ(form.focusWidget(), form.okButton());
    ASSERT_TRUE(mmtest::click(&form, "okbut"));
    // Closing the table leaves the stored file as it was.
    EXPECT_EQ(mmtest::readFile(mmtest::sharedDir() + "/tilematch.dat"), stored);
}

TEST_F(TilematchForm, TimeRunningOutDuringADragPutsTheTileBack) {
    start(1);
    const Board before = form.game().board();
    QTest::mousePress(form.mouseTracker(), Qt::LeftButton, {}, centreOf(3));
    // Level 1 starts at 6000 and loses 10 per tick, so 599 ticks leave 10 and the 600th reaches 0
    // and ends the game.
    for (int i = 0; i < 599; ++i)
        form.pointstimerTimer();
    EXPECT_EQ(score(), "10");
    form.pointstimerTimer();
    EXPECT_EQ(score(), "0");
    EXPECT_EQ(form.game().phase(), Phase::TimedOut);
    EXPECT_FALSE(form.pointsTimer()->isActive());
    EXPECT_TRUE(form.gameOverShown());
    EXPECT_FALSE(form.cursor()->isVisible());
    // The tile held when time ran out is back in its cell.
    EXPECT_TRUE(boardShowsTheTiles());
    // The button comes up and nothing moves any more.
    QTest::mouseRelease(form.mouseTracker(), Qt::LeftButton, {}, centreOf(4));
    drag(centreOf(1), centreOf(2));
    EXPECT_EQ(form.game().board(), before);
    // A game lost on time writes no score file.
    EXPECT_FALSE(QFile::exists(mmtest::sharedDir() + "/tilematch.dat"));
    // The solution can still be seen.
    ASSERT_TRUE(mmtest::click(&form, "oplosbut"));
    EXPECT_TRUE(form.solutionView()->isVisible());
}

TEST_F(TilematchForm, TheSolutionTicksTheTilesThatWereHome) {
    start(3);
    // Two tiles brought home.
    for (int home : {1, 6})
        for (int from = 1; from <= kTiles; ++from)
            if (form.game().tileIn(from) == home && from != home) {
                moveTile(from, home);
                break;
            }
    ASSERT_TRUE(form.game().playing());
    const Board attempt = form.game().board();
    ASSERT_TRUE(mmtest::click(&form, "oplosbut"));
    // Asking for the solution ends the game at a score of 0.
    EXPECT_EQ(score(), "0");
    EXPECT_EQ(form.game().score(), 0);
    EXPECT_FALSE(form.pointsTimer()->isActive());
    EXPECT_FALSE(form.solutionButton()->isEnabled());
    EXPECT_TRUE(form.solutionView()->isVisible());
    EXPECT_EQ(form.solutionView()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(form.solutionView()->widget()->width(), 361);

    const QImage& view = form.solutionPicture();
    EXPECT_EQ(view.size(), QSize(555, 1350));
    for (int cell = 1; cell <= kTiles; ++cell) {
        SCOPED_TRACE(cell);
        // The solution in home order, then the attempt as it was.
        EXPECT_EQ(view.copy(QRect(QPoint(0, 100) + cellOrigin(cell), kTileSize)),
                  form.tilePicture(cell).convertToFormat(QImage::Format_RGB32));
        int lime = 0;
        // The lower board, 750 pixels down, shows the attempt; each cell's tick is looked for in a
        // 26 by 18 area 80 pixels in from the cell's corner.
        const QRect tick(QPoint(0, 750) + cellOrigin(cell) + QPoint(80, 80), QSize(26, 18));
        for (int y = tick.top(); y <= tick.bottom(); ++y)
            for (int x = tick.left(); x <= tick.right(); ++x)
                if (const QColor c = view.pixelColor(x, y);
                    c.green() > 220 && c.red() < 120 && c.blue() < 120)
                    ++lime;
        // More than ten bright green pixels count as a tick, and a tick must appear just where the
        // attempt had the tile at home.
        EXPECT_EQ(lime > 10, attempt[size_t(cell - 1)] == cell) << lime;
    }
    // The title and the caption stand in black on white.
    const auto inked = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(view.pixel(x, y)) < 60) return true;
        return false;
    };
    // The title band near the top and the caption band above the lower board hold dark pixels,
    // while the top 35 rows stay blank.
    EXPECT_TRUE(inked({70, 40, 300, 50}));
    EXPECT_TRUE(inked({95, 690, 300, 50}));
    EXPECT_FALSE(inked({0, 0, 555, 35}));

    // No moves now; a new level hides the view.
    drag(centreOf(2), centreOf(3));
    EXPECT_EQ(form.game().board(), attempt);
    start(1);
    EXPECT_FALSE(form.solutionView()->isVisible());
}

TEST_F(TilematchForm, HowToPlayPageFromTheProgramFolder) {
    // Without the page the button does nothing.
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    EXPECT_FALSE(form.howPanel()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());

    // The page is read from the page folder under the name Tilematch_AFR.htm.
    ASSERT_TRUE(
        mmtest::writeFile(mmtest::scratchDir() + "/Tilematch_AFR.htm",
                          "<html><body><h1>Hoe om te speel</h1><p>Sleep die teels.</p></body></html>"));
    form.setPageFolder(mmtest::scratchDir());
    start(1);
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    EXPECT_TRUE(form.howPanel()->isVisible());
    EXPECT_TRUE(form.howBrowser()->toPlainText().contains("Sleep die teels."));
    // While the page shows, the other buttons are off and only the how-to-play button stays on, to
    // close it.
    for (const char* name : {"beginbut", "oplosbut", "puntebut"})
        EXPECT_FALSE(mmtest::control<QWidget>(&form, name)->isEnabled()) << name;
    EXPECT_TRUE(form.howToPlayButton()->isEnabled());
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    EXPECT_FALSE(form.howPanel()->isVisible());
    EXPECT_TRUE(form.beginButton()->isEnabled());
    // The game is still playing, so the solution button comes back.
    EXPECT_TRUE(form.solutionButton()->isEnabled());
    // Escape closes it too.
    ASSERT_TRUE(mmtest::click(&form, "hoebut"));
    mmtest::pressKey(&form, Qt::Key_Escape, 0);
    EXPECT_FALSE(form.howPanel()->isVisible());
    EXPECT_TRUE(form.topTenButton()->isEnabled());
}

// A child without a mouse: the level by Tab and Space, every tile picked and swapped home with the
// keyboard cursor, and the name typed into the table.
TEST_F(TilematchForm, PlayedByKeysAloneIntoTheTopTen) {
    mmtest::chooseLevelByKeys(form, 1);
    // A fatal failure inside the helper does not stop this test by itself.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(form.game().playing());
    mm::KeyCursor* cursor = form.keyCursor();
    ASSERT_EQ(form.focusWidget(), cursor);
    const auto spoken = [cursor] {
        return QAccessible::queryAccessibleInterface(cursor)->text(QAccessible::Name);
    };
    // A cell as the key cursor's column and row from 0, for example cell 6 as (2, 1).
    const auto at = [](int cell) { return QPoint((cell - 1) % kSide, (cell - 1) / kSide); };
    int swaps = 0;
    for (int cell = 1; cell <= kTiles && form.game().playing(); ++cell) {
        // Finds the cell now holding tile `cell`; cells filled earlier are skipped because their
        // tiles are home.
        int from = 1;
        while (form.game().tileIn(from) != cell)
            ++from;
        if (from == cell) continue;
        ASSERT_TRUE(mmtest::moveCursorTo(cursor, at(from)));
        EXPECT_EQ(spoken(), form.cellDescription(from));
        // Return picks up the tile under the key cursor.
        mmtest::pressKey(&form, Qt::Key_Return, 0);
        ASSERT_TRUE(cursor->held());
        ASSERT_TRUE(mmtest::moveCursorTo(cursor, at(cell)));
        // Wherever it goes, the cursor says which tile is in hand.
        const QString inHand = QStringLiteral("; die teël van ry %1, kolom %2 opgetel")
                                   .arg((from - 1) / kSide + 1)
                                   .arg((from - 1) % kSide + 1);
        EXPECT_TRUE(spoken().endsWith(inHand)) << spoken().toStdString();
        // Space drops the held tile here, swapping it with the tile in this cell.
        mmtest::pressKey(&form, Qt::Key_Space, 0);
        EXPECT_FALSE(cursor->held());
        EXPECT_TRUE(boardShowsTheTiles());
        // The cell now holds the tile that came home, and the cursor says so.
        EXPECT_EQ(form.game().tileIn(cell), cell);
        EXPECT_EQ(spoken(), form.cellDescription(cell));
        ++swaps;
    }
    EXPECT_GT(swaps, 0);
    ASSERT_EQ(form.game().phase(), Phase::Solved);
    form.focustimerTimer();
    // The score is passed so the helper can find the new row.
    mmtest::enterNameByKeys(form, "thandi", form.game().score());
    EXPECT_EQ(form.nameGrid()->item(0, 2)->text(), mm::levelNames()[1]);
}

// A tile picked up by keys goes back with Escape; time running out drops it.
TEST_F(TilematchForm, EscapePutsAPickedTileBack) {
    start(1);
    const Board before = form.game().board();
    mm::KeyCursor* cursor = form.keyCursor();
    // Return picks up the tile where the key cursor starts.
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    ASSERT_TRUE(cursor->held());
    mmtest::moveCursorTo(cursor, {2, 2});
    // Escape puts the held tile back, so the board stays as before.
    mmtest::pressKey(&form, Qt::Key_Escape, 0);
    EXPECT_FALSE(cursor->held());
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    EXPECT_TRUE(cursor->held()) << "Return picks the tile at the cursor again";
    EXPECT_EQ(form.game().board(), before);
    // 600 ticks use up level 1's score, and time running out drops the held tile.
    for (int i = 0; i < 600; ++i)
        form.pointstimerTimer();
    EXPECT_FALSE(cursor->held());
    // After the time-out Return picks nothing up, so the second Return moves nothing.
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    mmtest::moveCursorTo(cursor, {0, 0});
    mmtest::pressKey(&form, Qt::Key_Return, 0);
    EXPECT_EQ(form.game().board(), before);
}

TEST_F(TilematchForm, KeysNeverEndTheGame) {
    // Return, Space and Escape on one screen; the window must stay open afterwards.
    const auto keys = [this](const char* where) {
        SCOPED_TRACE(where);
        for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
            mmtest::pressKey(&form, key, 0);
        EXPECT_TRUE(form.isVisible());
    };
    keys("start");
    start(2);
    keys("play");
    EXPECT_TRUE(form.game().playing());
    EXPECT_FALSE(form.solutionView()->isVisible());
    ASSERT_TRUE(mmtest::click(&form, "beginbut"));
    // The keys close the level panel.
    keys("level panel");
    EXPECT_FALSE(form.levelPanel()->isVisible());
    ASSERT_TRUE(mmtest::click(&form, "puntebut"));
    keys("top ten");
    // The keys close the top-ten table, and the game goes on playing.
    EXPECT_FALSE(form.topTenPanel()->isVisible());
    EXPECT_TRUE(form.game().playing());
}

} // namespace
