/*
 * Tests the conversion between QDateTime and a day count from 1899-12-30 whose fraction is the
 * time of day, round trips to the millisecond, and the invalid QDateTime given for NaN and
 * out-of-range values.
 */
#include "common/DelphiDateTime.h"

#include <gtest/gtest.h>

using mm::fromDelphiDateTime;
using mm::toDelphiDateTime;

TEST(DelphiDateTime, KnownDaysAndTimes) {
    EXPECT_DOUBLE_EQ(toDelphiDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    // 1900-01-01 is 2 days after 1899-12-30, and noon is half a day: 2 + 0.5.
    EXPECT_DOUBLE_EQ(toDelphiDateTime(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    EXPECT_DOUBLE_EQ(toDelphiDateTime(QDateTime(QDate(2009, 5, 20), QTime(6, 0))), 39953.25);
    EXPECT_EQ(fromDelphiDateTime(39953.75), QDateTime(QDate(2009, 5, 20), QTime(18, 0)));
}

TEST(DelphiDateTime, RoundTripsToTheMillisecondAtDayEdges) {
    const QDate day(2026, 12, 13);
    for (const QTime t : {QTime(0, 0), QTime(0, 0, 0, 1), QTime(23, 59, 59, 999), QTime(12, 34, 56, 789)}) {
        const QDateTime dt(day, t);
        EXPECT_EQ(fromDelphiDateTime(toDelphiDateTime(dt)), dt) << t.toString("HH:mm:ss.zzz").toStdString();
    }
}

TEST(DelphiDateTime, AFractionRoundingToAWholeDayIsTheNextMidnight) {
    // 45000.9999999999 is 45000 plus a fraction far within a millisecond of a whole day, so it
    // rounds up to day 45001 at midnight.
    EXPECT_EQ(fromDelphiDateTime(45000.9999999999), QDateTime(QDate(2023, 3, 16), QTime(0, 0)));
}

TEST(DelphiDateTime, NonsenseValuesGiveAnInvalidDateTime) {
    EXPECT_FALSE(fromDelphiDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(fromDelphiDateTime(1e300).isValid());
}
