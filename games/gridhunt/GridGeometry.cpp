/*
 * Maps grid cells to pixel rectangles and centres on the window, finds the letter nearest a
 * pointer position by testing every centre, and tells whether two cells lie on one line.
 */
#include "games/gridhunt/GridGeometry.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace gridhunt {
namespace {

constexpr std::array<int, kColumns> kLefts = {30,  79,  129, 179, 229, 280, 330, 380,
                                              430, 480, 530, 580, 630, 680, 730};

} // namespace

QRect letterRect(Cell c) {
    // Column 6 of rows 2 to 4 stands one pixel further left.
    const int left = c.column == 6 && c.row >= 2 && c.row <= 4 ? 279 : kLefts[size_t(c.column - 1)];
    // Rows are 48 pixels apart from a top of 125: cell {2, 3} gives a 45 by 42 rectangle at (129,
    // 173), whose centre is (151, 194).
    return QRect(QPoint(left, 125 + 48 * (c.row - 1)), kLetterSize);
}

QPoint letterCentre(Cell c) {
    const QRect r = letterRect(c);
    return {r.left() + r.width() / 2, r.top() + r.height() / 2};
}

Cell NearestLetter(QPoint p) {
    Cell best{1, 1};
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            const QPoint d = letterCentre({r, c}) - p;
            // The squared distance is enough to compare, and widening to 64 bits happens before
            // multiplying.
            const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {r, c};
            }
        }
    return best;
}

bool IsStraight(Cell start, Cell end) {
    const int dr = end.row - start.row, dc = end.column - start.column;
    // {1, 1} to {4, 4} has dr 3 and dc 3, so it is straight; {1, 1} to {3, 4} is not.
    return dr == 0 || dc == 0 || std::abs(dr) == std::abs(dc);
}

} // namespace gridhunt
