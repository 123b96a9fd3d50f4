#include "games/numberword/BoardGeometry.h"

#include <algorithm>
#include <cmath>

namespace numberword {
namespace {

constexpr double kCursorPitchX = 71.1;
constexpr double kCursorPitchY = 68.4;

// Nearest integer, halves to even (the default floating-point rounding mode).
int roundHalfEven(double v) {
    return int(std::nearbyint(v));
}

} // namespace

double boardScale(QSizeF view) {
    return std::min(view.width() / kBoardPicture.width(), view.height() / kBoardPicture.height());
}

QPointF boardOrigin(QSizeF view) {
    const double s = boardScale(view);
    return {(view.width() - s * kBoardPicture.width()) / 2, (view.height() - s * kBoardPicture.height()) / 2};
}

Cell cellAt(QPointF viewPoint, QSizeF view) {
    const double s = boardScale(view);
    if (s <= 0) return {0, 0};
    const QPointF o = boardOrigin(view);
    const int x = roundHalfEven((viewPoint.x() - o.x()) / s);
    const int y = roundHalfEven((viewPoint.y() - o.y()) / s);
    // (x - cw/2) / cw with cw = width / 11, worked out as one fraction of integers so that a point
    // exactly halfway between two cell centres is seen as halfway.
    const int w = kBoardPicture.width(), h = kBoardPicture.height();
    return {roundHalfEven(double(2 * kRows * y - h) / (2 * h)) + 1,
            roundHalfEven(double(2 * kColumns * x - w) / (2 * w)) + 1};
}

QRectF letterRect(Cell c) {
    const int w = kBoardPicture.width() / kColumns;
    const int h = kBoardPicture.height() / kRows;
    return QRectF((c.column - 1) * w, (c.row - 1) * h, w, h);
}

QRectF cursorRect(Cell c) {
    const QSizeF size(0.55 * kCursorPitchX, 0.55 * kCursorPitchY);
    const QPointF centre((c.column - 0.5) * kCursorPitchX, (c.row - 0.5) * kCursorPitchY);
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

Pointing pointAt(Cell c) {
    if (!isInside(c.row, c.column)) return {};
    if (!isLetterCell(c.row, c.column)) return {false, crossAt(c)};
    const bool crossing = c.row % 2 == 0 && c.column % 2 == 0;
    return {true, crossing ? crossAt(c) : 0};
}

} // namespace numberword
