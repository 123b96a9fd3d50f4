#include "SwapFrame.h"

#include <QPainter>

namespace swaptile {

SwapFrame::SwapFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SwapFrame::showAround(const QRect& area, const QColor& colour) {
    if (colour_ != colour) {
        colour_ = colour;
        update();
    }
    setGeometry(area);
    show();
    raise();
}

void SwapFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = colour_.lightness() < 128;
    const QColor edge = dark ? QColor(Qt::white) : QColor(0x12, 0x2f, 0x7a);
    // A 5 pixel ring with a 1.5 pixel edge on both sides.
    const QRectF r = QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 7, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawRoundedRect(r, 7, 7);
    p.setPen(QPen(colour_, 4, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawRoundedRect(r, 7, 7);
    if (colour_ != kExchange) return;
    // An exchange is told by a second ring inside the first as well as by its colour.
    const QRectF inner = r.adjusted(7, 7, -7, -7);
    p.setPen(QPen(edge, 7, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawRoundedRect(inner, 4, 4);
    p.setPen(QPen(colour_, 4, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawRoundedRect(inner, 4, 4);
}

} // namespace swaptile
