/*
 * Wraps Qt generators as RandomInt; bounded excludes its upper limit, so hi + 1 makes (1, 6) draw
 * 1 to 6.
 */
#include "RandomInt.h"

#include <QRandomGenerator>
#include <memory>

namespace mm {

RandomInt systemRandom() {
    return [](int lo, int hi) { return QRandomGenerator::global()->bounded(lo, hi + 1); };
}

RandomInt seededRandom(quint32 seed) {
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](int lo, int hi) { return generator->bounded(lo, hi + 1); };
}

} // namespace mm
