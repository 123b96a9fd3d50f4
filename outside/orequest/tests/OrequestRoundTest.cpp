/*
 * Tests the Ore-Quest round model with seeded randoms, so every run draws the same layers. The
 * first test sweeps the three difficulties over forty seeds each and checks the shape of every
 * layer. The second plays one hard layer per case through pick or timeOut and checks the answer,
 * the depth, the gold list and the stored row. It then plays a whole easy round and checks what
 * happens after it ends.
 */
#include "outside/orequest/OrequestRound.h"
#include "common/RandomInt.h"

#include <gtest/gtest.h>
#include <set>

using namespace orequest;

// Checks each layer of 120 rounds: ten layers per round, a pair inside the level's table and
// multiplier bounds, the level's nugget count, no repeated nugget, none below 1, and a right
// nugget present.
TEST(OrequestRound, TenDivisionsOfTheLevelInBothFormsWithOneRightNuggetEach) {
    std::set<Form> forms;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        for (unsigned seed = 0; seed < 40; ++seed) {
            OrequestRound round(difficulty, mm::seededRandom(seed));
            const outside::Level& l = round.level();
            ASSERT_EQ(round.layers().size(), 10u);
            for (const Layer& layer : round.layers()) {
                forms.insert(layer.form);
                EXPECT_TRUE(layer.pair.table >= 1 && layer.pair.table <= l.maxTable);
                EXPECT_TRUE(layer.pair.multiplier >= 1 && layer.pair.multiplier <= l.maxMultiplier);
                ASSERT_EQ(int(layer.nuggets.size()), nuggetCount(difficulty));
                // The set drops duplicates, so equal sizes prove that no nugget value repeats, and
                // the set's smallest element being at least 1 rules out zero and negative nuggets.
                const std::set<int> distinct(layer.nuggets.begin(), layer.nuggets.end());
                EXPECT_EQ(distinct.size(), layer.nuggets.size());
                EXPECT_GE(*distinct.begin(), 1);
                ASSERT_GE(layer.rightNugget(), 0);
            }
        }
    }
    // Across the 120 rounds both question forms must have turned up, not only one.
    EXPECT_EQ(forms.size(), 2u);
    EXPECT_EQ(nuggetCount(1), 3);
    EXPECT_EQ(nuggetCount(3), 5);
}

TEST(OrequestRound, PicksScoreTheCountdownAndEveryLayerIsDug) {
    // Hard: 10 s a layer, 300 points counting down to 30.
    struct Case {
        // Any offset at or above zero is added to the right nugget's index and wrapped, so an
        // offset of 1 always lands on a different nugget.
        int offset; // from the right nugget; -1 lets the time run out
        qint64 elapsedMs;
        bool correct;
        int points;
    };
    // The points fall linearly from 300 to 30 over 10 s, so at 5000 ms the score is 300 - 270 ×
    // 0.5 = 165. A pick at exactly 10000 ms counts as late and scores nothing.
    const Case cases[] = {{0, 0, true, 300},
                          {0, 5000, true, 165},
                          {1, 2000, false, 0},
                          {0, 10000, false, 0},
                          {-1, 0, false, 0}};
    for (const Case& c : cases) {
        OrequestRound round(3, mm::seededRandom(11));
        const Layer layer = round.current();
        const int count = int(layer.nuggets.size());
        const OrequestRound::Answer* a =
            c.offset < 0 ? round.timeOut()
                         : round.pick((layer.rightNugget() + c.offset) % count, c.elapsedMs);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->correct, c.correct) << c.offset << " at " << c.elapsedMs;
        EXPECT_EQ(a->points, c.points);
        // A wrong pick or a time-out still digs the layer, so depth and gold both grow by one
        // whatever happened.
        EXPECT_EQ(round.depth(), 1) << "the layer is dug whatever the pick";
        EXPECT_EQ(round.gold(), std::vector<bool>{c.correct});
        // The stored row holds the product first, then the table, then the multiplier, the chosen
        // value and the form as its further numbers.
        const outside::AnswerRow row = round.result().answers[0];
        EXPECT_EQ(row.first, layer.pair.product());
        EXPECT_EQ(row.second, layer.pair.table);
        EXPECT_EQ(row.further[0], layer.pair.multiplier);
        EXPECT_EQ(row.further[1], a->chosen);
        EXPECT_EQ(row.further[2], int(layer.form));
    }
    OrequestRound round(1, mm::seededRandom(1));
    // Easy has three nuggets, so index 7 is refused with nullptr and nothing is recorded.
    EXPECT_FALSE(round.pick(7, 0)) << "no such nugget";
    // Ten right picks dig all ten layers; after that any pick returns nullptr and the tally stays
    // at 10.
    for (int i = 0; i < 10; ++i)
        round.pick(round.current().rightNugget(), 100);
    EXPECT_TRUE(round.finished());
    EXPECT_FALSE(round.pick(0, 0));
    EXPECT_EQ(round.result().correct, 10);
}
