/*
 * Builds a number-grid puzzle whose rows and columns are arithmetic lines, each evaluating to a
 * whole target, and then hides cells for a level. makePuzzle draws every row's numbers and
 * operators with drawRow, then only the column operators with drawColumnOperators, and repeats
 * until the column targets add up to the same total as the row targets. The finished grid is
 * copied into the puzzle's solution before hideForLevel overwrites chosen cells with blanks and
 * marks them in the open mask, so hideForLevel must come after makePuzzle.
 */
#include "Puzzle.h"

#include "Evaluator.h"

#include <numeric>

namespace targetsum {
namespace {

constexpr std::array<Level, 3> kLevels = {{
    {8, 0, 0, 18000, 10},
    {8, 5, 5, 20000, 15},
    {0, 15, 15, 25000, 20},
}};

constexpr int kMaxNumber = 25;
constexpr int kMaxTarget = 200;
constexpr int kColumnAttempts = 99;

// Operator codes 1..4.
char operatorFor(int code) {
    constexpr char kChars[] = {'+', '-', '*', '/'};
    return kChars[code - 1];
}

template <typename NumberAt, typename OperatorAt>
std::string lineText(NumberAt numberAt, OperatorAt operatorAt) {
    std::string text;
    for (int i = 1; i <= kSize; ++i) {
        text += std::to_string(numberAt(i));
        if (i < kSize) text += operatorAt(i);
    }
    return text;
}

void blankNumber(Puzzle& puzzle, int row, int column) {
    puzzle.grid.number(row, column) = kBlankNumber;
    puzzle.open.number(row, column) = true;
}

void blankRowOperator(Puzzle& puzzle, int row, int position) {
    puzzle.grid.rowOperator(row, position) = kBlankOperator;
    puzzle.open.rowOperator(row, position) = true;
}

void blankColumnOperator(Puzzle& puzzle, int column, int position) {
    puzzle.grid.columnOperator(column, position) = kBlankOperator;
    puzzle.open.columnOperator(column, position) = true;
}

// One number in every row, then three more anywhere.
void blankEightNumbers(Puzzle& puzzle, const mm::RandomInt& random) {
    for (int r = 1; r <= kSize; ++r)
        blankNumber(puzzle, r, random(1, kSize));
    // A draw that hits an already open cell is retried without counting, so exactly three new
    // cells open.
    for (int more = 0; more < 3;) {
        const int r = random(1, kSize);
        const int c = random(1, kSize);
        if (puzzle.open.number(r, c)) continue;
        blankNumber(puzzle, r, c);
        ++more;
    }
}

// Three different positions 1..4, drawn again all together until they differ.
std::array<int, 3> threePositions(const mm::RandomInt& random) {
    // Rejection sampling; it can only end when kOperators is at least three.
    for (;;) {
        const std::array<int, 3> p = {random(1, kOperators), random(1, kOperators), random(1, kOperators)};
        if (p[0] != p[1] && p[0] != p[2] && p[1] != p[2]) return p;
    }
}

} // namespace

const Level* findLevel(int level) {
    return level >= 1 && level <= int(kLevels.size()) ? &kLevels[size_t(level - 1)] : nullptr;
}

std::string rowText(const Grid& grid, int row) {
    return lineText([&](int i) { return grid.number(row, i); },
                    [&](int i) { return grid.rowOperator(row, i); });
}

std::string columnText(const Grid& grid, int column) {
    return lineText([&](int i) { return grid.number(i, column); },
                    [&](int i) { return grid.columnOperator(column, i); });
}

// Picks uniformly among the divisors from 2 up to n itself, e.g. n = 12 has 2, 3, 4, 6, 12 and
// pick 3 returns 4; for n below 2 there are none and it returns 1.
int randomDivisor(int n, const mm::RandomInt& random) {
    int count = 0;
    for (int d = 2; d <= n; ++d)
        if (n % d == 0) ++count;
    if (count == 0) return 1;
    int pick = random(1, count);
    for (int d = 2;; ++d)
        if (n % d == 0 && --pick == 0) return d;
}

int drawRow(Grid& grid, int r, const mm::RandomInt& random) {
    for (;;) {
        bool plusOrMinusSeen = false;
        for (int s = 1; s <= kSize; ++s) {
            if (s == kSize) {
                grid.number(r, s) = random(1, kMaxNumber);
                break;
            }
            // Multiply or divide is only offered at the first two operators and only before any
            // plus or minus, so they always lead the row.
            const int k = plusOrMinusSeen ? random(1, 2) : s <= 2 ? random(1, 4) : random(1, 2);
            if (k <= 2) plusOrMinusSeen = true;
            const char before = s > 1 ? grid.rowOperator(r, s - 1) : '\0';
            int n;
            if (s == 1) {
                n = random(1, kMaxNumber);
            } else if (s <= 3 && before == '*') {
                n = random(1, 12);
            } else if (s <= 3 && before == '/') {
                const int m = grid.number(r, s - 1);
                // randomDivisor gives 1 only when m is below 2, which makes this test consume one
                // draw; otherwise a second, independent divisor is drawn.
                n = randomDivisor(m, random) == 1 ? random(0, 2) * m + 1 : randomDivisor(m, random);
            } else {
                n = random(1, kMaxNumber);
            }
            grid.number(r, s) = n;
            grid.rowOperator(r, s) = operatorFor(k);
        }
        // The whole row is redrawn until its value passes isWholeIn for 1..kMaxTarget; that value
        // becomes the row target.
        const Evaluation value = evaluate(rowText(grid, r));
        if (isWholeIn(value, 1, kMaxTarget)) return int(value.value);
    }
}

int drawColumnOperators(Grid& grid, int c, const mm::RandomInt& random) {
    for (;;) {
        bool plusOrMinusSeen = false;
        for (int p = 1; p <= kOperators; ++p) {
            const int b = grid.number(p + 1, c);
            int k;
            // The numbers are fixed by the rows, so only operators are chosen: a top number
            // divisible by the one below forces division, e.g. 12 over 4 gives '/'.
            if (p == 1 && b >= 2 && grid.number(1, c) % b == 0)
                k = 4;
            else
                k = b <= 12 ? random(1, 3) : random(1, 2);
            // Once a plus or minus has appeared, a later multiply or divide is replaced by plus or
            // minus, matching the rows' order.
            if (k <= 2)
                plusOrMinusSeen = true;
            else if (plusOrMinusSeen)
                k = random(1, 2);
            grid.columnOperator(c, p) = operatorFor(k);
        }
        const Evaluation value = evaluate(columnText(grid, c));
        if (isWholeIn(value, 1, kMaxTarget)) return int(value.value);
    }
}

Puzzle makePuzzle(const mm::RandomInt& random) {
    Puzzle puzzle;
    for (;;) {
        for (int r = 1; r <= kSize; ++r)
            puzzle.rowTargets[size_t(r - 1)] = drawRow(puzzle.grid, r, random);
        puzzle.total = std::accumulate(puzzle.rowTargets.begin(), puzzle.rowTargets.end(), 0);
        // Each attempt redraws every column; after kColumnAttempts misses the rows are drawn anew
        // as well.
        for (int attempt = 1; attempt <= kColumnAttempts; ++attempt) {
            for (int c = 1; c <= kSize; ++c)
                puzzle.columnTargets[size_t(c - 1)] = drawColumnOperators(puzzle.grid, c, random);
            if (std::accumulate(puzzle.columnTargets.begin(), puzzle.columnTargets.end(), 0) ==
                puzzle.total) {
                // Taken before any cell is blanked, so the solution keeps every value.
                puzzle.solution = puzzle.grid;
                return puzzle;
            }
        }
    }
}

void hideForLevel(Puzzle& puzzle, int level, const mm::RandomInt& random) {
    // The mask is cleared first, so any level outside 1..3 leaves the whole board shown.
    puzzle.open = OpenCells();
    switch (level) {
    case 1:
        blankEightNumbers(puzzle, random);
        break;
    case 2:
        for (int r = 1; r <= kSize; ++r)
            blankRowOperator(puzzle, r, random(1, kOperators));
        for (int c = 1; c <= kSize; ++c)
            blankColumnOperator(puzzle, c, random(1, kOperators));
        blankEightNumbers(puzzle, random);
        break;
    case 3:
        for (int r = 1; r <= kSize; ++r)
            for (int p : threePositions(random))
                blankRowOperator(puzzle, r, p);
        for (int c = 1; c <= kSize; ++c)
            for (int p : threePositions(random))
                blankColumnOperator(puzzle, c, p);
        break;
    default:
        break;
    }
}

} // namespace targetsum
