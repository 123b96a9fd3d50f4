#pragma once

#include "gameshell/GameFrame.h"
#include "gameshell/KeyCursor.h"

#include <QString>

// Playing a game by keys alone, as a child without a mouse does: every key goes where the keyboard
// sends it, the focused control of the window.
namespace mmtest {

// Presses a key (with modifiers) on the window's focused control.
void typeKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {});
// Tab until `control` has the focus; the test fails when it is never reached.
bool tabTo(QWidget* window, const QWidget* control);
// From wherever the focus is: the begin button, the level panel and the level's option, by Tab and
// Space. Returns whether the option was chosen.
bool chooseLevelByKeys(mm::GameFrame& frame, int level);
// Arrow keys until the cursor stands on the cell; false when it cannot get there.
bool moveCursorTo(mm::KeyCursor* cursor, QPoint cell);
// Types a name into the focused name box and confirms it with Return.
void enterNameByKeys(mm::GameFrame& frame, const QString& name);

} // namespace mmtest
