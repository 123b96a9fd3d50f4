/*
 * Converts between three views of a board cell: its pixel place on the board picture, its place on
 * the keyboard's 9 x 9 grid, and a CellRef. Numbers and row operators step by a fixed 60-pixel
 * pitch, while column operators take their x from a table. hitCell and cellCentre build on these
 * pixel helpers, and cellAtPlace and placeOf turn places into cells and cells back into places.
 */
#include "BoardGeometry.h"

namespace targetsum {
namespace {

constexpr int kPitch = 60; // pixels from one number to the next
// Indexed by column minus one, so column 1 reads 30 and column 5 reads 269; the steps are 59 or 60
// pixels rather than the exact pitch.
constexpr std::array<int, kSize> kColumnOperatorX = {30, 89, 149, 209, 269};

bool within(QPoint point, QPoint centre) {
    const QPoint d = point - centre;
    // Squared distances avoid a square root, and the boundary counts: an offset of (5, 12) gives
    // 25 + 144 = 169, exactly 13 squared, so it hits.
    return d.x() * d.x() + d.y() * d.y() <= kOperatorHitRadius * kOperatorHitRadius;
}

} // namespace

QPoint numberCentre(int row, int column) {
    // Example: row 2, column 3 gives (36 + 120, 35 + 60) = (156, 95).
    return {36 + kPitch * (column - 1), 35 + kPitch * (row - 1)};
}

QRect numberHitArea(int row, int column) {
    const QPoint c = numberCentre(row, column);
    return QRect(c - QPoint(12, 12), c + QPoint(13, 13));
}

QPoint rowOperatorTextPoint(int row, int position) {
    return {59 + kPitch * (position - 1), 23 + kPitch * (row - 1)};
}

QPoint rowOperatorCentre(int row, int position) {
    return rowOperatorTextPoint(row, position) + QPoint(7, 13);
}

QPoint columnOperatorTextPoint(int column, int position) {
    return {kColumnOperatorX[size_t(column - 1)], 52 + kPitch * (position - 1)};
}

QPoint columnOperatorCentre(int column, int position) {
    return columnOperatorTextPoint(column, position) + QPoint(6, 13);
}

CellRef hitCell(const OpenCells& open, QPoint point) {
    // Numbers are tried first, then column operators, then row operators, so where a number's
    // square and an operator's circle overlap the number wins.
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (open.number(r, c) && numberHitArea(r, c).contains(point)) return CellRef::number(r, c);
    for (int c = 1; c <= kSize; ++c)
        for (int p = 1; p <= kOperators; ++p)
            if (open.columnOperator(c, p) && within(point, columnOperatorCentre(c, p)))
                return CellRef::columnOperator(c, p);
    for (int r = 1; r <= kSize; ++r)
        for (int p = 1; p <= kOperators; ++p)
            if (open.rowOperator(r, p) && within(point, rowOperatorCentre(r, p)))
                return CellRef::rowOperator(r, p);
    return {};
}

CellRef cellAtPlace(QPoint place) {
    // Example: place (3, 4) has odd x and even y, so it is the row operator in row 4 / 2 + 1 = 3
    // at position (3 + 1) / 2 = 2; placeOf maps it back to (2 * 2 - 1, 2 * 2) = (3, 4).
    const bool numberColumn = place.x() % 2 == 0, numberRow = place.y() % 2 == 0;
    if (numberColumn && numberRow) return CellRef::number(place.y() / 2 + 1, place.x() / 2 + 1);
    if (numberRow) return CellRef::rowOperator(place.y() / 2 + 1, (place.x() + 1) / 2);
    if (numberColumn) return CellRef::columnOperator(place.x() / 2 + 1, (place.y() + 1) / 2);
    return {};
}

QPoint placeOf(const CellRef& cell) {
    switch (cell.kind) {
    case CellKind::Number:
        return {2 * (cell.column - 1), 2 * (cell.row - 1)};
    case CellKind::RowOperator:
        return {2 * cell.position - 1, 2 * (cell.row - 1)};
    case CellKind::ColumnOperator:
        return {2 * (cell.column - 1), 2 * cell.position - 1};
    case CellKind::None:
        break;
    }
    return {};
}

QPoint cellCentre(const CellRef& cell) {
    switch (cell.kind) {
    case CellKind::Number:
        return numberCentre(cell.row, cell.column);
    case CellKind::RowOperator:
        return rowOperatorCentre(cell.row, cell.position);
    case CellKind::ColumnOperator:
        return columnOperatorCentre(cell.column, cell.position);
    case CellKind::None:
        break;
    }
    // A None cell gets a point well off the picture, so a rectangle built around it lies outside
    // the board.
    return {-100, -100};
}

bool isOpen(const OpenCells& open, const CellRef& cell) {
    switch (cell.kind) {
    case CellKind::Number:
        return open.number(cell.row, cell.column);
    case CellKind::RowOperator:
        return open.rowOperator(cell.row, cell.position);
    case CellKind::ColumnOperator:
        return open.columnOperator(cell.column, cell.position);
    case CellKind::None:
        break;
    }
    return false;
}

} // namespace targetsum
