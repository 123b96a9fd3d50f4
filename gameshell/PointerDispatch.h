#pragma once

#include <QPoint>
#include <functional>

class QEvent;

namespace mm {

// What a play area does with the pointer: the left button pressed, the pointer moved, the left button
// released (in the area's coordinates).
struct PointerHandlers {
    std::function<void(QPoint)> down;
    std::function<void(QPoint)> move;
    std::function<void(QPoint)> up;
};

// Hands a watched play area's mouse event to its handlers; true for a press, move or release, which the
// area then takes (other buttons' presses and releases are taken without a call).
bool dispatchPointer(QEvent* event, const PointerHandlers& handlers);

} // namespace mm
