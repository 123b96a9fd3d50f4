/*
 * Unit tests for TrailRound with seeded random sources. They check the layout rules of generated
 * grids across every difficulty, and how steps, traps, timeouts and the countdown points end up in
 * the tally and the result.
 */
#include "outside/mousetrail/TrailRound.h"
#include "common/RandomInt.h"

#include <gtest/gtest.h>

using namespace mousetrail;

TEST(TrailRound, TheTrailLeadsFromTheHoleOverTheMultiplesInOrderToTheCheese) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        // 60 seeds at each of the three difficulties gives 180 grids.
        for (unsigned seed = 0; seed < 60; ++seed) {
            TrailRound round(difficulty, mm::seededRandom(seed));
            const Grid& g = round.grid();
            EXPECT_TRUE(g.table >= 2 && g.table <= round.level().maxTable);
            ASSERT_EQ(g.trail.size(), 10u);
            EXPECT_EQ(g.start.x(), 0);
            QPoint before = g.start;
            for (size_t i = 0; i < g.trail.size(); ++i) {
                EXPECT_TRUE(neighbours(before, g.trail[i]));
                EXPECT_EQ(g.numberAt(g.trail[i]), g.table * int(i + 1));
                before = g.trail[i];
            }
            EXPECT_TRUE(neighbours(before, g.cheese));
            int multiples = 0;
            // The start and the cheese hold 0, so they are skipped; exactly the ten trail tiles
            // may be multiples.
            for (int n : g.numbers)
                multiples += n != 0 && n % g.table == 0 ? 1 : 0;
            EXPECT_EQ(multiples, 10) << "every other tile is a trap";
            EXPECT_EQ(round.mouse(), g.start);
        }
    }
}

TEST(TrailRound, StepsAreQuestionsAndTrapsMarkThemWrong) {
    // Medium: 15 s a step, 200 points counting down to 20.
    TrailRound round(2, mm::seededRandom(6));
    const Grid g = round.grid();
    // Finds a neighbour of at that is a plain trap: in the grid, not the right tile, not the
    // start, and not 0 (which skips the cheese). It returns (-1, -1) when none exists, and the
    // test then takes the branch without a trap.
    auto trapNextTo = [&](QPoint at, QPoint right) {
        for (QPoint m : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (inGrid(at + m) && at + m != right && at + m != g.start && g.numberAt(at + m) != 0 &&
                g.numberAt(at + m) % g.table != 0)
                return at + m;
        return QPoint(-1, -1);
    };
    using S = TrailRound::Step;
    EXPECT_EQ(round.step(g.trail[1], 0), S::Ignored) << "not next to the mouse";
    EXPECT_EQ(round.step(g.start, 0), S::Ignored);
    // 7500 ms is half of the 15 s limit, so the points fall halfway from 200 to 20: (200 + 20) / 2
    // = 110.
    EXPECT_EQ(round.step(g.trail[0], 7500), S::Right);
    EXPECT_EQ(round.score(), 110);
    EXPECT_EQ(round.mouse(), g.trail[0]);
    EXPECT_EQ(round.step(g.start, 0), S::Ignored) << "no way back";

    const QPoint trap = trapNextTo(g.trail[0], g.trail[1]);
    if (trap.x() >= 0) {
        EXPECT_EQ(round.step(trap, 1000), S::Trap);
        EXPECT_EQ(round.mouse(), g.trail[0]) << "sent back";
        // Stepping right after a trap still moves on, but the step is recorded wrong with the
        // trap's number.
        EXPECT_EQ(round.step(g.trail[1], 2000), S::Right);
        EXPECT_FALSE(round.tally().rows().back().correct);
        EXPECT_EQ(round.tally().rows().back().further[0], g.numberAt(trap));
    } else {
        EXPECT_EQ(round.step(g.trail[1], 2000), S::Right);
    }
    // 15000 ms reaches the limit exactly, so the step times out instead of counting.
    EXPECT_EQ(round.step(g.trail[2], 15000), S::Ignored) << "too late: the time ran out";
    EXPECT_EQ(round.steps(), 3);
    EXPECT_EQ(round.mouse(), g.trail[2]) << "shown the way";
    while (!round.finished())
        round.step(g.trail[size_t(round.steps())], 100);
    EXPECT_EQ(round.mouse(), g.cheese);
    EXPECT_FALSE(round.timeOut());
    const outside::RoundResult r = round.result();
    ASSERT_EQ(r.answers.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(r.answers[size_t(k)].first, g.table);
        EXPECT_EQ(r.answers[size_t(k)].second, k + 1);
    }
    // The timed-out step hit no trap first, so its further number is 0.
    EXPECT_EQ(r.answers[2].further[0], 0);
    // Without a trap, only the timed-out step is wrong.
    EXPECT_EQ(r.correct, trap.x() >= 0 ? 8 : 9);
}
