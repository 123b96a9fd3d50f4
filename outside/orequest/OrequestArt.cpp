/*
 * Paints the Ore-Quest pictures: the mine background, numbered nuggets in their looks, and the
 * miner. It also defines ShaftView, a widget that draws the shaft's ten layers and the chest.
 * ShaftView holds one flag per layer dug, set through setDug, and repaints from those flags. The
 * layers come from layerRect in the widget's own coordinates, so the widget is meant to sit
 * exactly on kShaft.
 */
#include "OrequestArt.h"

#include "common/SuiteFont.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace orequest {

namespace {

// The number of layers drawn in the shaft; the treasure band comes after them.
constexpr int kLayers = 10;

// Earth colours from the top down, used for the four background bands and, four layers to a
// colour, for undug layers.
const std::array<QColor, 4> kEarth{QColor(150, 100, 60), QColor(128, 84, 52), QColor(110, 76, 56),
                                   QColor(96, 70, 60)};

QRectF layerRect(int i) {
    // The shaft height is split into eleven bands; with the 450 px shaft each band is about 40.9
    // px tall.
    const double h = double(kShaft.height()) / (kLayers + 1); // the last band holds the treasure
    return QRectF(0, i * h, kShaft.width(), h);
}

} // namespace

QImage minePicture() {
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(90, 170, 240));
    sky.setColorAt(1, QColor(190, 230, 255));
    p.fillRect(0, 0, 800, 110, sky);
    // Earth in bands that darken with depth, with pebbles.
    for (int band = 0; band < 4; ++band)
        p.fillRect(0, 100 + band * 125, 800, 125, kEarth[size_t(band)]);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        // The pebbles' alpha cycles through 90, 120 and 150. Stepping i by 137 modulo 800 and by
        // 59 modulo 460 scatters them across the earth.
        p.setBrush(QColor(70, 50, 40, 90 + (i % 3) * 30));
        p.drawEllipse(QPointF((i * 137) % 800, 130 + (i * 59) % 460), 4 + i % 5, 3 + i % 4);
    }
    // Grass along the top with a few tufts.
    p.setBrush(QColor(90, 180, 70));
    // The grass strip covers the edge between the sky and the earth at y = 100.
    p.drawRect(0, 92, 800, 16);
    for (int x = 4; x < 800; x += 22)
        p.drawPolygon(QPolygonF({QPointF(x, 94), QPointF(x + 6, 80), QPointF(x + 12, 94)}));
    return image;
}

QPixmap nuggetPicture(int number, NuggetLook look) {
    QPixmap pixmap(kNuggetSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor gold(250, 196, 40);
    // Right keeps the plain gold and differs only in its thick green outline.
    if (look == NuggetLook::Hover) gold = gold.lighter(115);
    if (look == NuggetLook::Down) gold = gold.darker(115);
    if (look == NuggetLook::Rock) gold = QColor(150, 150, 150);
    const QPolygonF shape({QPointF(18, 42), QPointF(40, 12), QPointF(78, 8), QPointF(112, 26),
                           QPointF(122, 62), QPointF(98, 92), QPointF(52, 94), QPointF(14, 76)});
    // The radial shine is centred up and to the left, so the nugget darkens toward its lower
    // right.
    QRadialGradient shine(QPointF(50, 30), 90);
    shine.setColorAt(0, gold.lighter(150));
    shine.setColorAt(0.5, gold);
    shine.setColorAt(1, gold.darker(150));
    p.setBrush(shine);
    p.setPen(look == NuggetLook::Right ? QPen(QColor(60, 220, 90), 6) : QPen(gold.darker(170), 3));
    p.drawPolygon(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(40, 20, 16, 9));
    p.setFont(mm::suiteFont(38));
    p.setPen(look == NuggetLook::Rock ? QColor(70, 70, 70) : QColor(110, 60, 0));
    // The text box sits inside the polygon's bounds, so the centred number stays on the nugget.
    p.drawText(QRectF(14, 12, 108, 80), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

QPixmap minerPicture() {
    QPixmap pixmap(80, 90);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 200)); // overalls
    // The face is drawn after the overalls and overlaps their top.
    p.drawRoundedRect(QRectF(22, 48, 36, 38), 10, 10);
    p.setBrush(QColor(255, 214, 170)); // face
    p.drawEllipse(QRectF(22, 18, 36, 34));
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QRectF(31, 31, 5, 6));
    p.drawEllipse(QRectF(44, 31, 5, 6));
    p.setPen(QPen(QColor(160, 60, 40), 2));
    // Starts at 200° and spans 140° through the bottom of the ellipse, which makes a smile.
    p.drawArc(QRectF(33, 36, 14, 10), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 30)); // helmet and lamp
    // The helmet is the upper half of an ellipse over the face; the lamp sits on its top edge.
    p.drawChord(QRectF(18, 6, 44, 34), 0, 180 * 16);
    p.setBrush(QColor(255, 255, 200));
    p.drawEllipse(QRectF(34, 6, 12, 10));
    p.setPen(QPen(QColor(120, 80, 40), 5, Qt::SolidLine, Qt::RoundCap)); // the pick
    p.drawLine(QPointF(60, 80), QPointF(72, 40));
    p.setPen(QPen(QColor(150, 150, 160), 5, Qt::SolidLine, Qt::RoundCap));
    // The pick's head is an arc across the top of the handle.
    p.drawArc(QRectF(58, 32, 26, 20), 20 * 16, 140 * 16);
    return pixmap;
}

ShaftView::ShaftView(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The vector's length is the number of layers dug; each entry tells whether that layer's gold was
// found.
void ShaftView::setDug(const std::vector<bool>& gold) {
    gold_ = gold;
    update();
}

void ShaftView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kLayers; ++i) {
        const QRectF r = layerRect(i).adjusted(2, 1, -2, -1);
        const bool dug = i < int(gold_.size());
        p.setPen(QPen(QColor(70, 50, 35), 2));
        // An undug layer takes its band colour by i * 4 / kLayers: layers 0–2 use colour 0, 3–4
        // colour 1, 5–7 colour 2, and 8–9 colour 3.
        p.setBrush(dug ? QColor(50, 36, 28) : kEarth[size_t(i * 4 / kLayers)].lighter(110));
        p.drawRoundedRect(r, 6, 6);
        if (dug && gold_[size_t(i)]) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 200, 40));
            p.drawEllipse(QPointF(r.right() - 18, r.center().y()), 8, 6);
        }
    }
    // The treasure chest in the last band.
    const QRectF chest = layerRect(kLayers).adjusted(50, 4, -50, -2);
    p.setPen(QPen(QColor(90, 50, 20), 3));
    p.setBrush(QColor(170, 100, 40));
    p.drawRoundedRect(chest, 6, 6);
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(chest.center().x() - 6, chest.top() + 4, 12, 12));
}

} // namespace orequest
