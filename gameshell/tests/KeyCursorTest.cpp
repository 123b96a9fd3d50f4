/*
 * Drives the keyboard cursor a game lays over a grid of cells. The tests check the cell it stands
 * on, its accessible name, its selected, cancelled and shifted signals, the keys it lets through
 * to its parent, and the frame it paints. The fixture gives it a 3 by 2 grid with 100-pixel square
 * cells and a description read from values. It then shows and activates the window and focuses the
 * cursor, because key clicks and the frame both need the focus.
 */
#include "gameshell/KeyCursor.h"
#include "gameshell/HoverLooks.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A play area that keeps the keys the cursor passes on.
class Area : public QWidget {
public:
    Area() { resize(300, 200); }
    // Keys the cursor leaves unhandled propagate up to this parent and are collected here, in
    // arrival order, for the choosing test to compare.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// A 3 x 2 grid of numbers under the cursor, the window shown and the cursor focused.
class KeyCursorTest : public ::testing::Test {
protected:
    KeyCursorTest() : cursor(new mm::KeyCursor(&area)) {
        cursor->setGrid(3, 2);
        // Cell (x, y) is the square starting at (100x, 100y), so cell (0, 1) is QRect(0, 100, 100,
        // 100), which the frame test probes at (50, 101).
        cursor->setCellRect([](QPoint c) { return QRect(c.x() * 100, c.y() * 100, 100, 100); });
        // Indexes values as [row][column] and prints them 1-based, so cell (1, 0) reads "row 1,
        // column 2: 0"; because it reads values live, a changed value shows after refresh().
        cursor->setDescription([this](QPoint c) {
            return QStringLiteral("row %1, column %2: %3")
                .arg(c.y() + 1)
                .arg(c.x() + 1)
                .arg(values[c.y()][c.x()]);
        });
        area.show();
        QApplication::setActiveWindow(&area);
        cursor->setFocus();
    }
    QString name() const { return QAccessible::queryAccessibleInterface(cursor)->text(QAccessible::Name); }
    // Clicks one key on the cursor and returns the cell it stands on afterwards, so each move is
    // checked in one comparison.
    QPoint press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(cursor, Qt::Key(key), modifiers);
        return cursor->cell();
    }

    int values[2][3] = {{7, 0, 4}, {0, 9, 0}};
    Area area;
    mm::KeyCursor* cursor;
};

TEST_F(KeyCursorTest, TheFocusedObjectNamesTheCellItStandsOn) {
    EXPECT_EQ(QApplication::focusWidget(), cursor);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&area)->focusChild()->object(), cursor);
    EXPECT_EQ(name(), "row 1, column 1: 7");
    press(Qt::Key_Right);
    EXPECT_EQ(name(), "row 1, column 2: 0");
    press(Qt::Key_Down);
    EXPECT_EQ(name(), "row 2, column 2: 9");
    values[1][1] = 5; // the game changed the cell
    cursor->refresh();
    EXPECT_EQ(name(), "row 2, column 2: 5");
    cursor->setCell({7, -1}); // kept inside the grid
    EXPECT_EQ(name(), "row 1, column 3: 4");
}

TEST_F(KeyCursorTest, ArrowsStopAtTheEdgeAndSkipToTheNearestUsableCellThatWay) {
    struct Step {
        int key;
        QPoint to;
    };
    // Every cell, then only the non-zero ones: (0,0) 7, (2,0) 4, (1,1) 9.
    for (const Step& s : std::vector<Step>{{Qt::Key_Left, {0, 0}},
                                           {Qt::Key_Up, {0, 0}},
                                           {Qt::Key_Right, {1, 0}},
                                           {Qt::Key_Right, {2, 0}},
                                           {Qt::Key_Right, {2, 0}},
                                           {Qt::Key_Down, {2, 1}},
                                           {Qt::Key_Down, {2, 1}}})
        EXPECT_EQ(press(s.key), s.to) << s.key;
    // Zeros become unusable, leaving (0,0), (2,0) and (1,1). Right from (0,0) skips (1,0) and
    // lands on (2,0); Down from (2,0) finds (2,1) unusable and takes (1,1); Left from (1,1)
    // reaches (0,0).
    cursor->setUsable([this](QPoint c) { return values[c.y()][c.x()] != 0; });
    cursor->setCell({0, 0});
    for (const Step& s : std::vector<Step>{{Qt::Key_Right, {2, 0}},
                                           {Qt::Key_Right, {2, 0}},
                                           {Qt::Key_Down, {1, 1}},
                                           {Qt::Key_Down, {1, 1}},
                                           {Qt::Key_Left, {0, 0}},
                                           {Qt::Key_Up, {0, 0}}})
        EXPECT_EQ(press(s.key), s.to) << s.key;
}

TEST_F(KeyCursorTest, ChoosingHoldingAndEscapeLeaveTheDecisionsToTheGame) {
    QSignalSpy selected(cursor, &mm::KeyCursor::selected);
    QSignalSpy cancelled(cursor, &mm::KeyCursor::cancelled);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[0][0].toPoint(), QPoint(1, 0));
    EXPECT_FALSE(cursor->held()) << "only the game picks up";

    press(Qt::Key_Escape); // nothing held: the form's Escape (closing a panel)
    EXPECT_TRUE(cancelled.isEmpty());
    // The cancel reports the held cell, not the cursor's: after Down the cursor is at (1, 1), yet
    // Escape reports (1, 0), drops the hold and does not move the cursor back.
    cursor->hold({1, 0});
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled[0][0].toPoint(), QPoint(1, 0));
    EXPECT_FALSE(cursor->held());
    EXPECT_EQ(cursor->cell(), QPoint(1, 1));

    press(Qt::Key_3); // a game's own keys reach the form
    // Once blanks are typed, Space goes on to the area instead of emitting selected, so selected
    // stays at 2.
    cursor->setSpaceTyped(true);
    press(Qt::Key_Space); // a game that types blanks
    EXPECT_EQ(selected.size(), 2);
    EXPECT_EQ(area.keys, QList<int>({Qt::Key_Escape, Qt::Key_3, Qt::Key_Space}));
}

TEST_F(KeyCursorTest, ShiftArrowIsAMoveUnlessTheGameListensForIt) {
    // With nothing connected to shifted, Shift+Right moves as Right does; once the spy connects,
    // Shift+Down leaves the cell alone and emits shifted with the step (0, 1) as its second
    // argument.
    EXPECT_EQ(press(Qt::Key_Right, Qt::ShiftModifier), QPoint(1, 0));
    QSignalSpy shifted(cursor, &mm::KeyCursor::shifted);
    EXPECT_EQ(press(Qt::Key_Down, Qt::ShiftModifier), QPoint(1, 0));
    ASSERT_EQ(shifted.size(), 1);
    EXPECT_EQ(shifted[0][1].toPoint(), QPoint(0, 1));
}

TEST_F(KeyCursorTest, TheFrameIsDrawnRoundTheCellOnlyWhileTheCursorHasTheKeys) {
    press(Qt::Key_Down);
    const auto ringAt = [this](QPoint p) {
        const QImage shot = area.grab().toImage();
        return shot.pixelColor(p) == mm::kHoverDark;
    };
    // After Down the cursor is on cell (0, 1); (50, 101) lies one pixel inside that cell's top
    // edge, and (50, 1) lies inside cell (0, 0).
    EXPECT_TRUE(ringAt({50, 101}));
    EXPECT_FALSE(ringAt({50, 1}));
    cursor->clearFocus();
    EXPECT_FALSE(ringAt({50, 101}));
}

} // namespace
