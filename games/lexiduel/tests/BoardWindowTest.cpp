/*
 * Checks the board view's geometry without a window. It covers panning a 15-cell view, with one
 * step on the press and timer ticks after it, and centring on a cell. It also covers scrolling
 * while a dragged tile crosses an edge, picking the drop cell, the span of the placed letters, and
 * the word-list page. View origins stay within 0..kMaxOrigin, which these tests take as 30.
 */
#include "games/lexiduel/BoardWindow.h"
#include "games/lexiduel/WordList.h"
#include "games/lexiduel/WordListPage.h"
#include "games/lexiduel/tests/CraftedBoards.h"

#include <gtest/gtest.h>

using namespace lexiduel;
using namespace lexiduel::testing;

namespace {

constexpr QRect kBoard(70, 7, 480, 480);
// Directions are row and column steps, and an empty PanDirection means no scrolling.
constexpr PanDirection kUp{-1, 0}, kDown{1, 0}, kLeft{0, -1}, kRight{0, 1};

QRect tileAt(int x, int y) {
    return QRect(x, y, 32, 32);
}

} // namespace

TEST(Panning, FirstStepThenTicksUntilTheEdge) {
    struct Case {
        const char* what;
        ViewOrigin from;
        PanDirection direction;
        ViewOrigin afterPress;
        bool timerRuns;
    };
    const Case cases[] = {
        {"down from the top", {0, 0}, kDown, {1, 0}, true},
        {"up from the top", {0, 4}, kUp, {0, 4}, false},
        {"a single click reaches the last row", {1, 4}, kUp, {0, 4}, false},
        {"a single click reaches the last column", {4, 29}, kRight, {4, 30}, false},
        {"right at the right edge", {4, 30}, kRight, {4, 30}, false},
        {"left in the middle", {4, 15}, kLeft, {4, 14}, true},
    };
    for (const Case& c : cases) {
        ViewOrigin o = c.from;
        // The press itself moves one step, and the timer runs only if that step did not reach the
        // edge. So moving up from {1, 4} stops at once.
        panAtOnce(o, c.direction);
        EXPECT_EQ(o, c.afterPress) << c.what;
        EXPECT_EQ(!atEnd(o, c.direction), c.timerRuns) << c.what;
    }
    // Held down, the view runs to the edge and the timer stops there; it never leaves 0..30.
    for (const PanDirection d : {kUp, kDown, kLeft, kRight}) {
        ViewOrigin o{15, 15};
        int ticks = 0;
        // From 15 the edge is fifteen steps away. The step that lands on it returns false, so 14
        // ticks return true.
        while (panTick(o, d))
            ASSERT_LT(++ticks, 100);
        EXPECT_EQ(ticks, 14);
        EXPECT_EQ(o.row, d.rows < 0 ? 0 : d.rows > 0 ? kMaxOrigin : 15);
        EXPECT_EQ(o.column, d.columns < 0 ? 0 : d.columns > 0 ? kMaxOrigin : 15);
        EXPECT_FALSE(panTick(o, d)) << "at the edge nothing moves";
        EXPECT_TRUE(o.row >= 0 && o.row <= kMaxOrigin && o.column >= 0 && o.column <= kMaxOrigin);
    }
}

TEST(Panning, CentredOnACellWithinTheEdges) {
    // An origin is the cell minus 8, clamped to 0..30. (22, 30) gives (14, 22), and (44, 44) gives
    // (30, 30).
    EXPECT_EQ(centredOn({3, 3}), (ViewOrigin{0, 0}));
    EXPECT_EQ(centredOn({22, 30}), (ViewOrigin{14, 22}));
    EXPECT_EQ(centredOn({44, 44}), (ViewOrigin{30, 30}));
}

TEST(DraggingATile, ScrollsOnlyPastAnEdge) {
    struct Case {
        const char* what;
        QRect tile;
        PanDirection expected;
    };
    // A tile scrolls the board only where it crosses an edge. At y 470 its bottom reaches 502,
    // past 487, so the board scrolls down. At y 500 it lies wholly below, and nothing scrolls even
    // past the left edge.
    const Case cases[] = {
        {"inside", tileAt(200, 200), {}},
        {"past the left edge", tileAt(60, 200), kLeft},
        {"past the right edge", tileAt(530, 200), kRight},
        {"above the top", tileAt(200, 0), kUp},
        {"reaching over the bottom", tileAt(200, 470), kDown},
        {"wholly below the board", tileAt(200, 500), {}},
        {"left of the board but below it", tileAt(40, 500), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dragScroll(c.tile, kBoard), c.expected) << c.what;
    // Touching the edges still counts as inside: (518, 455) ends exactly at (550, 487), and one
    // pixel more leaves.
    EXPECT_TRUE(whollyInside(tileAt(70, 7), kBoard));
    EXPECT_TRUE(whollyInside(tileAt(518, 455), kBoard));
    EXPECT_FALSE(whollyInside(tileAt(519, 100), kBoard));
    EXPECT_FALSE(whollyInside(tileAt(100, 456), kBoard));
    EXPECT_FALSE(whollyInside(tileAt(72, 501), kBoard)) << "the tiles' own place";
}

TEST(DraggingATile, DropsOnTheNearestVisibleCell) {
    struct Case {
        const char* what;
        QPoint topLeft;
        std::optional<Cell> expected;
    };
    // dropTarget takes the tile's top-left and picks the nearest visible cell, with 32-pixel cells
    // from (70, 7). The bound cases accept x from 55 to 533 and y from -8 to 486, and an exact tie
    // yields the first cell found.
    const Case cases[] = {
        {"on a corner", {70 + 64, 7 + 96}, Cell{3, 2}},
        {"a little off", {70 + 64 + 10, 7 + 96 - 12}, Cell{3, 2}},
        {"halfway between: the first found", {70 + 16, 7 + 16}, Cell{0, 0}},
        {"partly left of the board", {70 - 15, 7 + 40}, Cell{1, 0}},
        {"partly above the board", {70 + 40, 7 - 15}, Cell{0, 1}},
        {"left margin excluded", {70 - 16, 100}, std::nullopt},
        {"top margin excluded", {100, 7 - 16}, std::nullopt},
        {"last column", {550 - 17, 100}, Cell{3, 14}},
        {"right bound excluded", {550 - 16, 100}, std::nullopt},
        {"bottom row reaching out", {100, 486}, Cell{14, 1}},
        {"bottom bound excluded", {100, 487}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dropTarget(c.topLeft, kBoard), c.expected) << c.what;
}

TEST(Zoom, LetterBounds) {
    // The bounds are empty with no letters. Otherwise x and width span columns and y and height
    // span rows, ends included: columns 3..40 make width 38, and rows 3..21 make height 19.
    Board board;
    EXPECT_TRUE(letterBounds(board).isEmpty());
    put(board, 3, 3, "c");
    put(board, 20, 40, "at", Direction::Column);
    EXPECT_EQ(letterBounds(board), QRect(3, 3, 38, 19));
}

TEST(WordListPage, FromThePositionOrTheLastWordsOfTheList) {
    std::string text;
    // Forty words, "worda" to "wordz" and then "wordaz" onward.
    for (int i = 0; i < 40; ++i)
        text += "word" + std::string(1, char('a' + i % 26)) + std::string(size_t(i / 26), 'z') + "\n";
    text.insert(text.find("wordc"), "it's\n"); // a rejected line keeps an empty place at 2
    const auto list = listOf(text);
    ASSERT_EQ(list->placeCount(), 41);
    EXPECT_EQ(wordListScrollRange(*list), 41 + 340);

    const std::vector<int> first = wordListPage(*list, 0);
    ASSERT_EQ(first.size(), 21u);
    EXPECT_EQ(first.front(), 0);
    EXPECT_EQ(first[2], 3) << "the empty place is skipped";
    EXPECT_EQ(wordListPage(*list, 10).front(), 10);
    // From place 30 only eleven places remain, so the page starts earlier to keep 21 words and end
    // at place 40. Any later position gives the same page.
    const std::vector<int> last = wordListPage(*list, 30);
    ASSERT_EQ(last.size(), 21u);
    EXPECT_EQ(last.back(), 40) << "the list's last word is shown";
    EXPECT_EQ(wordListPage(*list, 380), last);

    const auto small = listOf("cats\ndogs\nseat\n");
    // A list shorter than a page shows all its places from any position.
    EXPECT_EQ(wordListPage(*small, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(wordListPage(*small, 200), (std::vector<int>{0, 1, 2}));
}
