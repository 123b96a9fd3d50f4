#pragma once

#include "RoundResult.h"

#include <memory>
#include <random>

namespace outside {

// A repeatable Random: the same seed gives the same numbers.
inline Random seededRandom(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int max) { return int((*engine)() % unsigned(max + 1)); };
}

} // namespace outside
