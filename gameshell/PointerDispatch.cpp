/*
 * Turns a watched play area's mouse events into calls of its PointerHandlers; the return value
 * tells the area's event filter whether the event is taken.
 */
#include "PointerDispatch.h"

#include <QMouseEvent>

namespace mm {

bool dispatchPointer(QEvent* event, const PointerHandlers& handlers) {
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    // Events that are not mouse events are not taken, so the filter can be handed every event.
    if (!mouse) return false;
    const QPoint at = mouse->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) handlers.down(at);
        return true;
    case QEvent::MouseMove:
        handlers.move(at);
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton) handlers.up(at);
        return true;
    // Double-clicks and other mouse event types are not taken.
    default:
        return false;
    }
}

} // namespace mm
