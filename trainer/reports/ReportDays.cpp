/*
 * Maps whole day numbers to calendar dates and texts, counting days from a fixed epoch; a
 * fractional timestamp belongs to the day of its floor. DayRange tests membership with a half-open
 * interval, while start and end give the range's first and last local moments for the store's
 * queries.
 */
#include "ReportDays.h"

#include <QCoreApplication>
#include <cmath>

namespace reports {
namespace {

// Day 0, so adding day 1 gives 1899-12-31.
const QDate kEpoch(1899, 12, 30);

} // namespace

std::vector<int> listedDays(const std::vector<quint8>& dayFlags) {
    std::vector<int> days;
    // Flags past kLastListedDay are ignored; flag i stands for day i + 1.
    const int n = std::min<int>(int(dayFlags.size()), kLastListedDay);
    for (int i = 0; i < n; ++i)
        if (dayFlags[size_t(i)]) days.push_back(i + 1);
    return days;
}

int DayRange::indexOf(double timestamp) const {
    // Also false for NaN.
    if (!(timestamp >= first && timestamp < double(last) + 1)) return -1;
    // Floor rather than truncation, so a negative timestamp such as -0.5 belongs to day -1.
    return int(std::floor(timestamp)) - first;
}

QDateTime DayRange::start() const {
    return dayStart(first);
}

QDateTime DayRange::end() const {
    // The end stays on the last day itself, one millisecond before the next midnight.
    return QDateTime(dateOfDay(last), QTime(23, 59, 59, 999));
}

DayRange orderedDays(int a, int b) {
    return a <= b ? DayRange{a, b} : DayRange{b, a};
}

QDate dateOfDay(int day) {
    return kEpoch.addDays(day);
}

QDateTime dayStart(int day) {
    return QDateTime(dateOfDay(day), QTime(0, 0));
}

QString monthName(int month) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("ReportTexts", "January"),   QT_TRANSLATE_NOOP("ReportTexts", "February"),
        QT_TRANSLATE_NOOP("ReportTexts", "March"),     QT_TRANSLATE_NOOP("ReportTexts", "April"),
        QT_TRANSLATE_NOOP("ReportTexts", "May"),       QT_TRANSLATE_NOOP("ReportTexts", "June"),
        QT_TRANSLATE_NOOP("ReportTexts", "July"),      QT_TRANSLATE_NOOP("ReportTexts", "August"),
        QT_TRANSLATE_NOOP("ReportTexts", "September"), QT_TRANSLATE_NOOP("ReportTexts", "October"),
        QT_TRANSLATE_NOOP("ReportTexts", "November"),  QT_TRANSLATE_NOOP("ReportTexts", "December")};
    // A month outside 1..12 returns an empty text instead of indexing past the table.
    if (month < 1 || month > 12) return {};
    return QCoreApplication::translate("ReportTexts", names[month - 1]);
}

QString dateText(int day) {
    const QDate date = dateOfDay(day);
    //: %1 the month name, %2 the day, %3 the year
    return QCoreApplication::translate("ReportTexts", "%1 %2, %3")
        .arg(monthName(date.month()))
        .arg(date.day())
        .arg(date.year());
}

QString shortDayText(int day) {
    const QDate date = dateOfDay(day);
    // Month first, with no zero padding and no translation: day of 5 March gives "3/5".
    return QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
}

QString shortRangeText(const DayRange& range) {
    return shortDayText(range.first) + QStringLiteral(" - ") + shortDayText(range.last);
}

} // namespace reports
