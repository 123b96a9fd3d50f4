/*
 * Checks the chart drill's list builders and its start check against a seeded or a scripted random
 * source. buildQuestionList must return QuestionCount cells from the ticked tables, with
 * multipliers 1 to 12 and no cell within three questions of itself, drawing again whenever a draw
 * repeats. buildMultiplesList must leave out table 1 and give ascending multipliers, and
 * checkStart must refuse an empty selection and table 1 alone for multiples. The helpers build
 * TableSelection arrays in which table t sits at index t - 1.
 */
#include "trainer/practice/chart/ChartLists.h"
#include "common/RandomInt.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace chart;

namespace {

// Starts all false, so an empty list gives the no-table case; table 7 sets index 6.
TableSelection tables(std::initializer_list<int> chosen) {
    TableSelection selected{};
    for (int t : chosen)
        selected[size_t(t - 1)] = true;
    return selected;
}

TableSelection allTables() {
    TableSelection selected;
    selected.fill(true);
    return selected;
}

} // namespace

TEST(ChartLists, NoCellRepeatsWithinThreeQuestions) {
    // Table 7 alone leaves only twelve possible cells, the tightest case for the three-question
    // rule.
    for (const TableSelection& selected : {allTables(), tables({7}), tables({1, 2})}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            const std::vector<Cell> list = buildQuestionList(selected, mm::seededRandom(seed));
            ASSERT_EQ(list.size(), size_t(QuestionCount));
            for (size_t j = 0; j < list.size(); ++j) {
                EXPECT_TRUE(selected[size_t(list[j].table - 1)]);
                EXPECT_GE(list[j].multiplier, 1);
                EXPECT_LE(list[j].multiplier, 12);
                for (size_t back = 1; back <= 3 && back <= j; ++back)
                    ASSERT_NE(list[j], list[j - back]) << "question " << j + 1;
            }
        }
    }
}

TEST(ChartLists, RepeatedDrawsAreDrawnAgain) {
    // Draws of table index 0 (table 7) with multipliers 3, 3, 3, 4, 3, 4, 5: the second question may
    // not be 7x3 again, the third neither 7x3 nor 7x4.
    std::vector<int> script{0, 3, 0, 3, 0, 3, 0, 4, 0, 3, 0, 4, 0, 5};
    size_t next = 0;
    int after = 0; // then every value in turn
    RandomInt scripted = [&](int lo, int hi) {
        // Once the script is spent it returns lo, lo + 1, and so on, wrapping past hi, so the rest
        // of the list can still be built.
        return next < script.size() ? script[next++] : lo + after++ % (hi - lo + 1);
    };
    const TableSelection selected = tables({7});
    std::vector<Cell> list = buildQuestionList(selected, scripted);
    // 7x3 is taken and the next two 7x3 draws are drawn again; 7x4 is taken; then 7x3 and 7x4 are
    // both too recent, so 7x5 follows.
    EXPECT_EQ(list[0], (Cell{7, 3}));
    EXPECT_EQ(list[1], (Cell{7, 4}));
    EXPECT_EQ(list[2], (Cell{7, 5}));
}

TEST(ChartLists, MultiplesNeverUseTableOne) {
    struct Case {
        TableSelection selected;
        std::set<int> allowed;
        bool varied; // no table within three entries of itself
    };
    // varied is false wherever fewer than four usable tables remain, since an entry must differ
    // from each of the three before it.
    const Case cases[] = {
        {allTables(), {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true},
        {tables({1, 2}), {2}, false},
        // Four tables with table 1 leave three: drawing them without repeats would never end.
        {tables({1, 2, 3, 4}), {2, 3, 4}, false},
        {tables({2, 3, 4, 5}), {2, 3, 4, 5}, true},
    };
    for (const Case& c : cases) {
        const std::vector<MultiplesEntry> list = buildMultiplesList(c.selected, mm::seededRandom(11));
        ASSERT_EQ(list.size(), size_t(MultiplesCount));
        std::set<int> used;
        for (size_t i = 0; i < list.size(); ++i) {
            const MultiplesEntry& e = list[i];
            used.insert(e.table);
            if (c.varied) {
                for (size_t back = 1; back <= 3 && back <= i; ++back)
                    ASSERT_NE(e.table, list[i - back].table) << "entry " << i + 1;
            }
            // Eight different multipliers 1..12, ascending.
            for (size_t k = 0; k < e.multipliers.size(); ++k) {
                EXPECT_GE(e.multipliers[k], 1);
                EXPECT_LE(e.multipliers[k], 12);
                if (k > 0) {
                    EXPECT_LT(e.multipliers[k - 1], e.multipliers[k]);
                }
            }
        }
        // With seed 11 every usable table appears at least once, and table 1 never does.
        EXPECT_EQ(used, c.allowed);
    }
}

TEST(ChartLists, ListsThatCannotBeBuiltAreRefused) {
    // Table 1 alone passes for multiplication but not for multiples; with table 12 beside it,
    // multiples are accepted.
    EXPECT_EQ(checkStart(tables({}), Kind::Multiplication), StartRefusal::NoTable);
    EXPECT_EQ(checkStart(tables({}), Kind::Multiples), StartRefusal::NoTable);
    EXPECT_EQ(checkStart(tables({1}), Kind::Multiples), StartRefusal::OnlyTableOne);
    EXPECT_EQ(checkStart(tables({1}), Kind::Multiplication), StartRefusal::None);
    EXPECT_EQ(checkStart(tables({1, 12}), Kind::Multiples), StartRefusal::None);
}
