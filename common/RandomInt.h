#pragma once

#include <QtGlobal>
#include <functional>

namespace mm {

// A uniform random integer from lo to hi, both included. Models take one, so tests can replay a game.
using RandomInt = std::function<int(int lo, int hi)>;

// Draws from the process-wide generator, seeded once per run.
RandomInt systemRandom();
// A reproducible sequence for tests and benchmarks; copies share one generator.
RandomInt seededRandom(quint32 seed);

} // namespace mm
