#pragma once

#include <QList>
#include <QPointF>

namespace reports {

// The points of a line, in ascending x, thinned for drawing over `columns` pixel columns that split
// [from, to) evenly: of the points in each column only the first, the lowest, the highest and the last
// stay, in their order, so that the line drawn looks the same. The line's first and last point always
// stay. A line with no more points than four per column comes back whole.
QList<QPointF> reducedPoints(const QList<QPointF>& points, double from, double to, int columns);

} // namespace reports
