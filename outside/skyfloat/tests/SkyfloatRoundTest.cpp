/*
 * Checks SkyfloatRound on its own, seeded so each run is repeatable: the questions drawn at every
 * difficulty, what a pop scores at various times, and the totals once ten questions are answered.
 * Each test builds a fresh round and drives it only through pop and timeOut, then reads current,
 * tally, score and result.
 */
#include "outside/skyfloat/SkyfloatRound.h"
#include "common/RandomInt.h"

#include <gtest/gtest.h>
#include <set>

using namespace skyfloat;

// Forty seeds at each of the three difficulties, so a rare draw that breaks a rule is likely to
// show up.
TEST(SkyfloatRound, TenDifferentQuestionsOfTheLevelWithOneRightBalloonEach) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        for (unsigned seed = 0; seed < 40; ++seed) {
            SkyfloatRound round(difficulty, mm::seededRandom(seed));
            const outside::Level& l = round.level();
            std::set<std::pair<int, int>> pairs;
            for (const Question& q : round.questions()) {
                pairs.insert({q.pair.table, q.pair.multiplier});
                EXPECT_TRUE(q.pair.table >= 1 && q.pair.table <= l.maxTable);
                EXPECT_TRUE(q.pair.multiplier >= 1 && q.pair.multiplier <= l.maxMultiplier);
                ASSERT_EQ(int(q.balloons.size()), balloonCount(difficulty));
                std::set<int> numbers;
                for (const Balloon& b : q.balloons) {
                    numbers.insert(b.number);
                    EXPECT_TRUE(b.number >= 1 && b.number <= 255);
                    // A wrong balloon may start after the question begins and leave later than the
                    // right one, but never later than 6/5 of the limit (18 s at Medium's 15 s).
                    EXPECT_TRUE(b.startMs >= 0 && b.startMs + b.riseMs <= l.limitMs() * 6 / 5);
                }
                EXPECT_EQ(numbers.size(), q.balloons.size()) << "all numbers differ";
                const int right = q.rightBalloon();
                ASSERT_GE(right, 0);
                const Balloon& b = q.balloons[size_t(right)];
                // The right balloon's start plus its rise always lands exactly on the question's
                // time limit, so it is still in the sky up to the last millisecond.
                EXPECT_EQ(b.startMs + b.riseMs, l.limitMs()) << "the right balloon leaves at the limit";
            }
            EXPECT_EQ(pairs.size(), 10u);
        }
    }
    EXPECT_EQ(balloonCount(1), 4);
    EXPECT_EQ(balloonCount(3), 6);
}

TEST(SkyfloatRound, ARightPopScoresTheCountdownAndEverythingElseNothing) {
    // Medium: 15 s a question, 200 points counting down to 20.
    enum Pick { Right, Wrong, Gone };
    struct Case {
        Pick pick;
        qint64 elapsedMs;
        bool recorded, correct;
        int points;
    };
    // Medium counts down from 200 at 0 ms to 20 at 15000 ms, so halfway gives 200 - 180/2 = 110. A
    // right pop at 15000 ms is past the limit and counts as a time-out that scores 0.
    const Case cases[] = {
        {Right, 0, true, true, 200},    {Right, 7500, true, true, 110}, {Wrong, 1000, true, false, 0},
        {Right, 15000, true, false, 0}, {Wrong, 20000, true, false, 0}, {Gone, 14999, false, false, 0},
    };
    for (const Case& c : cases) {
        SkyfloatRound round(2, mm::seededRandom(5));
        const Question& q = round.current();
        const int right = q.rightBalloon();
        // A wrong pick is the next balloon index, wrapping round to 0.
        int balloon = c.pick == Right ? right : (right + 1) % int(q.balloons.size());
        // A pop on a balloon that has already left the sky, or on an index past the last balloon,
        // records nothing and returns nullptr.
        if (c.pick == Gone) { // a wrong balloon that has already drifted off
            balloon = -1;
            for (int i = 0; i < int(q.balloons.size()); ++i)
                if (i != right && !round.inSky(i, c.elapsedMs)) balloon = i;
            if (balloon < 0) balloon = int(q.balloons.size()); // no such balloon
        }
        const SkyfloatRound::Answer* a = round.pop(balloon, c.elapsedMs);
        ASSERT_EQ(a != nullptr, c.recorded) << c.pick << " at " << c.elapsedMs;
        EXPECT_EQ(round.tally().count(), c.recorded ? 1 : 0);
        if (!a) continue;
        EXPECT_EQ(a->correct, c.correct);
        EXPECT_EQ(a->points, c.points);
        EXPECT_EQ(round.score(), c.points);
        const bool timedOut = c.elapsedMs >= 15000;
        // A pop at or past the limit stores 0 as the chosen number, not the balloon's number.
        EXPECT_EQ(a->chosen, timedOut ? 0 : q.balloons[size_t(balloon)].number);
        EXPECT_EQ(round.result().answers[0].further[0], a->chosen);
    }
}

// Question 3 times out and the others are popped right after 1000 ms (even i, five times) or 2000
// ms (odd i, four times).
TEST(SkyfloatRound, TheRoundEndsAfterTenAndAveragesTheRightAnswersTimes) {
    SkyfloatRound round(1, mm::seededRandom(2));
    for (int i = 0; i < 10; ++i) {
        if (i == 3) {
            ASSERT_TRUE(round.timeOut());
            continue;
        }
        ASSERT_TRUE(round.pop(round.current().rightBalloon(), 1000 + 1000 * (i % 2)));
    }
    EXPECT_TRUE(round.finished());
    // Once ten answers are in, timeOut records nothing and reports false.
    EXPECT_FALSE(round.timeOut());
    const outside::RoundResult r = round.result();
    EXPECT_EQ(r.correct, 9);
    EXPECT_EQ(r.wrong, 1);
    EXPECT_EQ(r.reactionMs, 1444); // (5 x 1000 + 4 x 2000) / 9
}
