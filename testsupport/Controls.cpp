/*
 * Finds named controls, clicks them and presses keys the way a user would. It also works out which
 * control really has the keyboard and whether a widget is covered by a later sibling of it or of
 * one of its ancestors.
 */
#include "Controls.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

namespace mmtest {

QWidget* findControl(const QWidget* root, const QString& name) {
    if (!root) return nullptr;
    // findChild searches only descendants, so root itself is checked first.
    if (root->objectName() == name) return const_cast<QWidget*>(root);
    return root->findChild<QWidget*>(name);
}

bool click(const QWidget* root, const QString& name) {
    QWidget* w = findControl(root, name);
    if (!w) {
        ADD_FAILURE() << "no control " << name.toStdString();
        return false;
    }
    if (!w->isVisible() || !w->isEnabled()) {
        // When the control is both hidden and disabled, hidden is reported.
        ADD_FAILURE() << name.toStdString() << (w->isVisible() ? " is disabled" : " is hidden");
        return false;
    }
    QTest::mouseClick(w, Qt::LeftButton);
    return true;
}

QWidget* keyboardControl() {
    QWidget* focused = QApplication::focusWidget();
    const auto* view = qobject_cast<QGraphicsView*>(focused);
    // A focused graphics view hands keys on to its scene's focus item; only a proxy widget's own
    // focused child is the real target.
    QGraphicsItem* item = view && view->scene() ? view->scene()->focusItem() : nullptr;
    const auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item);
    return proxy && proxy->widget() && proxy->widget()->focusWidget() ? proxy->widget()->focusWidget()
                                                                      : focused;
}

bool hasKeyboard(const QWidget* control) {
    QWidget* keys = keyboardControl();
    // Counting descendants makes a combo box count as having the keyboard when its line edit does.
    return control && keys && (keys == control || control->isAncestorOf(keys));
}

void pressKey(QWidget* window, int key, int settleMs) {
    // With no focus widget, the key goes to the window itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key));
    QTest::qWait(settleMs);
}

bool uncovered(const QWidget* widget) {
    // Climbs one level at a time up to the window; at each level, siblings later in the parent's
    // child list are drawn above the current one.
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        // The area is the widget's own rectangle in that parent's coordinates, so a sibling of an
        // ancestor counts only when it overlaps the widget itself.
        const QRect area(widget->mapTo(parent, QPoint(0, 0)), widget->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isWindow() && above->isVisible() && above->geometry().intersects(area))
                return false;
        }
    }
    return true;
}

} // namespace mmtest
