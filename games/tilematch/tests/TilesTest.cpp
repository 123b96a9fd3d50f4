/*
 * Checks the tile-puzzle rules against known results: the three level settings, the order in which
 * candidate edges are drawn, agreement between the fast arrangement count and the count over all
 * orders, and what generated sets promise. Random draws come from seeded generators, so every run
 * sees the same sets.
 */
#include "games/tilematch/Tiles.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tilematch;

namespace {

// Passed as the limit to countArrangements when the whole count is wanted rather than a count
// capped at a small number.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Random edges with no structure at all.
TileSet anyTiles(int maxValue, const mm::RandomInt& random) {
    // Each of the set's tiles gets four independent draws from 1..maxValue, so neighbouring edges
    // need not match and many of these sets have no arrangement at all.
    TileSet tiles;
    for (Tile& t : tiles)
        t = {random(1, maxValue), random(1, maxValue), random(1, maxValue), random(1, maxValue)};
    return tiles;
}

} // namespace

TEST(Tiles, LevelTable) {
    const struct {
        int level, maxValue, start, loss;
    } cases[] = {{1, 9, 6000, 10}, {2, 6, 12000, 20}, {3, 4, 15000, 20}};
    for (const auto& c : cases) {
        const Level* l = findLevel(c.level);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->maxValue, c.maxValue);
        EXPECT_EQ(l->startScore, c.start);
        EXPECT_EQ(l->lossPerTick, c.loss);
    }
    EXPECT_EQ(findLevel(0), nullptr);
    EXPECT_EQ(findLevel(4), nullptr);
}

TEST(Tiles, CandidateEdgesAreDrawnCentreFirstThenMiddlesThenCorners) {
    int n = 0;
    const TileSet t = candidateTiles(24, [&n](int lo, int hi) {
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, 24);
        return ++n;
    });
    // 24 draws fill a 3×3 set because each edge shared by two neighbours is drawn once: value 1 is
    // both tile 5's top and tile 2's bottom.
    EXPECT_EQ(n, 24);
    // top, left, right, bottom of tiles 1..9; the numbers give the order of the draws.
    const TileSet expected = {{
        {17, 18, 6, 8},
        {5, 6, 7, 1},
        {19, 7, 20, 11},
        {8, 9, 2, 10},
        {1, 2, 3, 4},
        {11, 3, 12, 13},
        {10, 21, 14, 22},
        {4, 14, 15, 16},
        {13, 15, 23, 24},
    }};
    EXPECT_EQ(t, expected);
}

TEST(Tiles, FastCountEqualsTheCountOverAllOrders) {
    const mm::RandomInt random = mm::seededRandom(2024);
    int unique = 0, several = 0, none = 0;
    for (int maxValue : {9, 6, 4, 3, 2}) {
        for (int i = 0; i < 100; ++i) {
            // Three quarters of each batch are candidate sets and the rest are unstructured ones,
            // so sets with one, several and no solutions all occur.
            const TileSet tiles = i < 75 ? candidateTiles(maxValue, random) : anyTiles(maxValue, random);
            const int all = countAllOrders(tiles);
            ASSERT_EQ(countArrangements(tiles, kNoLimit), all) << maxValue << " #" << i;
            // With a limit of 2 the count stops early, so the expected value is the full count
            // capped at 2.
            ASSERT_EQ(countArrangements(tiles, 2), std::min(all, 2)) << maxValue << " #" << i;
            unique += all == 1;
            several += all > 1;
            none += all == 0;
        }
    }
    // The sample holds every kind of set.
    EXPECT_GT(unique, 20);
    EXPECT_GT(several, 20);
    EXPECT_GT(none, 5);

    TileSet same;
    same.fill({1, 1, 1, 1});
    // Nine identical tiles fit in every order, so both counts give 9! = 362880, while the capped
    // count still stops at 2.
    EXPECT_EQ(countAllOrders(same), 362880);
    EXPECT_EQ(countArrangements(same, kNoLimit), 362880);
    EXPECT_EQ(countArrangements(same, 2), 2);
}

TEST(Tiles, GeneratedSetsHaveOneSolutionAndEveryValue) {
    for (int level = 1; level <= 3; ++level) {
        const int m = findLevel(level)->maxValue;
        const mm::RandomInt random = mm::seededRandom(quint32(level));
        for (int i = 0; i < 200; ++i) {
            const TileSet tiles = generateTiles(m, random);
            ASSERT_FALSE(hasIdenticalTiles(tiles));
            ASSERT_TRUE(usesEveryValue(tiles, m));
            // A generated set must be free of duplicates, use each value from 1 to the level's
            // maxValue and have exactly one arrangement.
            ASSERT_EQ(countArrangements(tiles, kNoLimit), 1) << "level " << level;
            for (const Tile& t : tiles)
                for (int v : {t.top, t.left, t.right, t.bottom})
                    ASSERT_TRUE(v >= 1 && v <= m);
        }
        // The same draws give the same set whichever count decides.
        EXPECT_EQ(generateTiles(m, mm::seededRandom(99), Counting::AllOrders),
                  generateTiles(m, mm::seededRandom(99)));
    }
}

TEST(Tiles, SetChecks) {
    TileSet tiles = candidateTiles(9, mm::seededRandom(5));
    tiles[3] = {1, 2, 3, 4};
    tiles[7] = {1, 2, 3, 4};
    EXPECT_TRUE(hasIdenticalTiles(tiles));
    // Swapping right and bottom makes the tiles differ, so equality compares edges in place.
    tiles[7] = {1, 2, 4, 3};
    EXPECT_FALSE(hasIdenticalTiles(tiles));

    TileSet few;
    few.fill({1, 2, 3, 1});
    // Every tile {1,2,3,1} covers 1..3 but never 4.
    EXPECT_TRUE(usesEveryValue(few, 3));
    EXPECT_FALSE(usesEveryValue(few, 4));
}
