/*
 * Works out the date ticks and labels of a chart's day axis and a rounded value axis. dayAxis
 * turns a range into a first day, a step and an interval count, which tickDays and label read
 * back. fittedValueAxis tries 1, 2 and 5 times rising powers of ten for the finest step that fits.
 */
#include "ChartAxes.h"

#include <algorithm>
#include <cmath>

namespace reports {

std::vector<int> DayAxis::tickDays() const {
    std::vector<int> days;
    for (int i = 0; i <= intervals; ++i)
        days.push_back(first + i * step);
    return days;
}

QString DayAxis::label(int day) const {
    // Years show once the axis spans more than 365 days.
    const bool withYear = end() - first > 365;
    return dateOfDay(day).toString(withYear ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("MM/dd"));
}

DayAxis dayAxis(const DayRange& range, int maxIntervals) {
    const int days = std::max(range.days(), 1);
    const int wanted = std::max(maxIntervals, 1);
    int step = (days + wanted - 1) / wanted;
    // Steps above three days round up to whole weeks: 30 days in 5 gaps gives (30+4)/5 = 6, then
    // 7, and (30+6)/7 = 5 intervals.
    if (step > 3) step = (step + 6) / 7 * 7;
    return {range.first, step, (days + step - 1) / step};
}

ValueAxis fittedValueAxis(double highest, int maxIntervals) {
    if (!(highest > 0) || !std::isfinite(highest)) return {};
    const double top = highest * 1.1;
    const int wanted = std::max(maxIntervals, 1);
    for (double power = std::pow(10.0, std::floor(std::log10(top / wanted)));; power *= 10)
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            const double intervals = std::ceil(top / step);
            // For highest 87: top 95.7, power 10; step 10 needs 10 intervals, step 20 needs 5,
            // giving {100, 20}.
            if (intervals <= wanted) return {intervals * step, step};
        }
}

} // namespace reports
