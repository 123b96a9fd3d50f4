/*
 * Checks that RandomInt draws, from the system source or a seeded one, cover an inclusive range,
 * and that a one-value range returns that value. Equal seeds must repeat a sequence and different
 * seeds must differ, while a copy must draw from the same generator as its source.
 */
#include "common/RandomInt.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

TEST(RandomInt, DrawsEveryValueOfTheRangeBothEndsIncluded) {
    for (const mm::RandomInt& random : {mm::systemRandom(), mm::seededRandom(3)}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random(-2, 4);
            ASSERT_TRUE(v >= -2 && v <= 4) << v;
            seen.insert(v);
        }
        // The range -2 to 4 holds 7 values, and 2000 draws must hit each one.
        EXPECT_EQ(seen.size(), 7u);
        EXPECT_EQ(random(5, 5), 5);
    }
}

TEST(RandomInt, SeededSequencesRepeat) {
    const auto draw = [](const mm::RandomInt& random) {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(random(1, 1000));
        return v;
    };
    EXPECT_EQ(draw(mm::seededRandom(42)), draw(mm::seededRandom(42)));
    EXPECT_NE(draw(mm::seededRandom(42)), draw(mm::seededRandom(43)));
    // Copies share one generator: a replayed game continues the sequence instead of repeating it.
    const mm::RandomInt a = mm::seededRandom(42);
    const mm::RandomInt b = a;
    // Both calls draw from one shared stream, so b's fifty values follow a's instead of matching
    // them.
    EXPECT_NE(draw(a), draw(b));
}
