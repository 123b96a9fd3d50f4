/*
 * Makes hover and pressed pictures from a button's normal picture by tinting each pixel while
 * keeping its alpha, and can shift the result. Shifted pixels that fall outside the image are
 * dropped, and the space they leave stays transparent.
 */
#include "ButtonLooks.h"

#include "common/PictureButton.h"

#include <QPainter>

namespace mm {
namespace {

QPixmap tinted(const QPixmap& normal, int lighter, QPoint shift) {
    QImage image = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage out(image.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint to(x + shift.x(), y + shift.y());
            if (!out.rect().contains(to)) continue;
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            // A value of 100 or more lightens by that factor (115 gives 15% lighter); below 100
            // darkens by 200 minus it, so 90 calls darker(110).
            QColor t = lighter >= 100 ? c.lighter(lighter) : c.darker(200 - lighter);
            t.setAlpha(c.alpha());
            out.setPixel(to, t.rgba());
        }
    return QPixmap::fromImage(out);
}

} // namespace

void setButtonLooks(PictureButton* button, const QPixmap& normal) {
    button->setPictures(normal, tinted(normal, 115, {}), tinted(normal, 90, {0, 2}));
}

} // namespace mm
