// Feeds arbitrary bytes to the time-mark reader and looks up the nearest mark for positions taken
// from the same bytes, the extremes among them.
#include "trainer/practice/chart/TimeMarks.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<chart::TimeMarks> marks =
        chart::parseTimeMarks(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!marks) return 0;
    qint64 positions[] = {0, -1, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0};
    if (size >= 8 * 13) std::memcpy(&positions[4], data + 8 * 12, sizeof(qint64));
    for (qint64 position : positions) {
        const int k = chart::nearestMark(*marks, position);
        if (k < 1 || k > chart::MarkCount) __builtin_trap();
    }
    return 0;
}
