/*
 * Provides the swaptile board: cells and spans of cells in rows and columns, a 10 x 10 array of
 * upper-case letters stored row by row, and ways to read it. Spans are read out as lower-case
 * words, and the whole board as one 200-letter string of rows followed by columns. findTriple
 * locates the first run of three or more equal letters, rows before columns, while hasTriple only
 * says whether any such run exists.
 */
#include "Board.h"

#include <cstdlib>

namespace swaptile {

// A cell is never its own neighbour because the distance must be exactly 1, and diagonal cells do
// not count.
bool Cell::neighbours(Cell other) const {
    return (row == other.row && std::abs(column - other.column) == 1) ||
           (column == other.column && std::abs(row - other.row) == 1);
}

Cell Span::at(int i) const {
    return orientation == Orientation::Horizontal ? Cell{start.row, start.column + i}
                                                  : Cell{start.row + i, start.column};
}

bool Span::covers(Cell cell) const {
    if (orientation == Orientation::Horizontal)
        return cell.row == start.row && cell.column >= start.column && cell.column < start.column + length;
    return cell.column == start.column && cell.row >= start.row && cell.row < start.row + length;
}

// A spans from the smaller row or column. Example: (3,7) and (3,2) give start (3,2), horizontal,
// length 6. The same cell twice gives a horizontal span of length 1, because rows are compared
// first.
std::optional<Span> spanBetween(Cell a, Cell b) {
    if (!a.onBoard() || !b.onBoard()) return std::nullopt;
    if (a.row == b.row)
        return Span{{a.row, std::min(a.column, b.column)},
                    Orientation::Horizontal,
                    std::abs(a.column - b.column) + 1};
    if (a.column == b.column)
        return Span{{std::min(a.row, b.row), a.column}, Orientation::Vertical, std::abs(a.row - b.row) + 1};
    return std::nullopt;
}

void Board::exchange(Cell a, Cell b) {
    std::swap(letters_[index(a)], letters_[index(b)]);
}

QByteArray Board::word(const Span& span) const {
    QByteArray out(span.length, Qt::Uninitialized);
    for (int i = 0; i < span.length; ++i)
        out[i] = char(at(span.at(i)) - 'A' + 'a');
    return out;
}

QByteArray Board::boardString() const {
    // Cell (row, column) goes to index (row-1)*10 + column-1 and again at 100 + (column-1)*10 +
    // row-1. Example: (2,3) goes to 12 and 121.
    QByteArray out(2 * kCells, Qt::Uninitialized);
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column) {
            const char lower = char(at({row, column}) - 'A' + 'a');
            out[(row - 1) * kSize + column - 1] = lower;
            out[kCells + (column - 1) * kSize + row - 1] = lower;
        }
    return out;
}

std::optional<Span> Board::findTripleIn(Orientation orientation) const {
    const auto cell = [orientation](int line, int i) {
        return orientation == Orientation::Horizontal ? Cell{line, i} : Cell{i, line};
    };
    for (int line = 1; line <= kSize; ++line) {
        // The first letter in alphabetical order that has a run of three in this line, at its first run.
        std::optional<Span> best;
        // The last start a run of three can have is 8.
        for (int i = 1; i + 2 <= kSize; ++i) {
            const char c = at(cell(line, i));
            if (at(cell(line, i + 1)) != c || at(cell(line, i + 2)) != c) continue;
            // A run is skipped unless its letter comes strictly earlier than the best so far. This
            // keeps the first run when there is a tie, and skips the later starts inside a run
            // already found.
            if (best && at(best->start) <= c) continue;
            int length = 3;
            // The run grows to its full length. Example: CCCC from column 2 gives length 4, not 3.
            while (i + length <= kSize && at(cell(line, i + length)) == c)
                ++length;
            best = Span{cell(line, i), orientation, length};
        }
        // The first line holding any run decides the result, and later lines are not searched.
        if (best) return best;
    }
    return std::nullopt;
}

std::optional<Span> Board::findTriple() const {
    if (auto run = findTripleIn(Orientation::Horizontal)) return run;
    return findTripleIn(Orientation::Vertical);
}

bool Board::hasTriple() const {
    // Each pass of i checks row `line` at column i and column `line` at row i, so one loop covers
    // both directions.
    for (int line = 1; line <= kSize; ++line)
        for (int i = 1; i + 2 <= kSize; ++i) {
            const char r = at({line, i});
            if (at({line, i + 1}) == r && at({line, i + 2}) == r) return true;
            const char c = at({i, line});
            if (at({i + 1, line}) == c && at({i + 2, line}) == c) return true;
        }
    return false;
}

// Each row string must hold at least ten letters. They are stored without checks.
Board boardFromRows(const std::array<const char*, kSize>& rows) {
    Board board;
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column)
            board.set({row, column}, rows[size_t(row - 1)][column - 1]);
    return board;
}

} // namespace swaptile
