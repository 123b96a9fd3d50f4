#include "games/swaptile/Board.h"
#include "games/swaptile/testkit/Boards.h"

#include <gtest/gtest.h>

using namespace swaptile;
using swaptile::testkit::latinBoard;

// A drag reads its letters left to right or top to bottom whichever way it went; other drags are no
// line at all.
TEST(Board, SpansReadInReadingOrderEitherWayRound) {
    struct Case {
        Cell a, b;
        std::optional<Span> span;
    };
    const Case cases[] = {
        {{4, 2}, {4, 6}, Span{{4, 2}, Orientation::Horizontal, 5}},
        {{4, 6}, {4, 2}, Span{{4, 2}, Orientation::Horizontal, 5}},
        {{9, 3}, {2, 3}, Span{{2, 3}, Orientation::Vertical, 8}},
        {{5, 5}, {5, 5}, Span{{5, 5}, Orientation::Horizontal, 1}},
        {{2, 2}, {4, 4}, std::nullopt}, // diagonal
        {{1, 1}, {0, 1}, std::nullopt}, // off the board
        {{10, 10}, {11, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.row * 1000 + c.a.column * 100 + c.b.row * 10 + c.b.column);
        EXPECT_EQ(spanBetween(c.a, c.b), c.span);
    }
    Board b = latinBoard();
    b.set({2, 3}, 'W');
    b.set({3, 3}, 'O');
    b.set({4, 3}, 'R');
    EXPECT_EQ(b.word(*spanBetween({4, 3}, {2, 3})), "wor");
    EXPECT_TRUE((Span{{2, 3}, Orientation::Vertical, 3}.covers({4, 3})));
    EXPECT_FALSE((Span{{2, 3}, Orientation::Vertical, 3}.covers({5, 3})));
}

TEST(Board, BoardStringHoldsTheRowsThenTheColumns) {
    Board b = latinBoard();
    b.set({1, 2}, 'Q');
    const QByteArray s = b.boardString();
    ASSERT_EQ(s.size(), 200);
    EXPECT_EQ(s[1], 'q');        // row 1, column 2
    EXPECT_EQ(s[100 + 10], 'q'); // column 2, row 1
    EXPECT_EQ(s[100 + 9 * 10 + 4], char(b.at({5, 10}) - 'A' + 'a'));
}

// Rows first, each searched letter by letter from A; the run reaches as far as its letter goes.
TEST(Board, FindTripleTakesTheFirstRowThenTheFirstLetter) {
    Board b = latinBoard();
    EXPECT_FALSE(b.hasTriple());
    EXPECT_FALSE(b.findTriple());

    // A column run is found only when no row has one.
    for (int row = 6; row <= 8; ++row)
        b.set({row, 2}, 'X');
    ASSERT_TRUE(b.hasTriple());
    EXPECT_EQ(b.findTriple(), (Span{{6, 2}, Orientation::Vertical, 3}));

    // Row 7 holds ZZZ before AAAA: AAAA comes first, from its start, all four letters.
    for (int column = 1; column <= 3; ++column)
        b.set({7, column}, 'Z');
    for (int column = 5; column <= 8; ++column)
        b.set({7, column}, 'A');
    EXPECT_EQ(b.findTriple(), (Span{{7, 5}, Orientation::Horizontal, 4}));
    // A run in an earlier row wins whatever its letter.
    for (int column = 8; column <= 10; ++column)
        b.set({3, column}, 'Y');
    EXPECT_EQ(b.findTriple(), (Span{{3, 8}, Orientation::Horizontal, 3}));
}
