/*
 * Thins a line to at most four points per pixel column. Each run of consecutive points in one
 * column is scanned once for its lowest and highest y. Then its first, lowest, highest and last
 * indices are kept in index order.
 */
#include "PointReduction.h"

#include <algorithm>

namespace reports {

QList<QPointF> reducedPoints(const QList<QPointF>& points, double from, double to, int columns) {
    // Bad bounds, no columns or few enough points leave the line unreduced.
    if (columns < 1 || !(to > from) || points.size() <= 4 * qsizetype(columns)) return points;
    const double perColumn = columns / (to - from);
    const auto columnOf = [&](const QPointF& p) {
        // Points at or past `to`, or before `from`, clamp into the edge columns.
        return std::clamp(qsizetype((p.x() - from) * perColumn), qsizetype(0), qsizetype(columns - 1));
    };
    QList<QPointF> kept;
    kept.reserve(4 * qsizetype(columns));
    qsizetype start = 0;
    while (start < points.size()) {
        // The run of points in one column: [start, end).
        const qsizetype column = columnOf(points[start]);
        qsizetype end = start + 1, low = start, high = start;
        for (; end < points.size() && columnOf(points[end]) == column; ++end) {
            if (points[end].y() < points[low].y()) low = end;
            if (points[end].y() > points[high].y()) high = end;
        }
        qsizetype picked[] = {start, low, high, end - 1};
        // Sorting keeps file order, and the duplicate check keeps a one-point run as one point:
        // start, low, high and end - 1 are then the same index.
        std::sort(std::begin(picked), std::end(picked));
        for (qsizetype i = 0; i < 4; ++i)
            if (i == 0 || picked[i] != picked[i - 1]) kept.append(points[picked[i]]);
        start = end;
    }
    return kept;
}

} // namespace reports
