#include "HoverLink.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace shell {
namespace {

// Screen readers see a link that can be pressed.
class HoverLinkAccessible : public QAccessibleWidget {
public:
    explicit HoverLinkAccessible(HoverLink* link) : QAccessibleWidget(link, QAccessible::Link) {}
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& name) override {
        if (name == pressAction() && widget()->isEnabled())
            emit static_cast<HoverLink*>(widget())->clicked(static_cast<HoverLink*>(widget())->tag());
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* hoverLinkAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(HoverLink::staticMetaObject.className()))
        return new HoverLinkAccessible(static_cast<HoverLink*>(object));
    return nullptr;
}

} // namespace

HoverLink::HoverLink(const QString& objectName, int tag, QWidget* parent) : QLabel(parent), tag_(tag) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessible = (QAccessible::installFactory(hoverLinkAccessible), true);
    Q_UNUSED(accessible);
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

void HoverLink::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes here also where the panel is shown in a graphics scene: a press
    // passed on is not followed by its release there.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void HoverLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(tag_);
}

void HoverLink::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked(tag_);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void HoverLink::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit hovered(tag_); // the keyboard's hover: the focused link is the underlined one
}

} // namespace shell
