/*
 * Paints the Mouse Trail pictures with QPainter: the garden background as a QImage, and each grid
 * tile and the mouse as pixmaps with transparent backgrounds. Each function builds its picture
 * from scratch on every call and keeps no state, so callers redraw a tile by asking for a new
 * pixmap with a different TileLook. Tiles are drawn at the shared kTileSize, and their text uses
 * the suite font.
 */
#include "TrailArt.h"

#include "common/SuiteFont.h"

#include <QPainter>
#include <QPainterPath>

namespace mousetrail {

QImage gardenPicture() {
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grass(0, 0, 0, 600);
    grass.setColorAt(0, QColor(150, 210, 100));
    grass.setColorAt(1, QColor(90, 170, 70));
    p.fillRect(image.rect(), grass);
    // The hedge: rows of round bushes round the grid.
    p.setPen(Qt::NoPen);
    // Bottom hedge: bushes every 34 px from x = 20, centred 16 px above the bottom edge.
    for (int x = 20; x < 800; x += 34) {
        p.setBrush(QColor(40, 120, 50));
        p.drawEllipse(QPointF(x, 584), 22, 18);
    }
    // Side hedges start at y = 140, so the top of the picture stays open.
    for (int y = 140; y < 600; y += 34) {
        p.drawEllipse(QPointF(18, y), 18, 22);
        p.drawEllipse(QPointF(782, y), 18, 22);
    }
    p.setBrush(QColor(255, 255, 255, 200));
    // Small white dots along the bottom hedge, spread by stepping i * 131 modulo 760; for example,
    // i = 1 lands at x = 151 and i = 6 at 786 % 760 + 20 = 46.
    for (int i = 0; i < 24; ++i)
        p.drawEllipse(QPointF((i * 131) % 760 + 20, 584), 3, 3);
    return image;
}

QPixmap tilePicture(const QString& text, TileLook look) {
    QPixmap pixmap(kTileSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The stone is inset 4 px on every side, 84 x 76 for the 92 x 84 tile, so the 3 px outline is
    // not clipped.
    const QRectF r(4, 4, kTileSize.width() - 8, kTileSize.height() - 8);
    QColor stone(236, 228, 206);
    // Normal keeps the default stone colour; each other look replaces it, and the outline is
    // always a darker shade of whichever colour was chosen.
    if (look == TileLook::Hover) stone = QColor(250, 246, 230);
    if (look == TileLook::Down) stone = QColor(214, 204, 180);
    if (look == TileLook::Walked) stone = QColor(250, 220, 150);
    if (look == TileLook::Trap) stone = QColor(240, 110, 90);
    if (look == TileLook::Start) stone = QColor(120, 90, 60);
    if (look == TileLook::Cheese) stone = QColor(150, 210, 100);
    p.setPen(QPen(stone.darker(150), 3));
    p.setBrush(stone);
    p.drawRoundedRect(r, 16, 16);
    p.setPen(Qt::NoPen);
    if (look == TileLook::Start) { // the mouse hole
        p.setBrush(QColor(40, 25, 15));
        // Qt angles are in sixteenths of a degree: 0 to 180 * 16 keeps the upper half of the
        // ellipse, a dark arch.
        p.drawChord(QRectF(22, 22, 48, 60), 0, 180 * 16);
    } else if (look == TileLook::Cheese) {
        p.setBrush(QColor(255, 210, 60));
        p.setPen(QPen(QColor(210, 150, 20), 3));
        p.drawPolygon(QPolygonF({QPointF(16, 62), QPointF(76, 62), QPointF(76, 30), QPointF(16, 50)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 170, 30));
        p.drawEllipse(QPointF(40, 55), 5, 4);
        p.drawEllipse(QPointF(62, 46), 6, 5);
    } else if (look == TileLook::Walked) { // paw prints under the number
        p.setBrush(QColor(200, 150, 90));
        // Two paw prints in opposite corners, each a pad with three toes 5 px apart and 7 px above
        // it.
        for (const QPointF& at : {QPointF(20, 66), QPointF(72, 20)}) {
            p.drawEllipse(at, 6, 5);
            for (int i = -1; i <= 1; ++i)
                p.drawEllipse(at + QPointF(i * 5, -7), 2.5, 2.5);
        }
    } else if (look == TileLook::Trap) { // a trap snapped shut
        p.setPen(QPen(QColor(120, 40, 30), 4));
        p.drawLine(QPointF(14, 70), QPointF(78, 70));
        p.drawLine(QPointF(14, 70), QPointF(20, 58));
        p.drawLine(QPointF(78, 70), QPointF(72, 58));
    }
    if (!text.isEmpty()) {
        // Texts of three or more characters get the smaller 30 pt font so they fit the stone.
        p.setFont(mm::suiteFont(text.size() > 2 ? 30 : 36));
        p.setPen(look == TileLook::Trap ? Qt::white : QColor(70, 50, 30));
        p.drawText(r, Qt::AlignCenter, text);
    }
    return pixmap;
}

QPixmap mousePicture() {
    QPixmap pixmap(70, 60);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The tail is drawn first so the body covers where it starts.
    p.setPen(QPen(QColor(230, 150, 160), 3)); // the tail
    QPainterPath tail(QPointF(58, 42));
    tail.cubicTo(QPointF(70, 36), QPointF(66, 56), QPointF(56, 56));
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 160));
    p.drawEllipse(QRectF(18, 22, 44, 30)); // body
    // The head overlaps the body, and the ear's pink inside is drawn over the grey ear; the nose
    // reuses the same pink brush.
    p.drawEllipse(QRectF(6, 18, 26, 24));  // head
    p.setBrush(QColor(170, 170, 180));
    p.drawEllipse(QRectF(12, 4, 18, 18)); // ear
    p.setBrush(QColor(240, 170, 180));
    p.drawEllipse(QRectF(15, 7, 12, 12));
    p.drawEllipse(QRectF(2, 28, 7, 6)); // nose
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QRectF(13, 24, 5, 6)); // eye
    return pixmap;
}

} // namespace mousetrail
