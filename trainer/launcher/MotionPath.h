#pragma once

#include <QPoint>
#include <vector>

namespace launcher {

// Directions are whole degrees counter-clockwise from the right: 0 right, 90 up, 180 left, 270 down.
int foldDirection(int degrees); // into 0..359

// The straight path from start 700 pixels in the direction, as the whole points of the line stepping
// one pixel along its longer axis (the other coordinate rounded from the slope); start is point 0.
std::vector<QPoint> MakePath(QPoint start, int direction);

// The direction from one point to another, rounded to whole degrees (0 when they are the same).
int directionBetween(QPoint from, QPoint to);

} // namespace launcher
