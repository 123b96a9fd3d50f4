/*
 * Implements a widget laid over a play area that keeps a keyboard cursor on one cell of the game's
 * grid. The game supplies callbacks for a cell's rectangle, description and usability; the cursor
 * calls them while painting, announcing and stepping, and reports keys through its moved,
 * selected, cancelled and shifted signals. An event filter on the play area keeps the widget that
 * area's size. Changes of state pass through refresh(), which renews the accessible name and
 * repaints.
 */
#include "KeyCursor.h"

#include "HoverLooks.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <limits>

namespace mm {
namespace {

constexpr int kRing = 3;

// The two rings of the hover look just inside `r`; dashed for a held cell.
void drawRings(QPainter& p, const QRect& r, bool dashed) {
    const Qt::PenStyle style = dashed ? Qt::DashLine : Qt::SolidLine;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kHoverDark, kRing, style));
    // With a 3-pixel pen centred 1.5 in, the dark ring fills the outer 3 pixels of `r`; the inner
    // ring, centred 4.5 in, fills the next 3.
    p.drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    // A held cell's inner ring is amber instead of white, so it differs from the cursor's.
    p.setPen(QPen(dashed ? QColor(0xff, 0xc8, 0x00) : kHoverLight, kRing, style));
    p.drawRoundedRect(QRectF(r).adjusted(4.5, 4.5, -4.5, -4.5), 4, 4);
}

} // namespace

KeyCursor::KeyCursor(QWidget* playArea) : QWidget(playArea) {
    setObjectName(QStringLiteral("keyCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(playArea->rect());
    setAccessibleDescription(tr("Arrow keys move, Return or Space chooses, Escape puts back"));
    playArea->installEventFilter(this);
    // Defaults that return nothing let painting and refresh run before the game sets its
    // callbacks; usable_ stays empty, which makes every cell usable.
    rect_ = [](QPoint) { return QRect(); };
    describe_ = [](QPoint) { return QString(); };
}

void KeyCursor::setGrid(int columns, int rows) {
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    // Clamps the current cell into the new bounds: a cursor at (6, 2) on a grid cut to 5 x 5 goes
    // to (4, 2) and emits moved.
    setCell(cell_);
}

void KeyCursor::setCellRect(std::function<QRect(QPoint)> rect) {
    rect_ = std::move(rect);
    update();
}

void KeyCursor::setDescription(std::function<QString(QPoint)> describe) {
    describe_ = std::move(describe);
    refresh();
}

void KeyCursor::setUsable(std::function<bool(QPoint)> usable) {
    usable_ = std::move(usable);
}

bool KeyCursor::usable(QPoint cell) const {
    return !usable_ || usable_(cell);
}

void KeyCursor::setCell(QPoint cell) {
    cell = QPoint(std::clamp(cell.x(), 0, columns_ - 1), std::clamp(cell.y(), 0, rows_ - 1));
    // The same cell after clamping only refreshes, with no moved signal and no focus announcement.
    if (cell == cell_) {
        refresh();
        return;
    }
    cell_ = cell;
    announce();
    emit moved(cell_);
}

bool KeyCursor::step(QPoint direction) {
    // The nearest usable cell that lies that way, a step aside counting as two along the way: a cell
    // in the same row or column wins over one as near but off it.
    std::optional<QPoint> best;
    int bestCost = std::numeric_limits<int>::max(), bestAside = bestCost;
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x) {
            const QPoint d = QPoint(x, y) - cell_;
            const int along = d.x() * direction.x() + d.y() * direction.y();
            const int aside = std::abs(d.x() * direction.y()) + std::abs(d.y() * direction.x());
            // Cells level with or behind the cursor (along <= 0) are never taken.
            if (along <= 0 || !usable({x, y})) continue;
            // Example from (2, 2) going right: (3, 2) costs 1, (4, 2) costs 2 and (3, 3) costs 1 +
            // 2 = 3, so with (3, 2) unusable the cursor goes to (4, 2). Ties go to the smaller
            // aside, then to the first cell in row order.
            const int cost = along + 2 * aside;
            if (cost < bestCost || (cost == bestCost && aside < bestAside)) {
                best = QPoint(x, y);
                bestCost = cost;
                bestAside = aside;
            }
        }
    // No usable cell lies that way: the cursor stays and false is returned.
    if (!best) return false;
    setCell(*best);
    return true;
}

void KeyCursor::hold(QPoint cell) {
    held_ = cell;
    refresh();
}

void KeyCursor::release() {
    held_.reset();
    refresh();
}

void KeyCursor::refresh() {
    const QString name = describe_(cell_);
    if (name != accessibleName()) setAccessibleName(name); // announces the change
    update();
}

void KeyCursor::announce() {
    refresh();
    // Readers speak the focused object again when it moves within itself.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void KeyCursor::keyPressEvent(QKeyEvent* event) {
    QPoint direction;
    switch (event->key()) {
    case Qt::Key_Left:
        direction = {-1, 0};
        break;
    case Qt::Key_Right:
        direction = {1, 0};
        break;
    case Qt::Key_Up:
        direction = {0, -1};
        break;
    case Qt::Key_Down:
        direction = {0, 1};
        break;
    case Qt::Key_Space:
        // With spaceTyped_ set, Space leaves the switch with no direction and is ignored below, so
        // the form receives it.
        if (spaceTyped_) break;
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is dropped, so a held-down Return selects once.
        if (event->isAutoRepeat()) return;
        emit selected(cell_);
        return;
    case Qt::Key_Escape:
        // Without a held cell, Escape is ignored and goes on to the form.
        if (!held_) break;
        {
            const QPoint from = *held_;
            // Released before the signal, so a handler already sees no held cell.
            release();
            emit cancelled(from);
        }
        return;
    default:
        break;
    }
    if (direction.isNull()) {
        event->ignore(); // on to the form
        return;
    }
    // Shift with an arrow becomes shifted only while something is connected to that signal;
    // otherwise it steps like a plain arrow.
    if (event->modifiers() & Qt::ShiftModifier &&
        isSignalConnected(QMetaMethod::fromSignal(&KeyCursor::shifted)))
        emit shifted(cell_, direction);
    else
        step(direction);
}

void KeyCursor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The held frame shows even without focus; the cursor's frame is drawn after it, so it lies on
    // top when both are on one cell.
    if (held_) drawRings(p, rect_(*held_), true);
    if (hasFocus()) drawRings(p, rect_(cell_), false);
}

void KeyCursor::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Raised so its frames paint above play-area children added after it.
    raise();
    refresh();
}

void KeyCursor::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Repaints so the cursor's frame goes away with the focus.
    update();
}

bool KeyCursor::eventFilter(QObject* watched, QEvent* event) {
    // Follows the play area's size; the event is not consumed.
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace mm
