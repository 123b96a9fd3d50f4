#pragma once

#include <QtGlobal>
#include <functional>

namespace lexiduel {

// A uniform random number in 0..n-1, for n >= 1.
using Random = std::function<int(int n)>;

// A generator of its own, seeded once.
Random seededRandom(quint32 seed);

} // namespace lexiduel
