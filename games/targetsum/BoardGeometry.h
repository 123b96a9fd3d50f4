#pragma once

#include "Puzzle.h"

#include <QPoint>
#include <QRect>

namespace targetsum {

// Places on the board picture, in pixels. Rows, columns and positions count from 1.
QPoint numberCentre(int row, int column);
// The hit area of a number: 12 pixels left of and above its centre to 13 right of and below, inclusive.
QRect numberHitArea(int row, int column);
// Where an operator's glyph is drawn (its top-left), and the centre a click is measured from.
QPoint rowOperatorTextPoint(int row, int position);
QPoint rowOperatorCentre(int row, int position);
QPoint columnOperatorTextPoint(int column, int position);
QPoint columnOperatorCentre(int column, int position);
// A click at most this far from an operator's centre hits it.
constexpr int kOperatorHitRadius = 13;

enum class CellKind { None, Number, RowOperator, ColumnOperator };

// A number (row, column), a row operator (row, position) or a column operator (column, position).
struct CellRef {
    CellKind kind = CellKind::None;
    int row = 0;
    int column = 0;
    int position = 0;

    static CellRef number(int row, int column) { return {CellKind::Number, row, column, 0}; }
    static CellRef rowOperator(int row, int position) { return {CellKind::RowOperator, row, 0, position}; }
    static CellRef columnOperator(int column, int position) {
        return {CellKind::ColumnOperator, 0, column, position};
    }
    bool operator==(const CellRef&) const = default;
};

// The open cell a click hits: the first open number (rows 1..5, columns 1..5) whose hit area holds the
// point, else the first open column operator (columns 1..5, positions 1..4) within reach, else the first
// open row operator (rows 1..5, positions 1..4); a CellKind::None reference when none.
CellRef hitCell(const OpenCells& open, QPoint point);

// The keyboard's places: a 9 x 9 grid with the numbers at even (x, y) from 0, a row's operators between
// them at odd x and a column's at odd y; an (odd, odd) place is no cell.
constexpr int kKeyPlaces = 2 * kSize - 1;
CellRef cellAtPlace(QPoint place);
QPoint placeOf(const CellRef& cell);
// The point a click on the cell is measured from.
QPoint cellCentre(const CellRef& cell);
bool isOpen(const OpenCells& open, const CellRef& cell);

} // namespace targetsum
