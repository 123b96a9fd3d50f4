/*
 * Tests the numberword puzzle pieces on grids built from the fixtures. The areas covered are the
 * geometry of letter cells, crosses and number squares, the letter values taken from letter
 * counts, the sums of the crosses, the limits on given letters, and the deduction pass that marks
 * and solves cells. Each test builds its own grids, mostly from countedGrid, so no test depends on
 * another.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

using namespace numberword;

TEST(Grid, GeometryOfSlotsCrossesAndNumberSquares) {
    EXPECT_EQ(int(letterCells().size()), kLetterCells);
    // Letter cells are the slots of the crosses. Row 1 column 1 is not one, and neither is row 0
    // or column 12, which lie off the grid.
    EXPECT_TRUE(isLetterCell(1, 2) && isLetterCell(2, 1) && isLetterCell(9, 10));
    EXPECT_FALSE(isLetterCell(1, 1) || isLetterCell(9, 11) || isLetterCell(0, 2) || isLetterCell(2, 12));
    EXPECT_EQ(crossing(1), (Cell{2, 2}));
    EXPECT_EQ(crossing(7), (Cell{4, 4})); // 5 (4/2 - 1) + 4/2
    EXPECT_EQ(crossing(20), (Cell{8, 10}));
    EXPECT_EQ(numberSquare(1), (Cell{3, 1}));
    EXPECT_EQ(crossAt(Cell{9, 9}), 20);
    EXPECT_EQ(crossAt(Cell{4, 4}), 7);
    // A cell that belongs to no cross gives 0, so cross numbers start at 1.
    EXPECT_EQ(crossAt(Cell{1, 11}), 0);
}

TEST(AssignLetterValues, RarestVowelSixtyAndRarestConsonantTheirNumber) {
    const LetterValues v = AssignLetterValues(countedGrid());
    const std::vector<LetterValue> vowels = {
        {'A', 9, 30}, {'E', 12, 20}, {'I', 4, 50}, {'O', 4, 40}, {'U', 1, 60}};
    EXPECT_EQ(v.vowels, vowels);
    ASSERT_EQ(v.consonants.size(), 17u);
    const std::string order = "BCDFGHJKLMNPRSTVW"; // rarest first, ties alphabetical
    // With 17 consonants the rarest is worth 17 and the most common is worth 1. Example: B at
    // position 0 is worth 17 - 0 = 17, and W at position 16 is worth 1.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(v.value(order[size_t(i)]), 17 - i) << order[size_t(i)];
    // Lookups ignore case. A letter that does not occur in the grid, such as Q, is worth 0.
    EXPECT_EQ(v.value('w'), 1);
    EXPECT_EQ(v.value('Q'), 0);
    EXPECT_EQ(v.letterWorth(50), 'I');
    EXPECT_TRUE(v.distinct());
}

TEST(AssignLetterValues, TwentyConsonantsAndAllVowelsWouldShareTheValueTwenty) {
    Grid grid = countedGrid();
    // Three more consonants in place of three W: 20 consonants, the rarest worth 20 like E.
    int changed = 0;
    for (const Cell& c : letterCells())
        if (grid.at(c) == 'w' && changed < 3 && !(c == Cell{3, 2})) grid.set(c, "xyz"[changed++]);
    const LetterValues v = AssignLetterValues(grid);
    EXPECT_EQ(v.consonants.size(), 20u);
    // The rarest of 20 consonants is worth 20, the same as E, so the values are no longer all
    // different.
    EXPECT_FALSE(v.distinct());
}

TEST(ComputeCrossSums, SumOfTheFiveLettersOfEachCross) {
    const Grid grid = countedGrid();
    const CrossSums sums = ComputeCrossSums(grid, AssignLetterValues(grid));
    EXPECT_EQ(sums[0], 91); // U 60 + T 3 + N 7 + E 20 + W 1
    int total = 0;
    for (int s : sums)
        total += s;
    // The total is compared with 100, which is 20 crosses times 5 letters.
    EXPECT_GT(total, 20 * 5);
}

TEST(GivensAllowed, NoThreeSideBySideInAWordAndAtMostThreePerCross) {
    struct Case {
        const char* what;
        std::vector<Cell> given;
        bool allowed;
    };
    // A given letter breaks the rules when it is the third side by side in a row or column, or the
    // fourth on one cross. Three spread out with gaps, or three arms of one cross, are allowed.
    const Case cases[] = {
        {"nothing given", {}, true},
        {"two side by side in row 2", {{2, 5}, {2, 6}}, true},
        {"three side by side in row 2", {{2, 5}, {2, 6}, {2, 7}}, false},
        {"three above each other in column 4", {{1, 4}, {2, 4}, {3, 4}}, false},
        {"two apart in column 4", {{3, 4}, {5, 4}, {7, 4}}, true},
        {"three at the row's end", {{8, 9}, {8, 10}, {8, 11}}, false},
        {"four arms of cross 4", {{1, 8}, {2, 7}, {2, 9}, {3, 8}}, false},
        {"three arms of cross 4", {{1, 8}, {2, 7}, {2, 9}}, true},
    };
    for (const Case& c : cases) {
        Grid g;
        for (const Cell& cell : c.given)
            g.set(cell, 'a');
        // Streaming the case name makes a failure show which case failed.
        EXPECT_EQ(GivensAllowed(g), c.allowed) << c.what;
    }
}

TEST(DeductionPass, OneUnknownIsMarkedAndTwoNotesSharingOneLetterSolveACell) {
    // Values: vowels A 30, E 20, I 50, O 40, U 60; consonants B 17, C 16, ... W 1 as in countedGrid.
    const Grid counted = countedGrid();
    const LetterValues values = AssignLetterValues(counted);
    Grid solution;
    for (const Cell& c : letterCells())
        solution.set(c, 'w');
    // Cross 1 misses (2,2) = u and (2,3) = b: 77 is only U + B. Cross 2 misses (2,3) = b and (2,4) = c:
    // 33 is B + C, A + T or E + G. Their notes share only B.
    solution.set(2, 2, 'u');
    solution.set(2, 3, 'b');
    solution.set(2, 4, 'c');
    const CrossSums sums = ComputeCrossSums(solution, values);
    Grid given;
    for (const Cell& c : {Cell{1, 2}, Cell{2, 1}, Cell{3, 2}, Cell{1, 4}, Cell{2, 5}, Cell{3, 4}, Cell{7, 10},
                          Cell{8, 9}, Cell{8, 11}, Cell{9, 10}}) // cross 20 misses only (8,10)
        given.set(c, solution.at(c));

    Deduction d(solution, values, sums, given);
    const Deduction::Pass first = d.DeductionPass();
    // After the first pass two cells are marked: (8,10), the only cell missing from cross 20, and
    // (2,3), the only letter that the notes of crosses 1 and 2 share.
    EXPECT_EQ(first.markedSolved, 2);
    // Of the 11 cells not given, only (2,3) becomes known. (8,10) is marked but stays unknown.
    EXPECT_EQ(first.unknown, kLetterCells - 10 - 1);
    EXPECT_EQ(d.known().at(2, 3), 'b');
    EXPECT_TRUE(d.markedSolved(Cell{8, 10}));
    EXPECT_EQ(d.known().at(8, 10), ' '); // marked, not known
    EXPECT_FALSE(d.markedSolved(Cell{2, 2}));

    // With (2,3) known, crosses 1 and 2 miss one cell each: marked, still not known.
    const Deduction::Pass second = d.DeductionPass();
    // The count of marked cells is a running total: the first pass's 2 plus (2,2) and (2,4).
    // Marking alone leaves unknown where it was.
    EXPECT_EQ(second.markedSolved, 4);
    EXPECT_EQ(second.unknown, first.unknown);
    EXPECT_TRUE(d.markedSolved(Cell{2, 2}) && d.markedSolved(Cell{2, 4}));
    EXPECT_EQ(d.known().at(2, 2), ' ');
}
