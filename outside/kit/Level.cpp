/*
 * Holds the three shared level rows and computes the points for a right answer, which fall with
 * the time taken.
 */
#include "Level.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace outside {

namespace {

const std::array<Level, 3> kLevels{{
    {1, 5, 10, 20, 100},
    {2, 10, 10, 15, 200},
    {3, 12, 12, 10, 300},
}};

} // namespace

const Level& level(int difficulty) {
    // An out-of-range difficulty is clamped: 0 gives Easy and 7 gives Hard.
    return kLevels[size_t(std::clamp(difficulty, 1, 3) - 1)];
}

int countdownPoints(int topPoints, qint64 limitMs, qint64 elapsedMs) {
    const qint64 left = std::clamp(limitMs - elapsedMs, qint64(0), limitMs);
    const int floor = topPoints / 10;
    // For example, with top 200, a limit of 15000 and 6000 elapsed, 9000 ms are left. That gives
    // 20 plus round(180 × 9000 / 15000), which is 128. At the limit or after it, the result is 20.
    return floor + int(std::lround(double(topPoints - floor) * double(left) / double(limitMs)));
}

int Level::pointsAt(qint64 elapsedMs) const {
    return countdownPoints(topPoints, limitMs(), elapsedMs);
}

} // namespace outside
