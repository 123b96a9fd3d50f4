#pragma once

#include "games/numberword/Grid.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Where things lie on the board picture: an artwork of 784 by 618 pixels holding the 11 by 9 cells,
// scaled evenly to fit its view and centred there. Rectangles are in artwork pixels.
namespace numberword {

inline constexpr QSize kBoardPicture{784, 618};

// The artwork's scale in a view: the smaller of the two ratios.
double boardScale(QSizeF view);
// The top-left corner of the scaled artwork in the view.
QPointF boardOrigin(QSizeF view);

// The cell under a point of the view; its row and column may lie outside the grid. The point is first
// rounded to an artwork pixel, then to the nearest cell centre (both roundings take halves to even).
Cell cellAt(QPointF viewPoint, QSizeF view);

// The place of a cell's letter: cells of (width div 11) by (height div 9) artwork pixels.
QRectF letterRect(Cell c);
// The cursor around a cell: 55 % of the cell pitch of 71.1 by 68.4 artwork pixels, centred on the cell.
QRectF cursorRect(Cell c);

// What pointing at a cell does: whether the cursor shows there, and the cross it selects (0: the
// selection stays). A letter cell shows the cursor and a crossing selects its cross; a black square
// hides it, and the number square of a cross selects that cross; outside the grid nothing shows.
struct Pointing {
    bool cursor = false;
    int cross = 0;
};
Pointing pointAt(Cell c);

} // namespace numberword
