/*
 * Tests TilematchGame without a window: the shuffle, the cell under a pointer position, what pick
 * and drop return, scoring by ticks, the time-out, showing the solution, and storing a score in
 * the top-ten table. Every game is built by `started` from a fixed seed, so each test's board
 * repeats from run to run. Tiles are picked and dropped at cell centres, as a drag would do.
 */
#include "games/tilematch/TilematchGame.h"
#include "common/Folders.h"
#include "games/tilematch/GameIdentity.h"
#include "gameshell/GameParams.h"
#include "gameshell/TopTen.h"

#include <gtest/gtest.h>

using namespace tilematch;

namespace {

QPoint centreOf(int cell) {
    return cellOrigin(cell) + QPoint(kTileSize.width() / 2, kTileSize.height() / 2);
}

// The game is returned by value, already started at the level; seed 1 unless another is given.
TilematchGame started(int level, quint32 seed = 1) {
    TilematchGame game(mm::seededRandom(seed));
    game.start(level);
    return game;
}

// Drags the tile of one cell onto another.
DropResult move(TilematchGame& game, int from, int to) {
    // EXPECT rather than ASSERT, so a failed pick still lets the drop run and report its result.
    EXPECT_EQ(game.pick(centreOf(from)), from);
    return game.drop(centreOf(to));
}

} // namespace

TEST(Tilematch, ShuffleLeavesNoTileAtHome) {
    // For each of 200 seeds the shuffle must keep the nine tiles and leave none in its own cell.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        Board board = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        shuffleBoard(board, mm::seededRandom(seed));
        Board sorted = board;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (Board{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        for (int cell = 1; cell <= kTiles; ++cell)
            EXPECT_NE(board[size_t(cell - 1)], cell);
    }
    // Cell 1 swaps with the drawn cell until no tile is home: 1 (no change), 2, then 3.
    std::vector<int> draws = {1, 2, 3};
    // Cells 4 to 9 already hold other tiles; only cells 1, 2 and 3 are home.
    Board board = {1, 2, 3, 5, 6, 4, 8, 9, 7};
    shuffleBoard(board, [&](int lo, int hi) {
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, 9);
        const int d = draws.front();
        draws.erase(draws.begin());
        return d;
    });
    // After the draw of 2 the board starts 2, 1, 3, with cell 3 still home; the draw of 3 swaps
    // cells 1 and 3 into 3, 1, 2 and the shuffle stops.
    EXPECT_EQ(board, (Board{3, 1, 2, 5, 6, 4, 8, 9, 7}));
    EXPECT_TRUE(draws.empty());
}

TEST(Tilematch, CellsUnderThePointer) {
    const struct {
        QPoint p;
        int cell;
    } cases[] = {{{0, 0}, 1},     {{184, 183}, 1}, {{185, 0}, 2},  {{0, 184}, 4},   {{370, 368}, 9},
                 {{553, 550}, 9}, {{554, 551}, 9}, {{900, 10}, 3}, {{-40, -40}, 1}, {{-1, 300}, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(cellAt(c.p), c.cell) << c.p.x() << "," << c.p.y();
    // Cell 6 is column 2 and row 1 from 0: 2 × 185 = 370 and 1 × 184 = 184.
    EXPECT_EQ(cellOrigin(6), QPoint(370, 184));
}

TEST(Tilematch, DropsSwapPutBackOrIgnore) {
    TilematchGame game = started(1);
    ASSERT_EQ(game.phase(), Phase::Playing);
    const Board before = game.board();
    EXPECT_EQ(game.tilesHome(), 0);
    // A drop with no tile picked does nothing.
    EXPECT_EQ(game.drop(centreOf(2)), DropResult::None); // nothing picked

    // Its own cell: back in place.
    EXPECT_EQ(move(game, 4, 4), DropResult::Placed);
    EXPECT_EQ(game.board(), before);

    // Outside the board, also just past its last counted pixel: back in place.
    for (QPoint outside : {QPoint(554, 10), QPoint(10, 551), QPoint(-1, 10), QPoint(10, -1)}) {
        ASSERT_EQ(game.pick(centreOf(4)), 4);
        int target = 0;
        EXPECT_EQ(game.drop(outside, &target), DropResult::Outside);
        EXPECT_EQ(target, 4);
        EXPECT_FALSE(game.dragging());
    }
    EXPECT_EQ(game.board(), before);

    // Another cell: the two tiles swap; the last pixel still counts as on the board.
    ASSERT_EQ(game.pick(centreOf(1)), 1);
    // A second pick during a drag returns 0 and leaves the first tile in hand.
    EXPECT_EQ(game.pick(centreOf(2)), 0); // one tile at a time
    int target = 0;
    EXPECT_EQ(game.drop(QPoint(553, 550), &target), DropResult::Placed);
    EXPECT_EQ(target, 9);
    EXPECT_EQ(game.tileIn(1), before[8]);
    EXPECT_EQ(game.tileIn(9), before[0]);
}

TEST(Tilematch, SolvedBoardIsScoredAndStored) {
    TilematchGame game = started(2, 7);
    // Level 2 starts at 12000 and loses 20 per tick, so 25 ticks leave 11500.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(game.tick(), TickResult::Counted);
    DropResult last = DropResult::None;
    for (int cell = 1; cell <= kTiles; ++cell) {
        // Tiles already home are skipped; each move swaps the one cell holding this cell's tile
        // onto it.
        if (game.isHome(cell)) continue;
        int from = 1;
        while (game.tileIn(from) != cell)
            ++from;
        last = move(game, from, cell);
    }
    EXPECT_EQ(last, DropResult::Solved);
    EXPECT_EQ(game.phase(), Phase::Solved);
    EXPECT_EQ(game.score(), 12000 - 25 * 20);
    // After solving, ticks are stopped and picks return 0.
    EXPECT_EQ(game.tick(), TickResult::Stopped);
    EXPECT_EQ(game.pick(centreOf(1)), 0);
    // showSolution refuses after a solved game, so the score stays for the name entry.
    EXPECT_FALSE(game.showSolution()); // the score stays for the name entry
    EXPECT_EQ(game.score(), 11500);

    const mm::GameParams* params = mm::findGameParams(tilematch::identities(), u"tilematch");
    ASSERT_NE(params, nullptr);
    // An empty table in the shared folder, so 11500 ranks first.
    mm::TopTen table(*params, {{mm::sharedFolder()}});
    table.load();
    ASSERT_EQ(table.rankOfScore(game.score()), 1);
    // levelCodes[1] is level 2's code, read back as 2, and the name comes back in capitals.
    table.appendScore("Pieter", game.score(), params->levelCodes[1], QDateTime::currentDateTime());
    table.load();
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table.entry(1).score, 11500);
    EXPECT_EQ(table.entry(1).levelCode, 2);
    EXPECT_EQ(table.entry(1).nameText(), "PIETER");
}

TEST(Tilematch, ScoreClockEndsTheGameAndPutsADraggedTileBack) {
    TilematchGame game = started(1);
    for (int i = 0; i < 599; ++i)
        ASSERT_EQ(game.tick(), TickResult::Counted);
    EXPECT_EQ(game.score(), 10);
    const Board before = game.board();
    ASSERT_EQ(game.pick(centreOf(5)), 5);
    // The 600th tick times out even with a tile in hand: the drag ends and a later drop returns
    // None.
    EXPECT_EQ(game.tick(), TickResult::TimeOut);
    // The game keeps -1 as its score while the shown score stops at 0.
    EXPECT_EQ(game.score(), -1);
    EXPECT_EQ(game.shownScore(), 0);
    EXPECT_FALSE(game.dragging());
    EXPECT_EQ(game.drop(centreOf(6)), DropResult::None);
    EXPECT_EQ(game.board(), before);
    EXPECT_EQ(game.tick(), TickResult::Stopped);

    // The solution can still be shown.
    EXPECT_TRUE(game.showSolution());
    EXPECT_EQ(game.score(), 0);
}

TEST(Tilematch, ShowingTheSolutionEndsTheGame) {
    TilematchGame game = started(3, 4);
    EXPECT_EQ(game.score(), 15000);
    const int tile = game.tileIn(1);
    // Moving one tile home returns Placed, not Solved, since other tiles are still away from home.
    EXPECT_EQ(move(game, 1, tile), DropResult::Placed);
    ASSERT_TRUE(game.isHome(tile));
    const Board board = game.board();
    ASSERT_EQ(game.pick(centreOf(2)), 2);
    // The tile picked from cell 2 is put back when the solution shows, so the board equals the one
    // saved before the pick.
    EXPECT_TRUE(game.showSolution());
    EXPECT_EQ(game.phase(), Phase::SolutionShown);
    EXPECT_EQ(game.score(), 0);
    EXPECT_FALSE(game.dragging());
    EXPECT_EQ(game.board(), board); // the ticks show what lay home when it was asked for
    EXPECT_EQ(game.pick(centreOf(3)), 0);
    EXPECT_EQ(game.tick(), TickResult::Stopped);
    // The solution shows only once per game.
    EXPECT_FALSE(game.showSolution());

    // A new level starts afresh.
    game.start(1);
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_EQ(game.score(), 6000);
    EXPECT_EQ(game.tilesHome(), 0);
}
