#pragma once

#include "games/lexiduel/Board.h"

#include <QPoint>
#include <QRect>
#include <optional>

namespace lexiduel {

// The board view shows 15 x 15 of the 45 x 45 cells, 32 pixels each.
constexpr int kViewCells = 15;
constexpr int kCellPixels = 32;
constexpr int kViewPixels = kViewCells * kCellPixels;
constexpr int kMaxOrigin = kBoardSize - kViewCells;

// The top row and left column of the visible window, each 0..kMaxOrigin.
struct ViewOrigin {
    int row = 0;
    int column = 0;
    bool operator==(const ViewOrigin&) const = default;
};

// Where the view scrolls: -1, 0 or 1 rows and columns per step.
struct PanDirection {
    int rows = 0;
    int columns = 0;
    bool isNone() const { return rows == 0 && columns == 0; }
    bool operator==(const PanDirection&) const = default;
};

// The first step when an arrow is pressed: each coordinate moves when it stays on the board.
// True when the view moved.
bool panAtOnce(ViewOrigin& origin, PanDirection direction);
// A tick of the pan timer: the same step. True while the view can go on in the direction.
bool panTick(ViewOrigin& origin, PanDirection direction);
// True when the view cannot move any further in the direction.
bool atEnd(ViewOrigin origin, PanDirection direction);
// The window with the cell in its ninth row and column, as near as the board's edges allow.
ViewOrigin centredOn(Cell cell);

// Dragging a tile over the board view; rectangles in window pixels.
// True when the tile lies wholly inside the board view.
bool whollyInside(const QRect& tile, const QRect& board);
// Where a tile that has been over the board scrolls the view: past the left or right edge, above the
// top, or reaching over the bottom edge; none anywhere else.
PanDirection dragScroll(const QRect& tile, const QRect& board);
// The visible cell (row and column within the view) whose top-left corner is nearest to the dropped
// tile's; nullopt when the tile's corner lies beyond the 16-pixel margins of the board view.
std::optional<Cell> dropTarget(QPoint tileTopLeft, const QRect& board);

// The smallest block of cells that holds every letter (x: columns, y: rows); empty on an empty board.
QRect letterBounds(const Board& board);

} // namespace lexiduel
