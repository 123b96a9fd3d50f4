/*
 * Paints every Sky Float picture with QPainter, with no image files. It draws the 800×600 sky and
 * meadow background, a balloon in each of four looks, the star burst of a popped balloon, and the
 * banner that carries the question. Each call draws a new picture from scratch. The window builds
 * three balloon pictures per button, for its normal, hover and pressed states.
 */
#include "SkyfloatArt.h"

#include "common/SuiteFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>

namespace skyfloat {

namespace {

// The six balloon colours; a colour index wraps modulo six, so balloon 6 would get balloon 0's
// colour again.
const std::array<QColor, 6> kColours{QColor(235, 64, 52),  QColor(255, 166, 0),  QColor(60, 170, 80),
                                     QColor(45, 120, 230), QColor(170, 80, 210), QColor(240, 90, 170)};

// A cloud is four overlapping translucent white ellipses, each 0.8 times as tall as it is wide.
// The offsets and radii are multiplied by the scale.
void cloud(QPainter& p, QPointF at, double scale) {
    p.setBrush(QColor(255, 255, 255, 230));
    p.setPen(Qt::NoPen);
    for (auto [dx, dy, r] :
         {std::tuple{0.0, 0.0, 30.0}, {34.0, -14.0, 36.0}, {72.0, 0.0, 28.0}, {36.0, 10.0, 30.0}})
        p.drawEllipse(at + QPointF(dx, dy) * scale, r * scale, r * scale * 0.8);
}

} // namespace

QImage skyPicture() {
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs top to bottom, and below the 0.75 stop the lower colour simply continues.
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(70, 150, 235));
    sky.setColorAt(0.75, QColor(175, 220, 255));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(255, 236, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(690, 90), 46, 46);
    cloud(p, {90, 110}, 1.0);
    cloud(p, {420, 70}, 0.8);
    cloud(p, {560, 190}, 1.2);
    cloud(p, {210, 260}, 0.7);
    // Two rolling hills and the meadow's flowers.
    QPainterPath far;
    // The far hill runs from y 520 on the left to y 500 on the right and is closed along the
    // bottom. The near hill is painted after it, so it covers the far hill's lower part.
    far.moveTo(0, 520);
    far.cubicTo(200, 450, 420, 470, 800, 500);
    far.lineTo(800, 600);
    far.lineTo(0, 600);
    p.fillPath(far, QColor(120, 200, 90));
    QPainterPath near;
    near.moveTo(0, 560);
    near.cubicTo(260, 520, 560, 580, 800, 540);
    near.lineTo(800, 600);
    near.lineTo(0, 600);
    p.fillPath(near, QColor(80, 170, 60));
    const std::array<QColor, 3> petals{QColor(255, 255, 255), QColor(255, 220, 60), QColor(255, 120, 160)};
    // Forty flowers are spread by fixed steps, so the meadow looks the same every time. For i = 9
    // the flower sits at x = 873 % 800 = 73 and y = 555 + 333 % 40 = 568.
    for (int i = 0; i < 40; ++i) {
        const QPointF at((i * 97) % 800, 555 + (i * 37) % 40);
        p.setBrush(petals[size_t(i % 3)]);
        p.drawEllipse(at, 4, 4);
    }
    return image;
}

QPixmap balloonPicture(int colour, int number, BalloonLook look) {
    QPixmap pixmap(kBalloonSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor base = kColours[size_t(colour % int(kColours.size()))];
    // Hover lightens the base colour and Down darkens it, both by 120; Normal and Right keep it as
    // it is.
    if (look == BalloonLook::Hover) base = base.lighter(120);
    if (look == BalloonLook::Down) base = base.darker(120);
    // The string, then the knot and the balloon.
    p.setPen(QPen(QColor(90, 90, 90), 2));
    QPainterPath string;
    // The string hangs from under the knot, at y 122, down to the pixmap's bottom edge at 170.
    string.moveTo(55, 122);
    string.cubicTo(45, 140, 65, 152, 55, 170);
    p.drawPath(string);
    p.setPen(Qt::NoPen);
    p.setBrush(base.darker(115));
    p.drawPolygon(QPolygonF({QPointF(49, 126), QPointF(61, 126), QPointF(55, 116)}));
    // The gradient's centre sits toward the top left, so the balloon is lightest there and darkest
    // at the far edge.
    QRadialGradient shine(QPointF(38, 38), 80);
    shine.setColorAt(0, base.lighter(160));
    shine.setColorAt(0.35, base);
    shine.setColorAt(1, base.darker(140));
    p.setBrush(shine);
    // Only the Right look gets a 6 px pale outline; the pen is cleared again after the ellipse, so
    // the gloss spot has no outline.
    if (look == BalloonLook::Right) p.setPen(QPen(QColor(255, 250, 200), 6));
    p.drawEllipse(QRectF(8, 4, 94, 116));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(24, 18, 18, 28));
    // Numbers of three digits get the smaller font, so they fit within the 94 px wide body.
    p.setFont(mm::suiteFont(number >= 100 ? 30 : 36));
    // A faint dark copy of the number, shifted 2 px right and down, is drawn first as a shadow
    // under the white number.
    p.setPen(QColor(0, 0, 0, 80));
    p.drawText(QRectF(10, 36, 94, 50), Qt::AlignCenter, QString::number(number));
    p.setPen(Qt::white);
    p.drawText(QRectF(8, 34, 94, 50), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

QPixmap popPicture() {
    QPixmap pixmap(140, 140);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(70, 70);
    // Twelve rays are drawn 30° apart, starting 22 px from the centre. Even rays are white and
    // reach 66 px; odd rays are yellow and reach only 52 px.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(30.0 * i);
        const QPointF dir(std::cos(a), std::sin(a));
        p.setPen(QPen(i % 2 ? QColor(255, 210, 40) : QColor(255, 255, 255), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * 22, c + dir * (i % 2 ? 52 : 66));
    }
    return pixmap;
}

QPixmap bannerPicture(const QString& text) {
    QPixmap pixmap(560, 110);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The little plane on the left, the rope and the waving banner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 50));
    p.drawRoundedRect(QRectF(6, 44, 80, 26), 12, 12);
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(34, 24, 14, 66), 6, 6);
    p.setBrush(QColor(120, 200, 255));
    p.drawEllipse(QRectF(58, 48, 16, 12));
    p.setPen(QPen(QColor(110, 90, 70), 2));
    p.drawLine(QPointF(6, 57), QPointF(-10, 57));
    // The rope runs from the plane's tail to x 118, where the cloth begins.
    p.drawLine(QPointF(86, 57), QPointF(118, 57));
    QPainterPath cloth;
    // The cloth spans x 118 to 552 with wavy top and bottom edges, and the text is centred in that
    // same span.
    cloth.moveTo(118, 14);
    cloth.cubicTo(260, 4, 400, 24, 552, 10);
    cloth.lineTo(552, 100);
    cloth.cubicTo(400, 114, 260, 94, 118, 104);
    cloth.closeSubpath();
    p.setPen(QPen(QColor(200, 140, 40), 4));
    p.setBrush(QColor(255, 246, 200));
    p.drawPath(cloth);
    p.setFont(mm::suiteFont(60));
    p.setPen(QColor(180, 50, 30));
    p.drawText(QRectF(118, 8, 434, 96), Qt::AlignCenter, text);
    return pixmap;
}

} // namespace skyfloat
