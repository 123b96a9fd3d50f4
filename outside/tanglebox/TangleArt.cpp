/*
 * Paints the pictures of Tangle-Box with QPainter: the backdrop of wall and box, a card in each of
 * its looks, and the strings. boxPicture and cardPicture draw into fresh images. StringsView keeps
 * the list of strings it was last given and redraws them each time setStrings calls update().
 */
#include "TangleArt.h"

#include "common/SuiteFont.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace tanglebox {

QImage boxPicture() {
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A striped wall, then the box: a dark inside in a frame of planks.
    for (int x = 0; x < 800; x += 40)
        p.fillRect(x, 0, 40, 600, (x / 40) % 2 ? QColor(120, 190, 200) : QColor(135, 205, 214));
    const QRectF frame(40, 96, 720, 486);
    p.setPen(QPen(QColor(120, 70, 30), 4));
    p.setBrush(QColor(196, 132, 70));
    p.drawRoundedRect(frame, 22, 22);
    p.setBrush(QColor(92, 56, 32));
    // The inside is inset 24 px on each side, so the planks show as a 24 px frame round the dark
    // inside.
    p.drawRoundedRect(frame.adjusted(24, 24, -24, -24), 12, 12);
    p.setPen(QPen(QColor(170, 110, 55), 2));
    // Short slanted strokes down the left plank, one every 26 px from y 110 to 552, suggest wood
    // grain.
    for (int y = 110; y < 556; y += 26)
        p.drawLine(QPointF(46, y), QPointF(60, y + 10));
    return image;
}

QColor stringColour(int question) {
    static const std::array<QColor, 5> colours{QColor(255, 90, 80), QColor(255, 200, 40),
                                               QColor(110, 220, 110), QColor(90, 180, 255),
                                               QColor(230, 130, 255)};
    // Colours repeat every five questions: question 7 takes colours[2], the green, like question
    // 2.
    return colours[size_t(question) % colours.size()];
}

QPixmap cardPicture(const QString& text, CardLook look) {
    QPixmap pixmap(kCardSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Normal keeps this cream paper, and each other look replaces it.
    QColor paper(255, 250, 232);
    if (look == CardLook::Hover) paper = QColor(255, 255, 250);
    if (look == CardLook::Down) paper = QColor(236, 226, 200);
    if (look == CardLook::Chosen) paper = QColor(255, 236, 140);
    if (look == CardLook::Tied) paper = QColor(210, 240, 200);
    // Only the chosen card gets the orange border.
    p.setPen(QPen(look == CardLook::Chosen ? QColor(230, 140, 0) : QColor(150, 110, 70), 4));
    p.setBrush(paper);
    // The rect is inset 3 px so the 4 px pen, centred on the edge, stays inside the pixmap.
    p.drawRoundedRect(QRectF(3, 3, kCardSize.width() - 6, kCardSize.height() - 6), 14, 14);
    p.setFont(mm::suiteFont(34));
    p.setPen(QColor(70, 45, 30));
    p.drawText(QRectF(0, 0, kCardSize.width(), kCardSize.height()), Qt::AlignCenter, text);
    return pixmap;
}

StringsView::StringsView(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through the view, so it can lie over the cards without taking their
    // clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StringsView::setStrings(std::vector<String> strings) {
    strings_ = std::move(strings);
    update();
}

void StringsView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const String& s : strings_) {
        // A string that sags a little between its pegs.
        QPainterPath path(s.line.p1());
        // The control point sits 24 px below the midpoint of the pegs, so every string bows
        // downward.
        const QPointF mid = (s.line.p1() + s.line.p2()) / 2 + QPointF(0, 24);
        path.quadTo(mid, s.line.p2());
        // A wider translucent black copy, offset by (2, 3), is drawn first as a shadow under the
        // coloured string.
        p.setPen(QPen(QColor(0, 0, 0, 80), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path.translated(2, 3));
        p.setPen(QPen(s.colour, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 230));
        // The pegs are drawn last so they cover both ends of the string.
        p.drawEllipse(s.line.p1(), 7, 7);
        p.drawEllipse(s.line.p2(), 7, 7);
    }
}

} // namespace tanglebox
