/*
 * Pure geometry for the board view. It moves the 15 x 15 window over the 45 x 45 board by arrow
 * steps or timer ticks. It turns a dragged tile's window rectangle into a scroll direction or a
 * visible cell. It also finds the block of cells that holds letters. Steps and centring keep both
 * ViewOrigin coordinates within 0..kMaxOrigin.
 */
#include "BoardWindow.h"

#include <algorithm>

namespace lexiduel {
namespace {

constexpr int kDropMargin = 16;
constexpr int kCentreOffset = 8;

bool inRange(int v) {
    return v >= 0 && v <= kMaxOrigin;
}

// One step of each coordinate that stays within 0..kMaxOrigin.
bool step(ViewOrigin& origin, PanDirection direction) {
    const ViewOrigin before = origin;
    // Each coordinate moves on its own, so a diagonal step at a side edge still moves along the
    // other axis; the result is true when either coordinate moved.
    if (inRange(origin.row + direction.rows)) origin.row += direction.rows;
    if (inRange(origin.column + direction.columns)) origin.column += direction.columns;
    return origin != before;
}

} // namespace

bool panAtOnce(ViewOrigin& origin, PanDirection direction) {
    const bool moved = step(origin, direction);
    // The clamps also bring an origin that started out of range back onto the board.
    origin.row = std::clamp(origin.row, 0, kMaxOrigin);
    origin.column = std::clamp(origin.column, 0, kMaxOrigin);
    return moved;
}

bool panTick(ViewOrigin& origin, PanDirection direction) {
    step(origin, direction);
    // The step's own result is ignored; the answer is whether a further tick could still move the
    // view.
    return !atEnd(origin, direction);
}

bool atEnd(ViewOrigin origin, PanDirection direction) {
    if (direction.isNone()) return true;
    // A zero component counts as already at its end, so the view is at the end only when every
    // non-zero component has reached 0 or kMaxOrigin.
    const auto endOf = [](int v, int d) { return d == 0 || (d < 0 ? v <= 0 : v >= kMaxOrigin); };
    return endOf(origin.row, direction.rows) && endOf(origin.column, direction.columns);
}

// Example: cell (40, 3) gives 32 and -5, which are clamped to (30, 0).
ViewOrigin centredOn(Cell cell) {
    return {std::clamp(cell.row - kCentreOffset, 0, kMaxOrigin),
            std::clamp(cell.column - kCentreOffset, 0, kMaxOrigin)};
}

bool whollyInside(const QRect& tile, const QRect& board) {
    const int boardRight = board.x() + board.width();
    const int boardBottom = board.y() + board.height();
    return tile.x() >= board.x() && tile.x() <= boardRight - tile.width() && tile.y() >= board.y() &&
           tile.y() <= boardBottom - tile.height();
}

PanDirection dragScroll(const QRect& tile, const QRect& board) {
    const int boardRight = board.x() + board.width();
    const int boardBottom = board.y() + board.height();
    const bool topWithinHeight = tile.y() >= board.y() && tile.y() < boardBottom;
    const bool leftWithinWidth = tile.x() >= board.x() && tile.x() < boardRight;
    // The checks run in order, so a tile past both the left and the top edges scrolls left. The
    // right-edge check needs no vertical overlap.
    if (tile.x() < board.x() && topWithinHeight) return {0, -1};
    if (tile.x() + tile.width() > boardRight) return {0, 1};
    if (tile.y() < board.y() && leftWithinWidth) return {-1, 0};
    // The view scrolls down only while the tile reaches over the bottom edge and its top is still
    // above that edge.
    if (tile.y() > boardBottom - tile.height() && tile.y() < boardBottom) return {1, 0};
    return {};
}

std::optional<Cell> dropTarget(QPoint tileTopLeft, const QRect& board) {
    const int boardRight = board.x() + board.width();
    const int boardBottom = board.y() + board.height();
    const int x = tileTopLeft.x();
    const int y = tileTopLeft.y();
    // The corner may stand up to 15 pixels left of or above the board, but it must be more than 16
    // pixels short of the right edge and above the bottom edge.
    if (y <= board.y() - kDropMargin || y >= boardBottom || x <= board.x() - kDropMargin ||
        x >= boardRight - kDropMargin)
        return std::nullopt;
    Cell best;
    long bestDistance = -1;
    // All 225 visible cells are tried. The strict comparison keeps the first cell found on a tie,
    // which is the upper one and then the left one.
    for (int r = 0; r < kViewCells; ++r)
        for (int c = 0; c < kViewCells; ++c) {
            const long dx = x - (board.x() + c * kCellPixels);
            const long dy = y - (board.y() + r * kCellPixels);
            const long distance = dx * dx + dy * dy;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = {r, c};
            }
        }
    return best;
}

QRect letterBounds(const Board& board) {
    int top = kBoardSize, left = kBoardSize, bottom = -1, right = -1;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            if (board.hasLetter(r, c)) {
                top = std::min(top, r);
                bottom = std::max(bottom, r);
                left = std::min(left, c);
                right = std::max(right, c);
            }
    // The sentinels stay unchanged when no cell has a letter. A QRect built from two corners
    // includes both, so a single letter gives a 1 x 1 block.
    if (bottom < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace lexiduel
