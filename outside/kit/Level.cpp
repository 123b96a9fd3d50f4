#include "Level.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace outside {

namespace {

const std::array<Level, 3> kLevels{{
    {1, 5, 20, 100},
    {2, 10, 15, 200},
    {3, 12, 10, 300},
}};

} // namespace

const Level& level(int difficulty) {
    return kLevels[size_t(std::clamp(difficulty, 1, 3) - 1)];
}

int Level::pointsAt(qint64 elapsedMs) const {
    const qint64 limit = limitMs();
    const qint64 left = std::clamp(limit - elapsedMs, qint64(0), limit);
    const int floor = topPoints / 10;
    return floor + int(std::lround(double(topPoints - floor) * double(left) / double(limit)));
}

} // namespace outside
