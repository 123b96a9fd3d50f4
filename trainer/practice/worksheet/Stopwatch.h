#pragma once

#include <QString>
#include <QtGlobal>

namespace worksheet {

// Seconds of each item of the time-limit drop-down; 0 is "No time limit".
int timeLimitSeconds(int item);

// The stopwatch text: tenths of a second rounded, left-padded with "0" to five characters
// ("059.9"); from 999001 ms on, counting up shows whole seconds.
QString stopwatchText(qint64 ms, bool countingDown);

} // namespace worksheet
