#include "DelphiDateTime.h"

#include <cmath>

namespace mm {
namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

} // namespace

double toDelphiDateTime(const QDateTime& local) {
    const QDateTime t = local.toLocalTime();
    const double day = double(kEpoch.daysTo(t.date()));
    const double frac = double(t.time().msecsSinceStartOfDay()) / kMsPerDay;
    // Before the epoch the day is negative but the time still counts forward from midnight.
    return day >= 0 ? day + frac : day - frac;
}

QDateTime fromDelphiDateTime(double days) {
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6) return {};
    const double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * kMsPerDay);
    qint64 day = qint64(whole);
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        day += days >= 0 ? 1 : -1;
    }
    return QDateTime(kEpoch.addDays(day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

bool isRecordDate(double days) {
    constexpr double kEndOf9999 = 2958466.0; // 10000-01-01
    return days >= 1.0 && days < kEndOf9999; // also false for NaN
}

int delphiDay(double days) {
    return int(std::trunc(days));
}

} // namespace mm
