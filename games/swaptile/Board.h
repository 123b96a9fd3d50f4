#pragma once

#include <QByteArray>
#include <array>
#include <optional>

namespace swaptile {

constexpr int kSize = 10; // rows and columns
constexpr int kCells = kSize * kSize;

// A cell of the board, row 1 at the top and column 1 at the left; (0, 0) is no cell.
struct Cell {
    int row = 0;
    int column = 0;
    bool onBoard() const { return row >= 1 && row <= kSize && column >= 1 && column <= kSize; }
    // Same row and adjacent column, or same column and adjacent row.
    bool neighbours(Cell other) const;
    bool operator==(const Cell&) const = default;
};

enum class Orientation { Horizontal, Vertical };

// A straight run of cells: from `start` to the right (horizontal) or downwards (vertical).
struct Span {
    Cell start;
    Orientation orientation = Orientation::Horizontal;
    int length = 0;
    Cell at(int i) const;
    Cell last() const { return at(length - 1); }
    bool covers(Cell cell) const;
    bool operator==(const Span&) const = default;
};

// The span from one cell to another when both lie in one row or one column, in reading order (left to
// right, top to bottom) whichever way round they are given; nothing otherwise.
std::optional<Span> spanBetween(Cell a, Cell b);

// The 10 x 10 letters 'A'..'Z'.
class Board {
public:
    Board() { letters_.fill('A'); }

    char at(Cell cell) const { return letters_[index(cell)]; }
    void set(Cell cell, char letter) { letters_[index(cell)] = letter; }
    void exchange(Cell a, Cell b);
    // The letters of a span, lower-cased, in its order.
    QByteArray word(const Span& span) const;
    // The 100 letters row by row, then the 100 letters column by column, lower-cased.
    QByteArray boardString() const;

    // The first run of three or more equal letters: rows 1 to 10, each searched for "AAA" to "ZZZ" in
    // letter order, the run reaching as far as that letter goes; then the columns the same way.
    std::optional<Span> findTriple() const;
    bool hasTriple() const;

    bool operator==(const Board&) const = default;

private:
    static size_t index(Cell cell) { return size_t((cell.row - 1) * kSize + cell.column - 1); }
    std::optional<Span> findTripleIn(Orientation orientation) const;

    std::array<char, kCells> letters_;
};

// Board from ten rows of ten letters (tests and benchmarks).
Board boardFromRows(const std::array<const char*, kSize>& rows);

} // namespace swaptile
