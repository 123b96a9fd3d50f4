#include "BoardView.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace mm {

BoardView::BoardView(QWidget* parent, QSize boardSize) : QWidget(parent), board_(boardSize) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(boardSize);
    connect(&board_, &LayeredBoard::changed, this, &BoardView::boardChanged);
}

void BoardView::setScaledToFit(bool scaled) {
    if (!scaled) stretched_ = false;
    if (scaled == scaled_) return;
    scaled_ = scaled;
    if (scaled_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(board_.size());
    }
    update();
}

void BoardView::setStretched(bool stretched) {
    stretched_ = stretched;
    setScaledToFit(true);
    update();
}

QRect BoardView::fitted(QSize scene, QSize area) {
    const QSize size = scene.scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

QRect BoardView::sceneRect() const {
    if (!scaled_) return QRect(QPoint(0, 0), board_.size());
    return stretched_ ? rect() : fitted(board_.size(), size());
}

QPoint BoardView::toBoard(QPoint widgetPos) const {
    if (!scaled_) return widgetPos;
    const QRect scene = sceneRect();
    if (scene.isEmpty()) return QPoint(-1, -1);
    const double sx = double(board_.size().width()) / scene.width();
    const double sy = double(board_.size().height()) / scene.height();
    return QPoint(int(std::floor((widgetPos.x() - scene.left()) * sx)),
                  int(std::floor((widgetPos.y() - scene.top()) * sy)));
}

QRect BoardView::toWidget(const QRect& boardRect) const {
    if (!scaled_) return boardRect;
    const QRect scene = sceneRect();
    const double sx = double(scene.width()) / board_.size().width();
    const double sy = double(scene.height()) / board_.size().height();
    const int left = scene.left() + int(std::floor(boardRect.left() * sx));
    const int top = scene.top() + int(std::floor(boardRect.top() * sy));
    const int right = scene.left() + int(std::ceil((boardRect.right() + 1) * sx));
    const int bottom = scene.top() + int(std::ceil((boardRect.bottom() + 1) * sy));
    // One more pixel each way: smooth scaling reaches over the edge of the changed part.
    return QRect(QPoint(left - 1, top - 1), QPoint(right, bottom));
}

void BoardView::boardChanged(const QRect& dirty) {
    if (!updateInScene(dirty)) update(toWidget(dirty));
}

bool BoardView::updateInScene(const QRect& dirty) {
    const QGraphicsProxyWidget* proxy = window()->graphicsProxyWidget();
    if (!proxy || !proxy->scene() || !isVisible()) return false;
    // The scene gathers a widget's changes into one rectangle and maps it with rounding that may fall
    // short of the scaled pictures: the changed part goes to each view in its own pixels instead, grown
    // by what the rounded placing and the smooth scaling of the pictures touch around it.
    const QRectF inScene = proxy->mapRectToScene(QRectF(dirty.translated(mapTo(window(), QPoint(0, 0)))));
    for (QGraphicsView* view : proxy->scene()->views())
        view->viewport()->update(view->viewportTransform().mapRect(inScene).toAlignedRect().adjusted(
            -ScaledReach, -ScaledReach, ScaledReach, ScaledReach));
    return true;
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (scaled_) {
        const QRect scene = sceneRect();
        const QRegion bars = QRegion(rect()) - QRegion(scene);
        for (const QRect& r : bars & event->region())
            painter.fillRect(r, Qt::black);
        painter.translate(scene.topLeft());
        for (const QRect& r : event->region() & QRegion(scene))
            board_.composeScaled(painter, r.translated(-scene.topLeft()), scene.size());
    } else if (const QTransform shown = painter.deviceTransform(); shown.type() <= QTransform::TxScale) {
        paintInDevicePixels(painter, shown, event->region());
    } else {
        for (const QRect& r : event->region())
            board_.compose(painter, r);
    }
}

void BoardView::paintInDevicePixels(QPainter& painter, const QTransform& shown, const QRegion& region) {
    const QRect scene = shown.mapRect(QRectF(QPointF(0, 0), QSizeF(board_.size()))).toAlignedRect();
    if (scene.isEmpty()) return;
    // Board pixels straight onto device pixels, the painter moved only to the scene's corner.
    painter.setWorldTransform(QTransform::fromTranslate(scene.left(), scene.top()) * shown.inverted() *
                              painter.worldTransform());
    QRegion parts;
    for (const QRect& r : region) // one device pixel more each way: edge pixels mix both sides
        parts += shown.mapRect(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1);
    // Each part within one rectangle of what the device repaints: a plain rectangular clip, which
    // blends on this thread, where a clip of many rectangles would hand its rows to worker threads.
    if (const QRegion repainted = painter.paintEngine()->systemClip(); !repainted.isEmpty())
        parts &= repainted;
    const QRect sceneArea(QPoint(0, 0), scene.size());
    for (const QRect& part : parts)
        board_.composeScaled(painter, part.translated(-scene.topLeft()) & sceneArea, scene.size());
}

void BoardView::setInside(bool inside) {
    if (inside_ == inside) return;
    inside_ = inside;
    if (!inside_) emit boardLeave();
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint widgetPos = event->position().toPoint();
    if (!sceneRect().contains(widgetPos)) {
        setInside(false);
        return;
    }
    setInside(true);
    emit boardMouseMove(toBoard(widgetPos));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPoint widgetPos = event->position().toPoint();
    if (!sceneRect().contains(widgetPos)) return;
    emit boardMousePress(toBoard(widgetPos), event->button());
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    emit boardMouseRelease(toBoard(event->position().toPoint()), event->button());
}

void BoardView::leaveEvent(QEvent* event) {
    // Reported even without a move inside before, e.g. when the mouse passes onto a child panel.
    inside_ = false;
    emit boardLeave();
    QWidget::leaveEvent(event);
}

void BoardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

} // namespace mm
