#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace mmtest {

// The widget named `name` (its objectName) among root and its descendants; the test fails, and nullptr
// is returned, when there is none of that type.
QWidget* findControl(const QWidget* root, const QString& name);
template <class T> T* control(const QWidget* root, const QString& name) {
    auto* found = qobject_cast<T*>(findControl(root, name));
    if (!found) ADD_FAILURE() << "no control " << name.toStdString() << " of the expected type";
    return found;
}

// Clicks the named control with the left button as a child would: the test fails instead when it is
// missing, hidden or disabled. Returns whether it was clicked.
bool click(const QWidget* root, const QString& name);

// The control that has the keyboard: the application's focus widget or, when that is a view of a
// graphics scene, the focused control of the widget the scene holds.
QWidget* keyboardControl();
// True when the keyboard is on the control or on a widget inside it (a combo box's line edit).
bool hasKeyboard(const QWidget* control);

// Presses and releases a key where the keyboard sends it: the window's focus widget, or the window.
// Then lets pending events run for `settleMs` milliseconds (animated clicks take 100 ms).
void pressKey(QWidget* window, int key, int settleMs = 150);

// True when no visible widget drawn above `widget` (a later sibling of it or of one of its ancestors
// within its window) overlaps it, so the whole widget can be seen.
bool uncovered(const QWidget* widget);

} // namespace mmtest
