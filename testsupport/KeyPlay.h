#pragma once

#include "gameshell/KeyCursor.h"

#include <QWidget>

// Playing a game by keys alone, as a child without a mouse does: every key goes where the keyboard
// sends it, the focused control of the window (with pressKey of Controls.h, and chooseLevelByKeys
// and enterNameByKeys of GameFormTest.h).
namespace mmtest {

// Tab until `control` has the focus; the test fails when it is never reached.
bool tabTo(QWidget* window, const QWidget* control);
// Arrow keys until the cursor stands on the cell; false when it cannot get there.
bool moveCursorTo(mm::KeyCursor* cursor, QPoint cell);

} // namespace mmtest
