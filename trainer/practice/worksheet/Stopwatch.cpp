/*
 * Maps a time-limit drop-down item to seconds and formats milliseconds as tenths of a second,
 * left-padded to five characters.
 */
#include "Stopwatch.h"

#include <array>

namespace worksheet {

int timeLimitSeconds(int item) {
    static constexpr std::array<int, 7> seconds{0, 300, 240, 180, 120, 60, 30};
    return item >= 0 && item < int(seconds.size()) ? seconds[item] : 0;
}

QString stopwatchText(qint64 ms, bool countingDown) {
    if (ms < 0) ms = 0;
    QString text;
    if (!countingDown && ms >= 999001) {
        text = QString::number(ms / 1000);
    } else {
        // Adding 50 rounds to the nearest tenth: 59949 ms gives 599, shown as "59.9" and then
        // padded to "059.9".
        const qint64 tenths = (ms + 50) / 100;
        text = QString::number(tenths / 10) + "." + QString::number(tenths % 10);
    }
    return text.rightJustified(5, '0');
}

} // namespace worksheet
