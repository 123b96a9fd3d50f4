#include "HoverLink.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace shell {

HoverLink::HoverLink(const QString& objectName, int tag, QWidget* parent) : QLabel(parent), tag_(tag) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void HoverLink::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void HoverLink::setUnderlined(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

bool HoverLink::underlined() const {
    return font().underline();
}

void HoverLink::setLinkText(const QString& text) {
    setText(text);
    setAccessibleName(text);
}

void HoverLink::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    if (isEnabled()) emit hovered(tag_); // Qt still sends Enter to a disabled widget
}

void HoverLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(tag_);
}

void HoverLink::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit clicked(tag_);
    else
        QLabel::keyPressEvent(event);
}

void HoverLink::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit hovered(tag_); // the keyboard's hover: the focused link is the underlined one
}

} // namespace shell
