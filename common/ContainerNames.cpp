#include "ContainerNames.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QWidget>

namespace mm {
namespace {

QString ancestorName(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->accessibleName().isEmpty()) return w->accessibleName();
        if (w->isWindow() && !w->windowTitle().isEmpty()) return w->windowTitle();
    }
    return QGuiApplication::applicationDisplayName();
}

class NamedContainer : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? ancestorName(widget()) : own;
    }
};

// Asked for each class of an object from the most derived up, before Qt's own interfaces: a widget
// of a class that Qt has no interface of its own for reaches "QFrame" or "QWidget". The roles stay
// Qt's.
QAccessibleInterface* containerInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QFrame")) return new NamedContainer(widget, QAccessible::Border);
    if (className == QLatin1String("QWidget")) return new NamedContainer(widget);
    return nullptr;
}

} // namespace

void installContainerNames() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(containerInterface);
}

} // namespace mm
