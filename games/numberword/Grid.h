#pragma once

#include <array>
#include <cstddef>

// The crossword's lattice: 9 rows by 11 columns, rows and columns counted from 1. Row words lie in
// rows 2, 4, 6 and 8 (11 letters), column words in columns 2, 4, 6, 8 and 10 (9 letters); a cell is a
// letter cell when its row or its column is even. The 20 crossings are the cells with even row and
// even column; the cross of a crossing is the crossing and its four neighbours.
namespace numberword {

constexpr int kRows = 9;
constexpr int kColumns = 11;
constexpr int kLetterCells = 69;
constexpr int kCrosses = 20;

constexpr bool isInside(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
}
constexpr bool isLetterCell(int row, int column) {
    return isInside(row, column) && (row % 2 == 0 || column % 2 == 0);
}

struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(Cell, Cell) = default;
};

// Cross k = 1..20 is numbered row by row: k = 5 (R/2 - 1) + C/2 for its crossing (R, C).
constexpr Cell crossing(int k) {
    return {2 * ((k - 1) / 5 + 1), 2 * ((k - 1) % 5 + 1)};
}
// The five cells of cross k: above, left, the crossing, right, below.
constexpr std::array<Cell, 5> crossCells(int k) {
    const Cell c = crossing(k);
    return {{{c.row - 1, c.column}, {c.row, c.column - 1}, c, {c.row, c.column + 1}, {c.row + 1, c.column}}};
}
// The black square below and left of the crossing that carries the cross's number and sum.
constexpr Cell numberSquare(int k) {
    const Cell c = crossing(k);
    return {c.row + 1, c.column - 1};
}
// The cross whose crossing or number square is this cell; 0 for any other cell.
constexpr int crossAt(Cell cell) {
    for (int k = 1; k <= kCrosses; ++k)
        if (crossing(k) == cell || numberSquare(k) == cell) return k;
    return 0;
}

// One character a cell: a letter in letter cells, a blank in black squares and empty cells.
class Grid {
public:
    Grid() { cells_.fill(' '); }
    char at(int row, int column) const { return cells_[index(row, column)]; }
    char at(Cell c) const { return at(c.row, c.column); }
    void set(int row, int column, char letter) { cells_[index(row, column)] = letter; }
    void set(Cell c, char letter) { set(c.row, c.column, letter); }
    void clear() { cells_.fill(' '); }
    friend bool operator==(const Grid&, const Grid&) = default;

private:
    static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
    std::array<char, kRows * kColumns> cells_;
};

// Every letter cell, row by row.
const std::array<Cell, kLetterCells>& letterCells();

} // namespace numberword
