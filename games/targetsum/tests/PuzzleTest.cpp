/*
 * Checks the puzzle generator through its random-number function: divisor choice, row drawing,
 * column operator drawing, blanking per level and the level table. ScriptedRandom makes the
 * generator's draws exact, so a test fixes both the order and the ranges of the draws and the
 * values they return. A single ScriptedRandom can back several generator calls in a row, because
 * every function() it hands out reads the same queue. The property tests use mm::seededRandom over
 * many seeds instead and check rules that every generated puzzle must meet.
 */
#include "games/targetsum/Puzzle.h"
#include "games/targetsum/Evaluator.h"

#include <deque>
#include <gtest/gtest.h>

using namespace targetsum;

namespace {

// One expected call: the range [lo, hi] the generator must ask for, and the value handed back.
struct Draw {
    int lo, hi, value;
};

// Hands out the scripted draws, checking that each is asked for with the scripted range, then carries
// on with a seeded sequence.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<Draw> draws) : draws_(std::move(draws)) {}
    mm::RandomInt function() {
        // The lambda captures this, so the ScriptedRandom must outlive every use of the returned
        // function. A range mismatch is a non-fatal failure and the scripted value is still
        // returned, so the draws after it stay aligned.
        return [this](int lo, int hi) {
            // Once the script is used up, draws come from a seed-7 sequence, so a generator that
            // draws more than scripted still gets numbers instead of stopping.
            if (draws_.empty()) return fallback_(lo, hi);
            const Draw d = draws_.front();
            draws_.pop_front();
            EXPECT_EQ(lo, d.lo) << "draw for " << d.value;
            EXPECT_EQ(hi, d.hi) << "draw for " << d.value;
            return d.value;
        };
    }
    // Scripted draws not yet taken; 0 at the end of a test shows the generator consumed the whole
    // script in order.
    size_t left() const { return draws_.size(); }

private:
    std::deque<Draw> draws_;
    mm::RandomInt fallback_ = mm::seededRandom(7);
};

bool isMulDiv(char op) {
    return op == '*' || op == '/';
}

} // namespace

// count is the number of divisors from 2 to n, and draws are 1-based indices into them in
// ascending order: 12 has 2, 3, 4, 6, 12, so index 1 gives 2 and index 5 gives 12; 24 has 2, 3, 4,
// 6, 8, 12, 24, so 7 draws to choose from.
TEST(RandomDivisor, DrawsAmongTheDivisorsFromTwo) {
    const struct {
        int n;
        int count; // divisors 2..n
        int first, last;
    } cases[] = {{12, 5, 2, 12}, {25, 2, 5, 25}, {13, 1, 13, 13}, {2, 1, 2, 2}, {24, 7, 2, 24}};
    for (const auto& c : cases) {
        ScriptedRandom first({{1, c.count, 1}});
        EXPECT_EQ(randomDivisor(c.n, first.function()), c.first) << c.n;
        ScriptedRandom last({{1, c.count, c.count}});
        EXPECT_EQ(randomDivisor(c.n, last.function()), c.last) << c.n;
    }
    // Below 2 there is nothing to draw from.
    ScriptedRandom none({});
    // n of 1, 0 or below all give 1.
    for (int n : {1, 0, -6})
        EXPECT_EQ(randomDivisor(n, none.function()), 1);
}

TEST(MakePuzzle, RowPhaseDrawsInTheGivenOrder) {
    // The draws of all three rows are queued together and taken in this order. Row 1 and each
    // attempt at row 3 take nine draws; row 2 takes ten because of the repeated divisor draw. The
    // failed first attempt at row 3 is drawn in full before the redraw starts.
    ScriptedRandom random({
        // 1 / 1 * 6 + 5 + 4: after '/' behind a 1 the number is (0..2) x 1 + 1.
        {1, 4, 4},
        {1, 25, 1},
        {1, 4, 3},
        {0, 2, 0},
        {1, 2, 1},
        {1, 12, 6},
        {1, 2, 1},
        {1, 25, 5},
        {1, 25, 4},
        // 6 * 4 / 2 + 10 - 3: after '/' the divisor is drawn twice, the second one counts.
        {1, 4, 3},
        {1, 25, 6},
        {1, 4, 4},
        {1, 12, 4},
        {1, 2, 1},
        {1, 2, 2},
        {1, 2, 1},
        {1, 2, 2},
        {1, 25, 10},
        {1, 25, 3},
        // 1 / 3 + 1 + 1 + 1 is not whole: the row is drawn again, as 5 + 1 + 1 + 1 + 1.
        {1, 4, 4},
        {1, 25, 1},
        {1, 4, 1},
        {0, 2, 2},
        {1, 2, 1},
        {1, 25, 1},
        {1, 2, 1},
        {1, 25, 1},
        {1, 25, 1},
        {1, 4, 1},
        {1, 25, 5},
        {1, 2, 1},
        {1, 25, 1},
        {1, 2, 1},
        {1, 25, 1},
        {1, 2, 1},
        {1, 25, 1},
        {1, 25, 1},
    });
    Grid grid;
    // drawRow fills the row and returns its value as the target: 1/1*6 is 6, plus 5 plus 4 gives
    // 15.
    EXPECT_EQ(drawRow(grid, 1, random.function()), 15);
    EXPECT_EQ(rowText(grid, 1), "1/1*6+5+4");
    // 6*4 is 24, /2 is 12, +10 is 22, -3 is 19.
    EXPECT_EQ(drawRow(grid, 2, random.function()), 19);
    EXPECT_EQ(rowText(grid, 2), "6*4/2+10-3");
    EXPECT_EQ(drawRow(grid, 3, random.function()), 9);
    EXPECT_EQ(rowText(grid, 3), "5+1+1+1+1");
    EXPECT_EQ(random.left(), 0u);
}

// The numbers are set by hand, so drawColumnOperators draws only the operators and returns the
// column's value: 12/4 is 3, +20-3-5 gives 15; 2*3 is 6, plus three 25s gives 81.
TEST(MakePuzzle, ColumnPhaseDrawsOnlyOperators) {
    Grid grid;
    // grid.number(r, c) takes the row first, so these fill columns 1 and 2 from top to bottom.
    const int first[] = {12, 4, 20, 3, 5}, second[] = {2, 3, 25, 25, 25};
    for (int r = 1; r <= kSize; ++r) {
        grid.number(r, 1) = first[r - 1];
        grid.number(r, 2) = second[r - 1];
    }
    ScriptedRandom random({
        // '/' is given (4 divides 12); above 20 only '+' or '-'; '*' after '+' is drawn again.
        {1, 2, 1},
        {1, 3, 3},
        {1, 2, 2},
        {1, 3, 2},
        // 2 + 3 - 25 - 25 - 25 is below 1: drawn again.
        {1, 3, 1},
        {1, 2, 2},
        {1, 2, 2},
        {1, 2, 2},
        {1, 3, 3},
        {1, 2, 1},
        {1, 2, 1},
        {1, 2, 1},
    });
    EXPECT_EQ(drawColumnOperators(grid, 1, random.function()), 15);
    EXPECT_EQ(columnText(grid, 1), "12/4+20-3-5");
    EXPECT_EQ(drawColumnOperators(grid, 2, random.function()), 81);
    EXPECT_EQ(columnText(grid, 2), "2*3+25+25+25");
    EXPECT_EQ(random.left(), 0u);
}

TEST(MakePuzzle, EveryLineReachesItsTargetUnderTheOperatorRules) {
    // A new puzzle shows its full solution: the grid equals it and no cell is open until
    // hideForLevel runs.
    for (quint32 seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        const Puzzle p = makePuzzle(mm::seededRandom(seed));
        const Grid& g = p.solution;
        ASSERT_EQ(p.grid, g);
        ASSERT_EQ(p.open, OpenCells());
        int rowSum = 0, columnSum = 0;
        for (int i = 1; i <= kSize; ++i) {
            const int rowTarget = p.rowTargets[size_t(i - 1)];
            const int columnTarget = p.columnTargets[size_t(i - 1)];
            EXPECT_TRUE(rowTarget >= 1 && rowTarget <= 200);
            EXPECT_TRUE(columnTarget >= 1 && columnTarget <= 200);
            // Every row and column of the solution must evaluate to its target.
            EXPECT_TRUE(reachesTarget(evaluate(rowText(g, i)), rowTarget)) << rowText(g, i);
            EXPECT_TRUE(reachesTarget(evaluate(columnText(g, i)), columnTarget)) << columnText(g, i);
            rowSum += rowTarget;
            columnSum += columnTarget;

            bool rowPlusMinus = false, columnPlusMinus = false;
            for (int k = 1; k <= kOperators; ++k) {
                const char r = g.rowOperator(i, k);
                const char c = g.columnOperator(i, k);
                ASSERT_NE(std::string("+-*/").find(r), std::string::npos);
                ASSERT_NE(std::string("+-*/").find(c), std::string::npos);
                // '*' and '/' only at positions 1 and 2 of a row, never after its first '+' or '-'.
                if (isMulDiv(r)) {
                    EXPECT_TRUE(k <= 2 && !rowPlusMinus) << rowText(g, i);
                }
                // The flag stays set once a '+' or '-' is seen, so a later '*' or '/' in the same
                // row fails the check above.
                rowPlusMinus = rowPlusMinus || !isMulDiv(r);
                // A column's '*' stands above a number of at most 12, never after a '+' or '-'.
                if (isMulDiv(c)) {
                    EXPECT_FALSE(columnPlusMinus) << columnText(g, i);
                }
                if (c == '*') {
                    EXPECT_LE(g.number(k + 1, i), 12);
                }
                // '/' may appear in a column only as its first operator.
                if (k > 1) {
                    EXPECT_NE(c, '/') << columnText(g, i);
                }
                columnPlusMinus = columnPlusMinus || !isMulDiv(c);
            }
            // A column starts with '/' exactly when its second number (at least 2) divides the top one.
            const int top = g.number(1, i), second = g.number(2, i);
            // Checked both ways: a divisible pair must give '/', and '/' must have a divisor of at
            // least 2 that divides evenly.
            EXPECT_EQ(g.columnOperator(i, 1) == '/', second >= 2 && top % second == 0) << columnText(g, i);
            for (int k = 1; k <= kSize; ++k)
                EXPECT_TRUE(g.number(i, k) >= 1 && g.number(i, k) <= 25);
        }
        // Row targets and column targets both add up to the same total.
        EXPECT_EQ(rowSum, p.total);
        EXPECT_EQ(columnSum, p.total);
    }
}

TEST(HideForLevel, BlanksPerLevel) {
    for (int level = 1; level <= 3; ++level) {
        const Level& params = *findLevel(level);
        for (quint32 seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            // The same random function drives makePuzzle and then hideForLevel, so blanking
            // continues the seeded sequence.
            const mm::RandomInt random = mm::seededRandom(seed);
            Puzzle p = makePuzzle(random);
            // A stale flag on (1,1): the checks below fail unless hideForLevel clears it when that
            // cell is not blanked.
            p.open.number(1, 1) = true; // flags of an earlier blanking are cleared first
            hideForLevel(p, level, random);
            int numbers = 0, rowOps = 0, columnOps = 0;
            for (int i = 1; i <= kSize; ++i) {
                int inRow = 0, opsInRow = 0, opsInColumn = 0;
                for (int k = 1; k <= kSize; ++k) {
                    const bool blank = p.grid.number(i, k) == kBlankNumber;
                    // A cell counts as open exactly when it shows the blank value, and every
                    // number that is not blank still equals the solution.
                    EXPECT_EQ(p.open.number(i, k), blank);
                    if (!blank) {
                        EXPECT_EQ(p.grid.number(i, k), p.solution.number(i, k));
                    }
                    inRow += blank;
                }
                for (int k = 1; k <= kOperators; ++k) {
                    const bool rowBlank = p.grid.rowOperator(i, k) == kBlankOperator;
                    const bool columnBlank = p.grid.columnOperator(i, k) == kBlankOperator;
                    EXPECT_EQ(p.open.rowOperator(i, k), rowBlank);
                    EXPECT_EQ(p.open.columnOperator(i, k), columnBlank);
                    opsInRow += rowBlank;
                    opsInColumn += columnBlank;
                }
                if (params.openNumbers > 0) {
                    EXPECT_GE(inRow, 1);
                }
                // Operator blanks are spread evenly over the lines: 5 per level means 1 in each of
                // the 5 rows, 15 means 3.
                EXPECT_EQ(opsInRow, params.openRowOperators / kSize);
                EXPECT_EQ(opsInColumn, params.openColumnOperators / kSize);
                numbers += inRow;
                rowOps += opsInRow;
                columnOps += opsInColumn;
            }
            EXPECT_EQ(numbers, params.openNumbers);
            EXPECT_EQ(rowOps, params.openRowOperators);
            EXPECT_EQ(columnOps, params.openColumnOperators);
        }
    }
}

TEST(Levels, Table) {
    const struct {
        int level, numbers, rowOps, columnOps, points, step;
    } cases[] = {{1, 8, 0, 0, 18000, 10}, {2, 8, 5, 5, 20000, 15}, {3, 0, 15, 15, 25000, 20}};
    for (const auto& c : cases) {
        const Level* l = findLevel(c.level);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->openNumbers, c.numbers);
        EXPECT_EQ(l->openRowOperators, c.rowOps);
        EXPECT_EQ(l->openColumnOperators, c.columnOps);
        EXPECT_EQ(l->startPoints, c.points);
        EXPECT_EQ(l->pointStep, c.step);
    }
    // Only levels 1 to 3 exist; anything else gives nullptr.
    EXPECT_EQ(findLevel(0), nullptr);
    EXPECT_EQ(findLevel(4), nullptr);
}
