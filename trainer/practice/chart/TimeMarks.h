#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <array>
#include <optional>

// Where each multiple is spoken in a row read-out clip.
namespace chart {

inline constexpr int MarkCount = 12;
// Mark k - 1: the playback position in ms at which table x k is spoken.
using TimeMarks = std::array<qint64, MarkCount>;

// The time-mark file of a table in the chart folder: "mulsoundtimes_" + language + "_" + table + ".tme".
QString timeMarkFileName(QChar language, int table);

// The first 12 little-endian signed 64-bit values of a time-mark file; nothing when it holds fewer.
std::optional<TimeMarks> parseTimeMarks(QByteArrayView bytes);
// The marks of the file in the folder (its name matched without regard to letter case); nothing when
// the file is missing or too short.
std::optional<TimeMarks> readTimeMarks(const QString& folder, const QString& fileName);

// The multiple k (1..12) whose mark lies nearest to the playback position; the first of equal
// distances wins.
int nearestMark(const TimeMarks& marks, qint64 positionMs);

} // namespace chart
