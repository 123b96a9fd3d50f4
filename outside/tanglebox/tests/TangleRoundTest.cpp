/*
 * Tests TangleRound on its own with seeded random numbers. The tests cover how the two boxes are
 * dealt, how a tie is judged, scored and recorded, and how a box ends by being filled or by timing
 * out. Each case builds a fresh round, so a seed always gives the same boxes.
 */
#include "outside/tanglebox/TangleRound.h"
#include "common/RandomInt.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace tanglebox;

TEST(TangleRound, TwoBoxesOfFiveDifferentQuestionsOfTheLevelWithTheirAnswersShuffled) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        // Forty seeds at each of the three levels give many deals in which a clash or a repeated
        // pair could show.
        for (unsigned seed = 0; seed < 40; ++seed) {
            TangleRound round(difficulty, mm::seededRandom(seed));
            std::set<std::pair<int, int>> pairs;
            for (const Box& box : round.boxes()) {
                std::multiset<int> products, answers(box.answers.begin(), box.answers.end());
                for (const outside::Pair& p : box.questions) {
                    pairs.insert({p.table, p.multiplier});
                    products.insert(p.product());
                    EXPECT_TRUE(p.table >= 1 && p.table <= round.level().maxTable);
                    EXPECT_TRUE(p.multiplier >= 1 && p.multiplier <= round.level().maxMultiplier);
                }
                EXPECT_EQ(std::set<int>(products.begin(), products.end()).size(), 5u) << "one answer each";
                // Equal multisets mean the answers are exactly the products, reordered.
                EXPECT_EQ(products, answers);
            }
            // Ten distinct pairs across both boxes means no pair was dealt twice.
            EXPECT_EQ(pairs.size(), 10u);
        }
    }
}

TEST(TangleRound, TiesScoreAtTheFirstTryOnlyAndOddTiesAreIgnored) {
    // Easy: 20 s a question, so 100 s a box; 100 points counting down to 10.
    struct Case {
        const char* what;
        std::vector<std::pair<int, qint64>> tries; // answer offsets from the right one, and when
        std::vector<TangleRound::Tie> ties;
        bool correct;
        int points, chosenOffset; // chosenOffset -1: no record
    };
    using T = TangleRound::Tie;
    // "half the time": 50 s of 100 s takes 100 points halfway down to 10, which is 55. "too late":
    // 100000 ms equals the limit, which tie refuses.
    const Case cases[] = {
        {"at once", {{0, 0}}, {T::Right}, true, 100, 0},
        {"half the time", {{0, 50000}}, {T::Right}, true, 55, 0},
        {"wrong first", {{1, 1000}, {2, 2000}, {0, 3000}}, {T::Wrong, T::Wrong, T::Right}, false, 0, 1},
        {"too late", {{0, 100000}}, {T::Ignored}, false, 0, -1},
    };
    for (const Case& c : cases) {
        TangleRound round(1, mm::seededRandom(4));
        const Box box = round.box();
        const int right = box.answerOf(0);
        // Offsets are added to the right slot modulo 5, so offsets 1 and 2 are always wrong slots.
        for (size_t i = 0; i < c.tries.size(); ++i)
            EXPECT_EQ(round.tie(0, (right + c.tries[i].first) % 5, c.tries[i].second), c.ties[i])
                << c.what << i;
        // An ignored tie records nothing; a right tie records exactly one answer for question 0.
        ASSERT_EQ(round.tally().count(), c.chosenOffset < 0 ? 0 : 1) << c.what;
        if (c.chosenOffset < 0) continue;
        const outside::RoundResult r = round.result();
        EXPECT_EQ(r.answers[0].correct, c.correct) << c.what;
        EXPECT_EQ(r.score, c.points) << c.what;
        // chosenOffset 1 means the record keeps the first wrong answer tried, not later ones.
        EXPECT_EQ(r.answers[0].further[0], box.answers[size_t((right + c.chosenOffset) % 5)]) << c.what;
        EXPECT_EQ(round.tiedTo(0), right);
        EXPECT_EQ(round.tie(0, right, 0), T::Ignored) << "tied already";
        EXPECT_EQ(round.tie(1, right, 0), T::Ignored) << "the answer is taken";
    }
}

TEST(TangleRound, ABoxEndsWhenAllAreTiedOrItsTimeRunsOut) {
    TangleRound round(2, mm::seededRandom(8));
    EXPECT_FALSE(round.nextBox()) << "the box is still open";
    for (int q = 0; q < 5; ++q)
        ASSERT_EQ(round.tie(q, round.box().answerOf(q), 1000 * (q + 1)), TangleRound::Tie::Right);
    EXPECT_TRUE(round.boxDone());
    EXPECT_FALSE(round.timeOut()) << "nothing open";
    ASSERT_TRUE(round.nextBox());
    EXPECT_EQ(round.boxNumber(), 1);
    // A wrong tie records nothing, so question 2's right tie at 2000 ms has a reaction of 2000
    // from the box's start.
    round.tie(3, (round.box().answerOf(3) + 1) % 5, 500);
    round.tie(2, round.box().answerOf(2), 2000);
    // timeOut closes questions 0, 1, 3 and 4 as wrong, giving 5 + 1 right and 4 wrong.
    EXPECT_TRUE(round.timeOut());
    ASSERT_TRUE(round.nextBox());
    EXPECT_TRUE(round.finished());
    const outside::RoundResult r = round.result();
    EXPECT_EQ(r.correct, 6);
    EXPECT_EQ(r.wrong, 4);
    // 7000 ms over the 6 right ties is 1166.7, which matches the expected 1167.
    EXPECT_EQ(r.reactionMs, 1167); // 5 x 1000 ms in the first box, 2000 ms in the second
    const auto& last = r.answers.back();
    // The last record is question 4 of the second box, closed by timeOut without any try.
    EXPECT_EQ(last.further[0], 0) << "never tied";
}
