#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace reports {

// Days of the result files: whole day numbers of their date-times, day 1 being 1899-12-31. The date
// lists offer days 1..99999.
inline constexpr int kFirstListedDay = 1;
inline constexpr int kLastListedDay = 99999;

// The days whose flag is set (flag d - 1 for day d), ascending.
std::vector<int> listedDays(const std::vector<quint8>& dayFlags);

// A range of whole days, first <= last: every moment from the first day's midnight up to the end of the
// last day.
struct DayRange {
    int first = 0;
    int last = 0;

    int days() const { return last - first + 1; }
    // The day's place in the range (0 for the first day), or -1 when the date-time lies outside it or
    // is not a number.
    int indexOf(double timestamp) const;
    bool contains(double timestamp) const { return indexOf(timestamp) >= 0; }
    // The first moment and the last millisecond of the range, for the store's queries.
    QDateTime start() const;
    QDateTime end() const;
};

// The two picked days in either order.
DayRange orderedDays(int a, int b);

// The local midnight that begins the day.
QDateTime dayStart(int day);
QDate dateOfDay(int day);

// The texts of the current language: "March 5, 2009" / "5 Maart 2009"; the month name of 1..12; the
// short "3/5" (month/day) and the short range "3/5 - 3/9".
QString dateText(int day);
QString monthName(int month);
QString shortDayText(int day);
QString shortRangeText(const DayRange& range);

} // namespace reports
