/*
 * Drives TargetSumGame through its phases, from Idle via prepare to Preparing, begin to Running,
 * and on to TimedOut, GaveUp or Solved. It checks the points countdown on tick, cell hits by pixel
 * position, number and operator entry, pausing and score storage. Keys are not written to the
 * board at once: each refresh applies the keys typed into the selected cell, and an operator typed
 * on a number is held as pending until an operator cell is selected and refreshed. The helpers
 * start a game, find open cells and type the whole solution with a refresh before each click.
 */
#include "games/targetsum/TargetSumGame.h"
#include "common/Folders.h"
#include "games/targetsum/GameIdentity.h"
#include "gameshell/GameParams.h"
#include "gameshell/TopTen.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace targetsum;

namespace {

// begin is needed as well as prepare, because ticks and clicks do nothing until the board is up.
TargetSumGame running(int level, quint32 seed = 1) {
    TargetSumGame game(mm::seededRandom(seed));
    game.prepare(level);
    game.begin();
    return game;
}

// The first open number or operator, and a click on it.
CellRef firstOpen(const OpenCells& open, CellKind kind) {
    // Scans row by row; operator flags are read only for positions up to kOperators, and an empty
    // CellRef is returned when nothing of that kind is open.
    for (int i = 1; i <= kSize; ++i)
        for (int k = 1; k <= kSize; ++k) {
            if (kind == CellKind::Number && open.number(i, k)) return CellRef::number(i, k);
            if (k > kOperators) continue;
            if (kind == CellKind::RowOperator && open.rowOperator(i, k)) return CellRef::rowOperator(i, k);
            if (kind == CellKind::ColumnOperator && open.columnOperator(i, k))
                return CellRef::columnOperator(i, k);
        }
    return {};
}

// Each character goes in as one key press, so strings test key sequences such as a digit followed
// by a blank.
void type(TargetSumGame& game, const QString& keys) {
    for (QChar k : keys)
        game.keyPress(k);
}

// Clicks every open cell and types its solution, with a redraw before each click as the form does.
// The keys typed last wait for the next redraw.
void typeSolution(TargetSumGame& game) {
    const Puzzle& p = game.puzzle();
    const auto enter = [&](const CellRef& cell, const QString& keys) {
        // The refresh applies the keys typed into the cell selected before; without it those keys
        // would be lost or sent to the wrong cell.
        game.refresh();
        ASSERT_TRUE(game.select(cellCentre(cell)));
        type(game, keys);
    };
    for (int i = 1; i <= kSize; ++i)
        for (int k = 1; k <= kSize; ++k) {
            if (p.open.number(i, k)) enter(CellRef::number(i, k), QString::number(p.solution.number(i, k)));
            if (k > kOperators) continue;
            if (p.open.rowOperator(i, k))
                enter(CellRef::rowOperator(i, k), QString(QLatin1Char(p.solution.rowOperator(i, k))));
            if (p.open.columnOperator(i, k))
                enter(CellRef::columnOperator(i, k), QString(QLatin1Char(p.solution.columnOperator(i, k))));
        }
}

} // namespace

TEST(TargetSumGame, StartsWithTheLevelsPointsOnceTheBoardIsUp) {
    TargetSumGame game(mm::seededRandom(3));
    EXPECT_EQ(game.phase(), Phase::Idle);
    game.prepare(2);
    EXPECT_EQ(game.phase(), Phase::Preparing);
    // prepare already sets the level's start points; level 2 begins at 20000 and loses 15 on each
    // counted tick.
    EXPECT_EQ(game.points(), 20000);
    EXPECT_EQ(game.tick(), TickResult::Stopped); // nothing counts before the board is up
    EXPECT_FALSE(game.select(cellCentre(firstOpen(game.puzzle().open, CellKind::Number))));
    game.begin();
    EXPECT_EQ(game.phase(), Phase::Running);
    EXPECT_EQ(game.tick(), TickResult::Counted);
    EXPECT_EQ(game.points(), 20000 - 15);

    // An unknown level is ignored completely, even while a game is running.
    game.prepare(7); // not a level: nothing changes
    EXPECT_EQ(game.level(), 2);
    EXPECT_EQ(game.phase(), Phase::Running);
}

TEST(TargetSumGame, CountdownEndsWithZeroShownAndNoScore) {
    TargetSumGame game = running(1);
    ASSERT_TRUE(game.select(cellCentre(firstOpen(game.puzzle().open, CellKind::Number))));
    // Level 1 starts at 18000 and loses 10 per tick, so 1799 ticks leave 18000 - 17990 = 10, and
    // the 1800th tick ends the game.
    for (int i = 0; i < 1799; ++i)
        ASSERT_EQ(game.tick(), TickResult::Counted);
    EXPECT_EQ(game.points(), 10);
    EXPECT_EQ(game.tick(), TickResult::TimeOut);
    // The display shows 0 while the stored points are -1, which marks the timeout.
    EXPECT_EQ(game.shownPoints(), 0);
    EXPECT_EQ(game.points(), -1);
    EXPECT_EQ(game.phase(), Phase::TimedOut);
    // Timing out drops the selection and blocks any further clicks.
    EXPECT_FALSE(game.hasSelection());
    EXPECT_EQ(game.tick(), TickResult::Stopped);
    EXPECT_FALSE(game.select(cellCentre(firstOpen(game.puzzle().open, CellKind::Number))));

    // The solution may still be looked at; that leaves 0 points.
    game.giveUp();
    EXPECT_EQ(game.phase(), Phase::GaveUp);
    EXPECT_EQ(game.points(), 0);
}

TEST(TargetSumGame, NumberEntry) {
    const struct {
        const char* keys;
        int number; // after the redraw; -99 blank
    } cases[] = {
        {"7", 7},     {"12", 12},   {"123", 12}, // a third digit has no effect
        {"0", -99},   {"00", -99},  {"05", 5},
        {"4 ", -99},  {"4\b", -99}, {"4 9", 9}, // a digit after a blank starts again
        {"+a!", -99},                           // no digits: the number stays blank
    };
    for (const auto& c : cases) {
        // Each case uses a new game, so no typed text or pending operator carries over.
        TargetSumGame game = running(1);
        const CellRef cell = firstOpen(game.puzzle().open, CellKind::Number);
        ASSERT_TRUE(game.select(cellCentre(cell)));
        type(game, QString::fromLatin1(c.keys));
        game.refresh();
        EXPECT_EQ(game.puzzle().grid.number(cell.row, cell.column), c.number) << c.keys;
    }

    // Delete blanks like Space in Easy and Medium.
    TargetSumGame game = running(2);
    const CellRef cell = firstOpen(game.puzzle().open, CellKind::Number);
    ASSERT_TRUE(game.select(cellCentre(cell)));
    type(game, "8");
    game.refresh();
    // Delete blanks the number only because of the refresh that follows it.
    game.deleteKey();
    game.refresh();
    EXPECT_EQ(game.puzzle().grid.number(cell.row, cell.column), kBlankNumber);
}

TEST(TargetSumGame, OperatorEntry) {
    const struct {
        const char* keys;
        char op;
    } cases[] = {{"+", '+'}, {"-", '-'},  {"x", '*'},   {"X", '*'}, {"*", '*'},
                 {"/", '/'}, {"+ ", ' '}, {"-\b", ' '}, {"7", ' '}, {"+/", '/'}};
    for (const auto& c : cases) {
        TargetSumGame game = running(3);
        const CellRef cell = firstOpen(game.puzzle().open, CellKind::ColumnOperator);
        ASSERT_TRUE(game.select(cellCentre(cell)));
        type(game, QString::fromLatin1(c.keys));
        game.refresh();
        // columnOperator takes the column first and then the position down that column.
        EXPECT_EQ(game.puzzle().grid.columnOperator(cell.column, cell.position), c.op) << c.keys;
        // Operators typed on an operator cell go straight in and are never held as pending.
        EXPECT_EQ(game.pendingOperator(), ' ');
    }

    // Hard: digits are ignored, and so is Delete.
    TargetSumGame game = running(3);
    // On Hard, digits and Delete leave no typed text behind and no pending operator.
    const CellRef cell = firstOpen(game.puzzle().open, CellKind::RowOperator);
    ASSERT_TRUE(game.select(cellCentre(cell)));
    type(game, "12");
    game.deleteKey();
    EXPECT_TRUE(game.typedText().isEmpty());
    EXPECT_EQ(game.pendingOperator(), ' ');
}

TEST(TargetSumGame, AnOperatorTypedOnANumberWaitsForTheNextOperator) {
    TargetSumGame game = running(2);
    const CellRef number = firstOpen(game.puzzle().open, CellKind::Number);
    const CellRef op = firstOpen(game.puzzle().open, CellKind::RowOperator);
    ASSERT_TRUE(game.select(cellCentre(number)));
    type(game, "-");
    game.refresh();
    // The '-' typed on a number is not written there but held until an operator cell is selected
    // and refreshed.
    EXPECT_EQ(game.pendingOperator(), '-');
    ASSERT_TRUE(game.select(cellCentre(op)));
    game.refresh();
    EXPECT_EQ(game.puzzle().grid.rowOperator(op.row, op.position), '-');

    // A new game starts with nothing pending.
    ASSERT_TRUE(game.select(cellCentre(number)));
    type(game, "x");
    // prepare and begin clear the pending 'x', so the next operator cell stays blank.
    game.prepare(2);
    game.begin();
    const CellRef next = firstOpen(game.puzzle().open, CellKind::RowOperator);
    ASSERT_TRUE(game.select(cellCentre(next)));
    game.refresh();
    EXPECT_EQ(game.puzzle().grid.rowOperator(next.row, next.position), kBlankOperator);
}

TEST(TargetSumGame, ClicksHitOpenCellsOnly) {
    TargetSumGame game = running(2, 5);
    const OpenCells& open = game.puzzle().open;
    const CellRef op = firstOpen(open, CellKind::RowOperator);
    const QPoint centre = rowOperatorCentre(op.row, op.position);
    // 13 pixels from the centre hits, 14 does not, also on the diagonal (5, 12) and (12, 6).
    EXPECT_EQ(hitCell(open, centre + QPoint(0, 13)), op);
    EXPECT_EQ(hitCell(open, centre + QPoint(5, -12)), op);
    EXPECT_EQ(hitCell(open, centre + QPoint(0, 14)).kind, CellKind::None);
    EXPECT_EQ(hitCell(open, centre + QPoint(-12, 6)).kind, CellKind::None);

    const CellRef number = firstOpen(open, CellKind::Number);
    const QPoint c = numberCentre(number.row, number.column);
    // Number cells hit in a square rather than a circle: 13 pixels to the right or down still
    // hits, while 13 to the left or 14 down misses.
    EXPECT_EQ(hitCell(open, c + QPoint(-12, 13)), number);
    EXPECT_EQ(hitCell(open, c + QPoint(13, -12)), number);
    EXPECT_EQ(hitCell(open, c + QPoint(-13, 0)).kind, CellKind::None);
    EXPECT_EQ(hitCell(open, c + QPoint(0, 14)).kind, CellKind::None);

    // A fixed number has no hit area; a click on nothing keeps the selection.
    for (int r = 1; r <= kSize; ++r)
        for (int k = 1; k <= kSize; ++k)
            if (!open.number(r, k)) {
                EXPECT_EQ(hitCell(open, numberCentre(r, k)).kind, CellKind::None);
                // Reselects the open number so the failed click below must leave that selection
                // unchanged.
                ASSERT_TRUE(game.select(c));
                EXPECT_FALSE(game.select(numberCentre(r, k)));
                EXPECT_EQ(game.selection(), number);
                // One fixed number is enough; the test ends at the first one found.
                return;
            }
}

// Every keyboard place names one cell, and a click at that cell's centre hits exactly it.
TEST(TargetSumGame, KeyboardPlacesAreTheCellsAClickHits) {
    // With every cell open, every cell has a hit area and counts as open.
    OpenCells all;
    for (int i = 1; i <= kSize; ++i)
        for (int k = 1; k <= kSize; ++k) {
            all.number(i, k) = true;
            if (k <= kOperators) all.rowOperator(i, k) = all.columnOperator(i, k) = true;
        }
    int cells = 0;
    for (int y = 0; y < kKeyPlaces; ++y)
        for (int x = 0; x < kKeyPlaces; ++x) {
            const CellRef cell = cellAtPlace({x, y});
            // Places where both coordinates are odd lie between the operators and name no cell.
            if (x % 2 == 1 && y % 2 == 1) {
                EXPECT_EQ(cell.kind, CellKind::None);
                continue;
            }
            ++cells;
            EXPECT_EQ(placeOf(cell), QPoint(x, y));
            EXPECT_EQ(hitCell(all, cellCentre(cell)), cell) << x << "," << y;
            EXPECT_TRUE(isOpen(all, cell));
            EXPECT_FALSE(isOpen(OpenCells{}, cell));
        }
    // Numbers plus the row and column operators: 25 + 2 * 5 * 4 = 65 places.
    EXPECT_EQ(cells, kSize * kSize + 2 * kSize * kOperators);
}

TEST(TargetSumGame, SolvedBoardIsScoredAndStored) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // The seed differs per level, so each level is solved on its own board.
        TargetSumGame game = running(level, 11 + level);
        EXPECT_FALSE(game.refresh().allCorrect());
        for (int i = 0; i < 30; ++i)
            game.tick();
        typeSolution(game);
        // The keys typed last are still waiting, so the game keeps running until the next refresh.
        EXPECT_EQ(game.phase(), Phase::Running);
        EXPECT_TRUE(game.refresh().solvedNow);
        EXPECT_EQ(game.phase(), Phase::Solved);
        // For level 1 this is 18000 - 30 * 10 = 17700; the 30 ticks before solving are all
        // counted.
        EXPECT_EQ(game.points(), findLevel(level)->startPoints - 30 * findLevel(level)->pointStep);
        const BoardCheck after = game.refresh();
        EXPECT_TRUE(after.allCorrect());
        // solvedNow reports success only on the refresh that finishes the board.
        EXPECT_FALSE(after.solvedNow); // success comes once
        EXPECT_EQ(game.tick(), TickResult::Stopped);
        game.giveUp(); // the solution button is gone after a success
        EXPECT_EQ(game.phase(), Phase::Solved);

        const mm::GameParams* params = mm::findGameParams(targetsum::identities(), u"targetsum");
        ASSERT_NE(params, nullptr);
        mm::TopTen table(*params, {{mm::sharedFolder()}});
        table.load();
        // The score must rank at least 1, that is, qualify for the table, before it is appended.
        ASSERT_GE(table.rankOfScore(game.points()), 1);
        table.appendScore("Anna", game.points(), params->levelCodes[size_t(level - 1)],
                          QDateTime::currentDateTime());
        table.load();
        int found = 0;
        for (int rank = 1; rank <= table.count(); ++rank)
            found += table.entry(rank).score == game.points() && table.entry(rank).levelCode == level;
        EXPECT_EQ(found, 1);
    }
}

TEST(TargetSumGame, TheHowToPlayPausePutsTheTimersBack) {
    TargetSumGame game = running(1);
    // pause stores the timer states it is given, and resume hands them back.
    game.pause({true, false, true});
    EXPECT_TRUE(game.paused());
    // A second pause while already paused does not overwrite the stored states.
    game.pause({}); // already paused: the first timers are kept
    EXPECT_EQ(game.tick(), TickResult::Stopped);
    EXPECT_EQ(game.points(), 18000);
    EXPECT_FALSE(game.select(cellCentre(firstOpen(game.puzzle().open, CellKind::Number))));
    EXPECT_EQ(game.resume(), (TimerStates{true, false, true}));
    // resume hands back the stored states once; a second call returns empty states.
    EXPECT_EQ(game.resume(), TimerStates{});
    EXPECT_EQ(game.tick(), TickResult::Counted);

    // The last keys are not applied behind the picture, and the board is judged when back.
    typeSolution(game);
    game.pause({true, true, true});
    // While paused, refresh leaves the last keys unapplied, so the board is not judged complete
    // yet.
    EXPECT_FALSE(game.refresh().allCorrect());
    EXPECT_EQ(game.phase(), Phase::Running);
    game.resume();
    EXPECT_TRUE(game.refresh().solvedNow);
    EXPECT_EQ(game.phase(), Phase::Solved);
}

TEST(TargetSumGame, GivingUpEndsTheGameWithoutAScore) {
    TargetSumGame game = running(1);
    const CellRef cell = firstOpen(game.puzzle().open, CellKind::Number);
    ASSERT_TRUE(game.select(cellCentre(cell)));
    type(game, "5");
    game.pause({true, true, true});
    // giveUp also ends the pause: paused is cleared and no timer states are left to resume.
    game.giveUp(); // also from behind the how-to-play picture
    EXPECT_EQ(game.phase(), Phase::GaveUp);
    EXPECT_EQ(game.points(), 0);
    EXPECT_FALSE(game.paused());
    EXPECT_EQ(game.resume(), TimerStates{});
    EXPECT_FALSE(game.hasSelection());

    // Nothing can be edited or solved any more.
    game.refresh();
    // The 5 was typed but never refreshed before giving up, so it never reaches the board.
    EXPECT_EQ(game.puzzle().grid.number(cell.row, cell.column), kBlankNumber);
    EXPECT_FALSE(game.select(cellCentre(cell)));
    EXPECT_EQ(game.tick(), TickResult::Stopped);
    // checkLines with the solution grid passes every line, so the puzzle stays consistent after
    // giving up.
    EXPECT_TRUE(checkLines(game.puzzle().solution, game.puzzle()).allCorrect());
    EXPECT_FALSE(game.refresh().solvedNow);
    EXPECT_EQ(game.phase(), Phase::GaveUp);
}
