/*
 * Builds a random source with its own seeded generator, shared by every copy of the returned
 * function.
 */
#include "Random.h"

#include <QRandomGenerator>
#include <memory>

namespace lexiduel {

Random seededRandom(quint32 seed) {
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](int n) { return int(generator->bounded(quint32(n))); };
}

} // namespace lexiduel
