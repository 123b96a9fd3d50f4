/*
 * Tests the discstack rules with no window: levels and the starting stack, pointer hits, drops,
 * keyboard moves, drag clamping, the move bonus, the clock, pausing and the demonstration. Helpers
 * drive a DiscstackGame by pick, dragTo and drop in play-area coordinates, taking the reference
 * solution from TowerModel with its peg numbers used directly as board pegs.
 */
#include "games/discstack/DiscstackModel.h"
#include "games/discstack/TowerModel.h"

#include <gtest/gtest.h>

using namespace discstack;

namespace {

// Aims at the middle of the top disc's row, 100 px right of the peg's base; an empty peg gives the
// bottom row, and subtracting the play area's corner yields play-area coordinates.
QPoint pegPoint(const DiscstackGame& g, int peg) {
    const int h = g.board().countsOnPegs(0)[size_t(peg)];
    const int y = kBottomTop - kDiscHeight * std::max(h - 1, 0) + kDiscHeight / 2;
    return QPoint(kPegBase[size_t(peg)] + 100, y) - kPlayArea.topLeft();
}

// Drags the top disc of one peg onto another with the mouse.
DropResult move(DiscstackGame& g, int from, int to) {
    const QPoint start = pegPoint(g, from);
    // pick starts a drag even when it finds no disc, so drop still runs to end it before returning
    // None.
    if (g.pick(start) == 0) {
        g.drop();
        return DropResult::None;
    }
    g.dragTo(start + QPoint(kPegBase[size_t(to)] - kPegBase[size_t(from)], 0), nullptr);
    return g.drop();
}

// The optimal moves as (from, to) in board pegs.
std::vector<std::pair<int, int>> optimal(int n) {
    // For n = 4 this yields 15 pairs, ending on board peg 2.
    TowerModel m;
    m.reset(n);
    m.moveTower(n, 0, 2, 1, nullptr);
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < m.moveCount(); ++i)
        out.emplace_back(m.sources()[size_t(i)], m.targets()[size_t(i)]);
    return out;
}

} // namespace

TEST(DiscstackLevels, TableAndStartStack) {
    ASSERT_NE(findLevel(6), nullptr);
    EXPECT_EQ(findLevel(6)->minimum, 63);
    EXPECT_EQ(findLevel(5)->startScore, 5000);
    EXPECT_EQ(findLevel(4)->lossPerTick, 3);
    // Only discs 4 to 6 have levels; 3 and 7 find none.
    EXPECT_EQ(findLevel(3), nullptr);
    EXPECT_EQ(findLevel(7), nullptr);

    DiscstackGame g;
    g.start(4);
    // Disc 4 sits on the bottom row (y 477) and disc 1 three rows higher (y 381), 32 px a row;
    // disc 5 stays hidden at this level.
    EXPECT_EQ(g.board().pos(4), QPoint(74, 477));
    EXPECT_EQ(g.board().pos(1), QPoint(112, 381));
    EXPECT_FALSE(g.board().shown(5));
    EXPECT_EQ(g.board().countsOnPegs(0), (std::array<int, 3>{4, 0, 0}));
    EXPECT_EQ(g.score(), 2000);
}

TEST(DiscstackPointer, OnlyTheTopDiscIsFound) {
    DiscstackGame g;
    g.start(5);
    EXPECT_EQ(g.hover(pegPoint(g, 0)), 1);
    EXPECT_EQ(g.hover(QPoint(127, 477 + 16 - 265)), 0); // disc 5, at the bottom
    EXPECT_EQ(g.hover(pegPoint(g, 1)), 0);              // empty peg
    EXPECT_EQ(g.hover(QPoint(260, 120)), 0);            // between the columns
    // Picking a covered disc finds nothing yet still leaves a drag open, which drop closes with
    // None.
    EXPECT_EQ(g.pick(QPoint(127, 477 + 16 - 265)), 0);
    EXPECT_TRUE(g.dragging());
    EXPECT_EQ(g.drop(), DropResult::None);
    EXPECT_FALSE(g.dragging());
}

TEST(DiscstackDrops, BackInPlaceIllegalAndOffThePegsCountNothing) {
    DiscstackGame g;
    g.start(4);
    // Lifted and put back on its own peg.
    const QPoint p = pegPoint(g, 0);
    ASSERT_EQ(g.pick(p), 1);
    g.dragTo(p + QPoint(30, -60), nullptr);
    // A drop over its own peg is Placed: the disc returns to its slot and the move count stays 0.
    EXPECT_EQ(g.drop(), DropResult::Placed);
    EXPECT_EQ(g.board().pos(1), QPoint(112, 381));
    EXPECT_EQ(g.moves(), 0);

    ASSERT_EQ(move(g, 0, 2), DropResult::Moved);
    EXPECT_EQ(g.moves(), 1);
    // Disc 2 on disc 1: returned.
    EXPECT_EQ(move(g, 0, 2), DropResult::Illegal);
    EXPECT_EQ(g.board().pos(2), discPlace(2, 0, 2));
    EXPECT_EQ(g.moves(), 1);

    // Dropped with its left edge off the pegs (left of 45): returned.
    ASSERT_EQ(g.pick(pegPoint(g, 0)), 2);
    bool limited = false;
    // Dragging 200 px left pushes the disc's left edge past the play area; dragTo clamps it there
    // and reports that through limited.
    g.dragTo(pegPoint(g, 0) - QPoint(200, 0), &limited);
    EXPECT_TRUE(limited);
    EXPECT_EQ(g.board().pos(2).x(), kPlayArea.left());
    EXPECT_EQ(g.drop(), DropResult::OffPegs);
    EXPECT_EQ(g.board().pos(2), discPlace(2, 0, 2));
    EXPECT_EQ(g.moves(), 1);
}

TEST(DiscstackDrops, DraggingStaysInsideThePlayArea) {
    DiscstackGame g;
    g.start(6);
    const QPoint p = pegPoint(g, 0);
    ASSERT_EQ(g.pick(p), 1);
    // grab is the pointer's offset inside disc 1, in form coordinates, which the clamped drag must
    // keep.
    const QPoint grab = p + kPlayArea.topLeft() - g.board().pos(1);
    bool limited = false;
    const QPoint back = g.dragTo(QPoint(2000, 2000), &limited);
    EXPECT_TRUE(limited);
    const QRect r = g.board().rect(1);
    // A far drag stops with the disc's right and bottom edges 2 px inside the play area.
    EXPECT_EQ(r.left() + r.width(), kPlayArea.left() + kPlayArea.width() - 2);
    EXPECT_EQ(r.top() + r.height(), kPlayArea.top() + kPlayArea.height() - 2);
    EXPECT_EQ(back, r.topLeft() + grab - kPlayArea.topLeft()); // the pointer goes where the disc is held
    g.dragTo(QPoint(-50, -50), &limited);
    EXPECT_EQ(g.board().pos(1), kPlayArea.topLeft());
    g.dragTo(QPoint(300, 100), &limited);
    EXPECT_FALSE(limited);
}

// The keyboard's move from peg to peg: the same outcomes as a drag and drop.
TEST(DiscstackKeys, MovingATopDiscKeepsTheRulesOfADrop) {
    DiscstackGame g;
    EXPECT_EQ(g.moveTop(0, 1), DropResult::None); // no game
    g.start(4);
    EXPECT_EQ(g.topDisc(0), 1);
    EXPECT_EQ(g.topDisc(1), 0);
    struct Step {
        int from, to;
        DropResult result;
        int moves;
        std::array<int, 3> tops;
    };
    // Each row: a move, its outcome, then the move count and each peg's top disc (0 when empty);
    // None, Placed and Illegal leave the count unchanged.
    for (const Step& s : std::vector<Step>{{1, 2, DropResult::None, 0, {1, 0, 0}},
                                           {0, 0, DropResult::Placed, 0, {1, 0, 0}},
                                           {0, 2, DropResult::Moved, 1, {2, 0, 1}},
                                           {0, 2, DropResult::Illegal, 1, {2, 0, 1}},
                                           {0, 1, DropResult::Moved, 2, {3, 2, 1}},
                                           {2, 1, DropResult::Moved, 3, {3, 1, 0}}}) {
        EXPECT_EQ(g.moveTop(s.from, s.to), s.result) << s.from << s.to;
        EXPECT_EQ(g.moves(), s.moves);
        EXPECT_EQ((std::array<int, 3>{g.topDisc(0), g.topDisc(1), g.topDisc(2)}), s.tops);
        EXPECT_FALSE(g.dragging());
    }
    EXPECT_EQ(g.board().pos(1), discPlace(1, 1, 1));

    g.start(4);
    const auto steps = optimal(4);
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        ASSERT_EQ(g.moveTop(steps[i].first, steps[i].second), DropResult::Moved);
    // The last optimal move returns Solved instead of Moved; with no clock tick the score is 2000
    // plus the 200 bonus.
    EXPECT_EQ(g.moveTop(steps.back().first, steps.back().second), DropResult::Solved);
    EXPECT_EQ(g.score(), 2200);
}

TEST(DiscstackScoring, BonusDependsOnMovesOverTheMinimum) {
    struct Case {
        std::vector<std::pair<int, int>> detour;
        int moves, bonus;
    };
    // Against the minimum of 15: no extra moves earn 200, three extra 50, four extra nothing. Each
    // detour returns disc 1 to peg 0 so the optimal moves still apply.
    const std::vector<Case> cases = {
        {{}, 15, 200},
        {{{0, 1}, {1, 2}, {2, 0}}, 18, 50},
        {{{0, 1}, {1, 0}, {0, 1}, {1, 0}}, 19, 0},
    };
    for (const Case& c : cases) {
        DiscstackGame g;
        g.start(4);
        for (auto [from, to] : c.detour)
            ASSERT_EQ(move(g, from, to), DropResult::Moved);
        const auto steps = optimal(4);
        for (size_t i = 0; i + 1 < steps.size(); ++i)
            ASSERT_EQ(move(g, steps[i].first, steps[i].second), DropResult::Moved);
        EXPECT_TRUE(g.playing());
        EXPECT_EQ(move(g, steps.back().first, steps.back().second), DropResult::Solved);
        EXPECT_FALSE(g.playing());
        EXPECT_EQ(g.moves(), c.moves);
        EXPECT_EQ(g.lastBonus(), c.bonus);
        EXPECT_EQ(g.score(), 2000 + c.bonus);
    }
}

TEST(DiscstackScoring, AllDiscsOnTheMiddlePegDoNotEndTheGame) {
    DiscstackGame g;
    g.start(4);
    TowerModel m;
    m.reset(4);
    m.moveTower(4, 0, 1, 2, nullptr); // model peg 1 = board peg 1 here: plain (from, to)
    for (int i = 0; i < m.moveCount(); ++i)
        ASSERT_EQ(move(g, m.sources()[size_t(i)], m.targets()[size_t(i)]), DropResult::Moved);
    EXPECT_EQ(g.board().countsOnPegs(0), (std::array<int, 3>{0, 4, 0}));
    EXPECT_TRUE(g.playing());
}

TEST(DiscstackClock, CountsDownToTimeOut) {
    // Each level runs to zero in its own number of ticks; for four discs, 2000 at 3 a tick leaves
    // 2 after 666 ticks, and tick 667 ends at 0.
    for (auto [discs, ticks] : {std::pair{4, 667}, {5, 1000}, {6, 778}}) {
        DiscstackGame g;
        g.start(discs);
        int n = 0;
        TickResult r = TickResult::Counted;
        while (r == TickResult::Counted && n < 5000) {
            r = g.tick();
            ++n;
        }
        EXPECT_EQ(r, TickResult::TimeOut);
        EXPECT_EQ(n, ticks) << discs;
        EXPECT_EQ(g.score(), 0);
        EXPECT_EQ(g.tick(), TickResult::Stopped);
    }
}

TEST(DiscstackClock, PauseOnlyWhilePlayingWithTheClockRunning) {
    DiscstackGame g;
    EXPECT_EQ(g.togglePause(false), PauseResult::None); // before any game
    g.start(4);
    // With false the call does not pause a running game; with true below it does, and resuming
    // works with false.
    EXPECT_EQ(g.togglePause(false), PauseResult::None);
    // Pausing in the middle of a drag puts the disc back.
    ASSERT_EQ(g.pick(pegPoint(g, 0)), 1);
    g.dragTo(QPoint(400, 40), nullptr);
    EXPECT_EQ(g.togglePause(true), PauseResult::Paused);
    EXPECT_EQ(g.board().pos(1), QPoint(112, 381));
    EXPECT_FALSE(g.dragging());
    EXPECT_FALSE(g.playing());
    EXPECT_EQ(g.pick(pegPoint(g, 0)), 0); // the board is frozen
    EXPECT_EQ(g.tick(), TickResult::Stopped);
    EXPECT_EQ(g.togglePause(false), PauseResult::Resumed);
    EXPECT_TRUE(g.playing());
}

TEST(DiscstackDemonstration, SixDiscsInSixtyThreeLegalMovesToTheRightPeg) {
    TowerModel m;
    m.reset(6);
    EXPECT_EQ(m.at(0, 0), 'F');
    EXPECT_EQ(m.at(0, 5), 'A');
    int calls = 0;
    // The callback sees the running count, 1 through 63, one call per move.
    m.moveTower(6, 0, 1, 2, [&](int made) { EXPECT_EQ(made, ++calls); });
    EXPECT_EQ(calls, 63);
    EXPECT_EQ(m.height(1), 6);
    EXPECT_EQ(m.at(1, 0), 'F');
    EXPECT_EQ(m.at(0, 0), ' ');

    // Replaying the recorded moves never puts a disc on a smaller one.
    std::array<std::vector<int>, 3> pegs{std::vector<int>{6, 5, 4, 3, 2, 1}, {}, {}};
    for (int i = 0; i < 63; ++i) {
        auto& from = pegs[size_t(m.sources()[size_t(i)])];
        auto& to = pegs[size_t(m.targets()[size_t(i)])];
        ASSERT_FALSE(from.empty());
        ASSERT_TRUE(to.empty() || to.back() > from.back()) << "move " << i;
        to.push_back(from.back());
        from.pop_back();
    }

    // toBoard shows model peg 1 on board peg 2, so the stack appears on the right with disc 6 at
    // its bottom.
    const DiscBoard shown = m.toBoard();
    EXPECT_EQ(shown.countsOnPegs(0), (std::array<int, 3>{0, 0, 6}));
    EXPECT_EQ(shown.pos(6), discPlace(6, 2, 0));
}

TEST(DiscstackDemonstration, CompletingAfterADemonstrationEarnsNothing) {
    DiscstackGame g;
    g.start(4);
    // One tick drops the score from 2000 to 1997, which the practice finish keeps.
    g.tick();
    g.beginDemonstration();
    TowerModel m;
    m.reset(4);
    m.moveTower(4, 0, 1, 2, nullptr);
    g.endDemonstration(m.toBoard(), m.moveCount());
    EXPECT_TRUE(g.playing());
    EXPECT_TRUE(g.practice());
    EXPECT_EQ(g.moves(), 15);
    // Lifting the top disc and putting it back completes the stack again.
    ASSERT_EQ(move(g, 2, 2), DropResult::Solved);
    EXPECT_EQ(g.lastBonus(), 0);
    EXPECT_EQ(g.score(), 1997);
    EXPECT_FALSE(g.playing());
}
