/*
 * Geometry for the menu animation: whole-degree directions folded into 0..359, straight 700-pixel
 * paths listed point by point, and the direction between two points. Screen y grows downward, so
 * MakePath and directionBetween both flip the sign of y to keep 90 as up.
 */
#include "MotionPath.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace launcher {

namespace {
constexpr double kPathLength = 700;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
} // namespace

int foldDirection(int degrees) {
    // % keeps the sign of degrees, so -30 folds to 330 and 725 to 5.
    const int d = degrees % 360;
    return d < 0 ? d + 360 : d;
}

std::vector<QPoint> MakePath(QPoint start, int direction) {
    const double radians = direction * kRadiansPerDegree;
    const QPoint end(start.x() + int(std::lround(kPathLength * std::cos(radians))),
                     start.y() - int(std::lround(kPathLength * std::sin(radians))));
    const int dx = end.x() - start.x(), dy = end.y() - start.y();
    // Direction 30 gives dx 606 and dy -350, so the path has 607 points, stepping one pixel in x
    // each.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    std::vector<QPoint> path;
    path.reserve(size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        path.emplace_back(start.x() + int(std::lround(dx * t)), start.y() + int(std::lround(dy * t)));
    }
    return path;
}

int directionBetween(QPoint from, QPoint to) {
    const QPoint d = to - from;
    if (d.isNull()) return 0;
    // From (0,0) to (10,-10), up and right on screen, gives 45; to (-10,0) gives 180.
    return foldDirection(int(std::lround(std::atan2(-d.y(), d.x()) / kRadiansPerDegree)));
}

} // namespace launcher
