#include "games/numberword/BoardGeometry.h"

#include <gtest/gtest.h>

using namespace numberword;

TEST(BoardGeometry, PointsMapToCellsOfTheScaledCentredArtwork) {
    struct Case {
        QSizeF view;
        QPointF point;
        Cell cell;
    };
    // 560 x 420 (an 800 x 600 window): scale 420 / 618, the artwork centred 13.6 pixels from the left.
    const double s = 420.0 / 618;
    const Case cases[] = {
        {{784, 618}, {36, 34}, {1, 1}},
        {{784, 618}, {391, 300}, {5, 6}},
        // The last artwork pixel lies exactly halfway to the next cell: halves go to even, so it stays in
        // the grid.
        {{784, 618}, {784, 618}, {9, 11}},
        {{784, 618}, {-40, 10}, {1, 0}},
        {{560, 420}, {13.6 + 320 * s, 100 * s}, {2, 5}},
        {{560, 420}, {0, 0}, {1, 0}},
        {{560, 420}, {546, 419}, {9, 11}},
        {{560, 420}, {559, 419}, {9, 12}}, // right of the scaled artwork
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x() * 1000 + c.point.y());
        EXPECT_EQ(cellAt(c.point, c.view), c.cell);
    }
    EXPECT_NEAR(boardScale({560, 420}), s, 1e-9);
    EXPECT_NEAR(boardOrigin({560, 420}).x(), (560 - 784 * s) / 2, 1e-9);
    EXPECT_EQ(letterRect({2, 3}), QRectF(142, 68, 71, 68));
    const QRectF cursor = cursorRect({1, 1});
    EXPECT_NEAR(cursor.center().x(), 35.55, 1e-9);
    EXPECT_NEAR(cursor.center().y(), 34.2, 1e-9);
    EXPECT_NEAR(cursor.width(), 0.55 * 71.1, 1e-9);
}

TEST(BoardGeometry, PointingShowsTheCursorOnLetterCellsAndSelectsCrosses) {
    struct Case {
        Cell cell;
        bool cursor;
        int cross;
    };
    const Case cases[] = {
        {{0, 3}, false, 0},                     // outside
        {{1, 1}, false, 0},                     // a black square without a number
        {{3, 1}, false, 1},                     // the number square of cross 1
        {{9, 9}, false, 20},                    // the number square of cross 20
        {{2, 2}, true, 1},                      // the crossing of cross 1
        {{8, 10}, true, 20}, {{2, 3}, true, 0}, // a letter cell between crossings keeps the selection
        {{1, 2}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.row * 100 + c.cell.column);
        const Pointing p = pointAt(c.cell);
        EXPECT_EQ(p.cursor, c.cursor);
        EXPECT_EQ(p.cross, c.cross);
    }
}
