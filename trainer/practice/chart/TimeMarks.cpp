/*
 * Reads the twelve positions where each multiple is spoken in a row read-out clip, stored as
 * 8-byte little-endian values. It then picks the multiple whose position lies nearest to the
 * clip's playback position.
 */
#include "TimeMarks.h"

#include "common/FileLookup.h"

#include <QFile>
#include <QtEndian>

namespace chart {

namespace {
constexpr qsizetype kMarkSize = 8;
}

QString timeMarkFileName(QChar language, int table) {
    return QStringLiteral("mulsoundtimes_%1_%2.tme").arg(language).arg(table);
}

std::optional<TimeMarks> parseTimeMarks(QByteArrayView bytes) {
    // Bytes after the first 96 are ignored.
    if (bytes.size() < MarkCount * kMarkSize) return std::nullopt;
    TimeMarks marks{};
    for (int k = 0; k < MarkCount; ++k)
        marks[size_t(k)] = qFromLittleEndian<qint64>(bytes.data() + k * kMarkSize);
    return marks;
}

std::optional<TimeMarks> readTimeMarks(const QString& folder, const QString& fileName) {
    const QString path = mm::findFileNoCase(folder, fileName);
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Only 96 bytes are asked for, so a shorter file fails in the parse.
    return parseTimeMarks(file.read(MarkCount * kMarkSize));
}

int nearestMark(const TimeMarks& marks, qint64 positionMs) {
    // Distances as unsigned differences, so no pair of values can overflow.
    const auto distance = [positionMs](qint64 mark) {
        return mark >= positionMs ? quint64(mark) - quint64(positionMs) : quint64(positionMs) - quint64(mark);
    };
    // Starting at multiple 1 and switching only on a strictly smaller distance keeps the first of
    // equal distances: marks 100 and 300 at position 200 give 1.
    int nearest = 1;
    for (int k = 2; k <= MarkCount; ++k)
        if (distance(marks[size_t(k - 1)]) < distance(marks[size_t(nearest - 1)])) nearest = k;
    return nearest;
}

} // namespace chart
