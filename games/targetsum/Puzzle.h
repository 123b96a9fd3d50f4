#pragma once

#include "common/RandomInt.h"

#include <array>
#include <string>

namespace targetsum {

constexpr int kSize = 5;      // numbers in a row or column
constexpr int kOperators = 4; // operators in a row or column
constexpr int kBlankNumber = -99;
constexpr char kBlankOperator = ' ';

struct Level {
    int openNumbers;
    int openRowOperators;
    int openColumnOperators;
    int startPoints;
    int pointStep; // points taken off each second
};

// Level 1 Easy, 2 Medium, 3 Hard; nullptr for any other number.
const Level* findLevel(int level);

// A 5 x 5 grid of numbers with an operator between every two neighbours in a row and in a column.
// Rows, columns and operator positions count from 1 as on the board: rowOperator(r, p) stands between
// number(r, p) and number(r, p + 1), columnOperator(c, p) between number(p, c) and number(p + 1, c).
template <typename Number, typename Operator> class Cells {
public:
    Number& number(int row, int column) { return numbers_[at(row)][at(column)]; }
    const Number& number(int row, int column) const { return numbers_[at(row)][at(column)]; }
    Operator& rowOperator(int row, int position) { return rowOps_[at(row)][at(position)]; }
    const Operator& rowOperator(int row, int position) const { return rowOps_[at(row)][at(position)]; }
    Operator& columnOperator(int column, int position) { return columnOps_[at(column)][at(position)]; }
    const Operator& columnOperator(int column, int position) const {
        return columnOps_[at(column)][at(position)];
    }

    bool operator==(const Cells&) const = default;

private:
    static size_t at(int index) { return size_t(index - 1); }

    std::array<std::array<Number, kSize>, kSize> numbers_{};
    std::array<std::array<Operator, kOperators>, kSize> rowOps_{};
    std::array<std::array<Operator, kOperators>, kSize> columnOps_{};
};

// Numbers (-99 when blank) and operators ('+', '-', '*', '/', ' ' when blank); on the board '*' shows
// as "x" and '/' as "÷".
using Grid = Cells<int, char>;
// The cells the player may edit.
using OpenCells = Cells<bool, bool>;

// The expression text of a line: its five numbers in decimal, each but the last followed by its
// operator, "12+5*3 4/2" for 12, 5, 3, 4, 2 with '+', '*', blank, '/'.
std::string rowText(const Grid& grid, int row);
std::string columnText(const Grid& grid, int column);

struct Puzzle {
    Grid grid;     // the player's
    Grid solution; // as generated, never changed by play
    OpenCells open;
    std::array<int, kSize> rowTargets{};    // index row - 1
    std::array<int, kSize> columnTargets{}; // index column - 1
    int total = 0;                          // the sum of either
};

// A random member of the divisors 2..n of n; 1 when n < 2.
int randomDivisor(int n, const mm::RandomInt& random);

// The row phase for row r: draws its numbers and operators until the row evaluates to a whole number
// from 1 to 200, which it returns. '*' and '/' stand only at positions 1 and 2, before any '+' or '-';
// the number after '*' is at most 12 and the number after '/' divides the one before it (after a 1
// it is 1, 2 or 3).
int drawRow(Grid& grid, int r, const mm::RandomInt& random);
// The column phase for column c: the numbers stay; its operators are drawn until the column evaluates to
// a whole number from 1 to 200, which it returns. A '/' stands only at the top, and always there when
// the second number (at least 2) divides the top one; '*' only above a number of at most 12; neither
// after a '+' or '-'.
int drawColumnOperators(Grid& grid, int c, const mm::RandomInt& random);

// A new puzzle with nothing blanked: the five rows, then the operators of the five columns again and
// again until the column targets add up to the row targets' total; after 99 failed attempts everything
// is drawn anew.
Puzzle makePuzzle(const mm::RandomInt& random);

// Blanks cells for the level and marks them open: Easy eight numbers, at least one in every row;
// Medium one operator in every row and column and eight numbers; Hard three operators in every row and
// column and no number.
void hideForLevel(Puzzle& puzzle, int level, const mm::RandomInt& random);

} // namespace targetsum
