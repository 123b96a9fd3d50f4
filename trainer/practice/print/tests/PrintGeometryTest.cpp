#include "trainer/practice/print/PrintGeometry.h"

#include <gtest/gtest.h>

using namespace print;

TEST(PrintGeometry, RoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},  {3.5, 4},  {-0.5, 0},
                                            {-1.5, -2}, {-2.5, -2}, {2.49, 2}, {2.51, 3}, {118.11, 118}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(roundHalfEven(value), rounded) << value;
}

TEST(PrintGeometry, MillimetresMapToPrinterDots) {
    // A 5 mm margin on a 600 dpi printer is round(5 x 600 / 25.4) = 118 dots.
    const PageScale scale(600, 600, 5, 5);
    EXPECT_EQ(scale.origin(), QPoint(118, 118));
    EXPECT_EQ(scale.point(5, 5), QPoint(236, 236));
    EXPECT_EQ(scale.width(25.4), 600);
    EXPECT_DOUBLE_EQ(scale.widthMm(600), 25.4);

    // Across and down keep their own resolution; positions are (left, top).
    const PageScale uneven(300, 600, 20, 20);
    EXPECT_EQ(uneven.origin(), QPoint(236, 472));
    EXPECT_EQ(uneven.rect(10, 30, 50, 5), QRect(236 + 118, 472 + 709, 591, 118));
}

TEST(PrintGeometry, TextBoxIsATenthLargerAllRound) {
    EXPECT_EQ(textBoxRect(QRect(100, 200, 50, 20)), QRect(95, 198, 60, 24));
}

TEST(PrintGeometry, CaptionPageOfAPictureTwiceAsWideAsHigh) {
    // 600 dpi, 4800 dots across: round(203.2) = 203 mm; the picture 0.9 of it wide and half that high,
    // the caption 5 mm below the picture.
    const PageScale scale(600, 600, CaptionPageLayout::kMarginMm, CaptionPageLayout::kMarginMm);
    const auto layout = captionPageLayout(QSize(2000, 1000), 4800, scale.dotsPerMmX());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->pageWidthMm, 203);
    EXPECT_DOUBLE_EQ(layout->pictureWidthMm, 182.7);
    EXPECT_DOUBLE_EQ(layout->pictureHeightMm, 91.35);
    EXPECT_DOUBLE_EQ(layout->captionTopMm, 5 + 91.35 + 5);

    // On the device: 5 mm from the 5 mm margins.
    const QRect picture = scale.rect(5, 5, layout->pictureWidthMm, layout->pictureHeightMm);
    EXPECT_EQ(picture, QRect(236, 236, 4316, 2158));
    EXPECT_EQ(scale.point(5, layout->captionTopMm), QPoint(236, 118 + 2394));
}

TEST(PrintGeometry, PictureWithoutAnAspectHasNoPage) {
    for (QSize size : {QSize(0, 100), QSize(100, 0), QSize(-4, 2), QSize()})
        EXPECT_FALSE(captionPageLayout(size, 4800, 600 / 25.4)) << size.width() << "x" << size.height();
}
