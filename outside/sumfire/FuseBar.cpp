/*
 * Draws a question's remaining time as a fuse. setLeft clamps the fraction to 0..1 and repaints
 * only when it changes. paintEvent places the spark at that fraction along the bar, 12 px in from
 * each edge, with lit rope from the left edge up to the spark.
 */
#include "FuseBar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace sumfire {

FuseBar::FuseBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void FuseBar::setLeft(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == left_) return;
    left_ = fraction;
    update();
}

void FuseBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double y = height() / 2.0;
    const double start = 12, end = width() - 12.0;
    const double spark = start + (end - start) * left_;
    p.setPen(QPen(QColor(90, 70, 60), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(start, y), QPointF(end, y)); // burnt
    // With a quarter of the time or less left, the lit rope turns from pale yellow to orange-red.
    const QColor rope = left_ > 0.25 ? QColor(240, 200, 120) : QColor(255, 120, 80);
    p.setPen(QPen(rope, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(start, y), QPointF(spark, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 176, 46));
    // Two circles, an outer orange one and an inner yellow one, make the spark.
    p.drawEllipse(QPointF(spark, y), 11, 11);
    p.setBrush(QColor(255, 242, 122));
    p.drawEllipse(QPointF(spark, y), 6, 6);
}

} // namespace sumfire
