#pragma once

#include <QDateTime>

namespace mm {

// The files' date-time: days since 1899-12-30 as a double, the fraction the time of day, local time.
// Millisecond exact both ways; a fraction that rounds up to a whole day gives the next midnight.
double toDelphiDateTime(const QDateTime& local);
QDateTime fromDelphiDateTime(double days);

// True for a moment a record can have been written at: a finite value from 1899-12-31 up to the end of
// 9999-12-31. Zero (an unwritten, zero-filled record), NaN, infinities and absurd values are not.
bool isRecordDate(double days);

// The whole day number of a date-time value (its date without the time).
int delphiDay(double days);

} // namespace mm
