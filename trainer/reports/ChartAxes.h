#pragma once

#include "ReportDays.h"

#include <QString>
#include <vector>

namespace reports {

// The date axis of a progress chart, in day numbers: a tick at the midnight that begins every
// `step`-th day from the range's first day, the last tick at or after the end of the range's last day
// (so the axis may run up to step - 1 days past the range). A day's point sits in the middle of its
// day, between the tick of its own midnight and the next.
struct DayAxis {
    int first = 0;
    int step = 1;
    int intervals = 1;

    int end() const { return first + step * intervals; }
    std::vector<int> tickDays() const;
    // "12/08", with the year ("12/08/2026") when the axis is longer than a year and a month and day
    // alone could name two of its ticks.
    QString label(int day) const;
};

// The fewest ticks that show every day of the range when at most `maxIntervals` gaps fit: a tick a
// day, every 2nd or 3rd day, or every whole number of weeks.
DayAxis dayAxis(const DayRange& range, int maxIntervals);

// A value axis from 0 to `maximum` with a tick every `step` (1, 2 or 5 times a power of ten), holding
// `highest` with a tenth to spare. The same values always give the same axis.
struct ValueAxis {
    double maximum = 100;
    double step = 20;
};
ValueAxis fittedValueAxis(double highest, int maxIntervals = 5);

} // namespace reports
