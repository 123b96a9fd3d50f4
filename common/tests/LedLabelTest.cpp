#include "common/LedLabel.h"

#include <QAccessible>
#include <gtest/gtest.h>

TEST(LedLabel, LightsTheSegmentsOfEachCharacter) {
    // Bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
    const struct {
        char c;
        int segments;
    } cases[] = {{'0', 0x3f}, {'1', 0x06}, {'2', 0x5b}, {'3', 0x4f}, {'4', 0x66}, {'5', 0x6d}, {'6', 0x7d},
                 {'7', 0x07}, {'8', 0x7f}, {'9', 0x6f}, {'-', 0x40}, {'E', 0x79}, {' ', 0},    {'x', 0}};
    for (const auto& c : cases)
        EXPECT_EQ(mm::LedLabel::segmentsFor(QChar(c.c)), c.segments) << c.c;
}

TEST(LedLabel, PaintsLitAndFaintUnlitSegments) {
    mm::LedLabel led;
    led.setColours(QColor(255, 0, 0), QColor(60, 0, 0), Qt::black);
    led.setDigitSize({20, 36});
    led.setText("1:");
    EXPECT_EQ(led.sizeHint(), QSize(30, 36)) << "the colon takes half a place";
    EXPECT_EQ(led.accessibleName(), "1:");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&led)->text(QAccessible::Name), "1:");
    led.resize(led.sizeHint());

    const QImage shot = led.grab().toImage();
    // The digit 1: the right segments lit, the left ones faint; the middle of the place is background.
    EXPECT_EQ(shot.pixel(15, 10), qRgb(255, 0, 0)) << "segment b";
    EXPECT_EQ(shot.pixel(15, 26), qRgb(255, 0, 0)) << "segment c";
    EXPECT_EQ(shot.pixel(4, 10), qRgb(60, 0, 0)) << "segment f unlit";
    EXPECT_EQ(shot.pixel(10, 10), qRgb(0, 0, 0)) << "inside the digit";
    EXPECT_EQ(shot.pixel(25, 12), qRgb(255, 0, 0)) << "upper dot of the colon";
    EXPECT_EQ(shot.pixel(25, 18), qRgb(0, 0, 0)) << "between the dots";

    // A smaller widget shrinks the digits instead of cutting them off.
    led.setText("88");
    led.resize(20, 18);
    const QImage small = led.grab().toImage();
    EXPECT_GT(qRed(small.pixel(5, 9)), 150) << "middle segment of the left 8";
}
