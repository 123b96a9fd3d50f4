/*
 * Moves the keyboard focus or a key cursor with real key presses, through pressKey, until the goal
 * is reached or a press limit stops it.
 */
#include "KeyPlay.h"

#include "Controls.h"

#include <QTest>
#include <gtest/gtest.h>

namespace mmtest {

bool tabTo(QWidget* window, const QWidget* control) {
    // At most 60 Tabs, enough to go round a window's controls.
    for (int i = 0; i < 60 && window->focusWidget() != control; ++i)
        pressKey(window, Qt::Key_Tab, 0);
    if (window->focusWidget() == control) return true;
    ADD_FAILURE() << "Tab never reached " << control->objectName().toStdString();
    return false;
}

bool moveCursorTo(mm::KeyCursor* cursor, QPoint cell) {
    // Sideways first, then up or down, at most 200 presses: from (1,1) to (3,0) it presses Right,
    // Right, Up.
    for (int i = 0; i < 200 && cursor->cell() != cell; ++i) {
        const QPoint d = cell - cursor->cell();
        const int key = d.x() < 0   ? Qt::Key_Left
                        : d.x() > 0 ? Qt::Key_Right
                        : d.y() < 0 ? Qt::Key_Up
                                    : Qt::Key_Down;
        pressKey(cursor->window(), key, 0);
    }
    return cursor->cell() == cell;
}

} // namespace mmtest
