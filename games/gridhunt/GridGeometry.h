#pragma once

#include "games/gridhunt/WordGrid.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the grid's letters lie on the window (window coordinates), and lines between them.
namespace gridhunt {

constexpr QSize kLetterSize(45, 42);
// The transparent area over the grid that takes the mouse.
constexpr QRect kMouseTrack(26, 123, 749, 383);

// The letter label of a cell.
QRect letterRect(Cell c);
// Its centre: left + width / 2, top + height / 2.
QPoint letterCentre(Cell c);

// The cell whose letter centre is nearest to the point, scanning rows 1..8 and within them columns
// 1..15 and keeping the first on equal distance.
Cell NearestLetter(QPoint p);

// True when both cells share a row or a column or lie on one diagonal (either slope).
bool IsStraight(Cell start, Cell end);

} // namespace gridhunt
