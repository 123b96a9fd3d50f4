/*
 * Builds a screen's widgets from a table of Control rows, and shows or enables them by phase.
 * buildControls walks the table in order. For each row it finds the parent among the controls
 * built so far, then among the screen's descendants, and falls back to the screen. It reuses a
 * descendant with the row's object name or makes one by kind, dresses it, and chains the widgets
 * that take Tab focus. applyPhase collects every name that any PhaseRow lists and sets each one to
 * whether the current phase's row lists it.
 */
#include "ScreenTable.h"

#include "PictureButton.h"
#include "SuiteFont.h"

#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QWidget>

namespace mm {

// The "_off" picture is looked up only when hasDisabled is set; otherwise the button gets a null
// pixmap. The size is left empty so that dress sizes the button to its picture: a base of "play"
// gives "play", "play_hover", "play_down".
Control pictureButtonRow(const PictureFolder& folder, const QString& name, const QString& base, QPoint at,
                         bool hasDisabled, const QString& parent) {
    return {.name = name,
            .kind = ControlKind::Button,
            .geometry = {at, QSize()},
            .picture = folder(base),
            .hoverPicture = folder(base + "_hover"),
            .downPicture = folder(base + "_down"),
            .offPicture = hasDisabled ? folder(base + "_off") : QPixmap(),
            .parent = parent};
}

void Controls::add(QWidget* widget) {
    // A later widget with the same object name replaces the earlier one in the lookup.
    byName_.insert(widget->objectName(), widget);
}

namespace {

// Panel, Picture and Label all become a QLabel; they differ only in what dress does with the row.
QWidget* make(const Control& c, QWidget* parent) {
    switch (c.kind) {
    case ControlKind::Area:
        return new QFrame(parent);
    case ControlKind::Button:
        return new PictureButton(parent);
    case ControlKind::Panel:
    case ControlKind::Picture:
    case ControlKind::Label:
        return new QLabel(parent);
    }
    return nullptr;
}

// `made` is true only for a widget this row created; only such a widget takes the row's text as
// its accessible name.
void dress(QWidget* w, const Control& c, bool made, const ButtonLooks& looks) {
    auto* b = qobject_cast<PictureButton*>(w);
    // A button row without a picture keeps the button's current pictures; when `looks` is given it
    // replaces setPictures entirely.
    if (b && !c.picture.isNull()) {
        if (looks)
            looks(b, c);
        else
            b->setPictures(c.picture, c.hoverPicture, c.downPicture, c.offPicture);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!c.picture.isNull()) l->setPixmap(c.picture);
        if (!c.text.isEmpty()) l->setText(c.text);
        if (c.fontPixels > 0) l->setFont(suiteFont(c.fontPixels, c.bold));
        if (c.colour.isValid()) l->setStyleSheet(QStringLiteral("color: %1;").arg(c.colour.name()));
    }
    if (c.kind == ControlKind::Picture) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!c.tooltip.isEmpty()) w->setToolTip(c.tooltip);
    // A control of the screen keeps its own accessible name unless the row gives one.
    const QString name = !c.accessibleName.isEmpty() ? c.accessibleName : made ? c.text : QString();
    if (!name.isEmpty()) w->setAccessibleName(name);
    // A non-empty size sets the whole rectangle. Otherwise the widget is sized to its picture, if
    // it has one, and then only moved.
    if (!c.geometry.size().isEmpty()) {
        w->setGeometry(c.geometry);
        return;
    }
    if (!c.picture.isNull()) w->adjustSize();
    w->move(c.geometry.topLeft());
}

} // namespace

Controls buildControls(QWidget* screen, const QList<Control>& table, const ButtonLooks& looks) {
    Controls built;
    QWidget* lastFocusable = nullptr;
    for (const Control& c : table) {
        QWidget* parent = c.parent.isEmpty() ? screen : built.get(c.parent);
        if (!parent) parent = screen->findChild<QWidget*>(c.parent);
        QWidget* w = screen->findChild<QWidget*>(c.name);
        const bool made = !w;
        if (made) {
            w = make(c, parent ? parent : screen);
            w->setObjectName(c.name);
        }
        dress(w, c, made, looks);
        built.add(w);
        // Only Tab-focusable widgets join the chain. For rows A (button), a label, then C
        // (button), A is followed by C and the label is skipped.
        if (w->focusPolicy() & Qt::TabFocus) {
            if (lastFocusable) QWidget::setTabOrder(lastFocusable, w);
            lastFocusable = w;
        }
    }
    return built;
}

void applyPhase(QWidget* screen, const QList<PhaseRow>& rows, int phase, QWidget* focusHome) {
    // The sets are unions over all rows, so a name listed in any row is turned off whenever the
    // current row omits it. A phase with no row leaves `now` null, which hides and disables every
    // listed name.
    QSet<QString> governedShown, governedEnabled;
    const PhaseRow* now = nullptr;
    for (const PhaseRow& r : rows) {
        governedShown.unite(QSet<QString>(r.shown.begin(), r.shown.end()));
        governedEnabled.unite(QSet<QString>(r.enabled.begin(), r.enabled.end()));
        if (r.phase == phase) now = &r;
    }
    QWidget* focused = screen->focusWidget();
    bool focusLost = false;
    const auto set = [&](const QSet<QString>& names, const QStringList& on, auto apply) {
        for (const QString& name : names) {
            QWidget* w = screen->findChild<QWidget*>(name);
            if (!w) continue;
            const bool value = now && on.contains(name);
            // Focus counts as lost when the focused widget, or an ancestor of it, is hidden or
            // disabled. Enabling runs before showing, but either step can set the flag.
            if (!value && focused && (w == focused || w->isAncestorOf(focused))) focusLost = true;
            apply(w, value);
        }
    };
    set(governedEnabled, now ? now->enabled : QStringList(), [](QWidget* w, bool v) { w->setEnabled(v); });
    set(governedShown, now ? now->shown : QStringList(), [](QWidget* w, bool v) { w->setVisible(v); });
    if (focusLost && focusHome) focusHome->setFocus();
}

} // namespace mm
