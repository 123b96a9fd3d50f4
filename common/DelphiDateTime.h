#pragma once

#include <QDateTime>

namespace mm {

// The files' date-time: days since 1899-12-30 as a double, the fraction the time of day, local time.
// Millisecond exact both ways; a fraction that rounds up to a whole day gives the next midnight.
double toDelphiDateTime(const QDateTime& local);
QDateTime fromDelphiDateTime(double days);

// The whole day number of a date-time value (its date without the time).
int delphiDay(double days);

} // namespace mm
