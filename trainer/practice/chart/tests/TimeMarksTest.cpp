/*
 * Tests reading time-mark files. parseTimeMarks takes the first twelve little-endian 64-bit values
 * and fails on shorter data. readTimeMarks finds the file whatever the letter case of its name,
 * and nearestMark returns the 1-based number of the mark closest to a position.
 */
#include "trainer/practice/chart/TimeMarks.h"

#include "testsupport/TestFolders.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <limits>

using namespace chart;

namespace {

QByteArray markBytes(std::initializer_list<qint64> values) {
    QByteArray bytes;
    for (qint64 v : values) {
        char le[8];
        qToLittleEndian(v, le);
        bytes.append(le, 8);
    }
    return bytes;
}

const TimeMarks kMarks{250, 1000, 1800, 2600, 3400, 4200, 5000, 5800, 6600, 7400, 8200, 9000};

} // namespace

TEST(TimeMarks, FirstTwelveLittleEndianValuesAreTheMarks) {
    QByteArray bytes = markBytes({250, 1000, 1800, 2600, 3400, 4200, 5000, 5800, 6600, 7400, 8200, 9000});
    EXPECT_EQ(parseTimeMarks(bytes), kMarks);
    EXPECT_EQ(parseTimeMarks(bytes + markBytes({-7})), kMarks);
    // 95 bytes is one short of 12 x 8 = 96, so parsing fails.
    EXPECT_FALSE(parseTimeMarks(bytes.left(95)));
    EXPECT_FALSE(parseTimeMarks({}));
}

TEST(TimeMarks, ReadFromTheChartFolderInAnyLetterCase) {
    const QString folder = mmtest::scratchDir() + "/resources/";
    EXPECT_EQ(timeMarkFileName(u'A', 7), "mulsoundtimes_A_7.tme");
    // Before the file exists, the read fails.
    EXPECT_FALSE(readTimeMarks(folder, timeMarkFileName(u'E', 7)));
    ASSERT_TRUE(mmtest::writeFile(
        folder + "MulSoundTimes_E_7.TME",
        markBytes({250, 1000, 1800, 2600, 3400, 4200, 5000, 5800, 6600, 7400, 8200, 9000})));
    EXPECT_EQ(readTimeMarks(folder, timeMarkFileName(u'E', 7)), kMarks);
}

TEST(TimeMarks, NearestMarkFirstOfEqualDistancesWins) {
    // 624 is 374 from 250 and 376 from 1000, so mark 1; 625 is 375 from both, and the first wins;
    // 1400 ties 1000 and 1800, giving mark 2.
    const std::pair<qint64, int> cases[] = {{0, 1},    {624, 1},   {625, 1},    {626, 2}, {1400, 2},
                                            {1401, 3}, {8999, 12}, {60000, 12}, {-100, 1}};
    for (const auto& [position, k] : cases)
        EXPECT_EQ(nearestMark(kMarks, position), k) << position;
    // All marks equal: the first.
    EXPECT_EQ(nearestMark(TimeMarks{}, 500), 1);
    // Extreme values are compared without overflow.
    TimeMarks extreme{};
    extreme.fill(std::numeric_limits<qint64>::min());
    extreme[5] = std::numeric_limits<qint64>::max();
    // Taking min from max - 1 would overflow a plain subtraction; mark 6, the one set to max, must
    // win, and at min the first mark wins.
    EXPECT_EQ(nearestMark(extreme, std::numeric_limits<qint64>::max() - 1), 6);
    EXPECT_EQ(nearestMark(extreme, std::numeric_limits<qint64>::min()), 1);
}
