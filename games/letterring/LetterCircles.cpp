/*
 * Paints the letter-circle picture on a fresh black image: the frame lines first, then one white
 * circle per slot in one or two rows, with the revealed letters in red filling the trailing
 * circles.
 */
#include "LetterCircles.h"

#include "common/FontSize.h"

#include <QPainter>

namespace letterring {

QImage drawLetterCircles(int letterCount, const QString& revealed) {
    QImage image(kCirclesWidth, kCirclesHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::white, 1));
    // The half-pixel offsets put each one-pixel line on pixel centres, so the antialiased lines
    // stay sharp.
    for (int inset : {0, 2, 4})
        p.drawRect(
            QRectF(inset + 0.5, inset + 0.5, kCirclesWidth - 2 * inset - 1, kCirclesHeight - 2 * inset - 1));

    const bool hard = letterCount <= 6;
    const int rows = hard ? 1 : 2;
    const int columns = (letterCount + rows - 1) / rows;
    // Easy (10) gives 2 rows of 5 circles of 104 with gap qRound(26 / 6) = 4; Medium gives 4
    // columns, gap 26; Hard gives 6 circles of 84, gap 6.
    const int diameter = hard ? qRound(505.0 / 6) : qRound((231.0 - 6) / 2 - 9);
    const int gap = qRound(double(kCirclesWidth - diameter * columns) / (columns + 1));
    const int top = rows == 2 ? 8 : 70;

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(mm::fontSizeFor(96 * (hard ? 50 : 60)));
    p.setFont(font);
    // This expects revealed to be no longer than letterCount: with 10 slots and 3 revealed, slots
    // 7..9 show revealed[0..2].
    const int firstShown = letterCount - int(revealed.size());
    for (int slot = 0; slot < letterCount; ++slot) {
        const QRect circle(gap + (slot % columns) * (diameter + gap), top + (slot / columns) * (diameter + 5),
                           diameter, diameter);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(circle);
        if (slot >= firstShown) {
            p.setPen(Qt::red);
            p.drawText(circle, Qt::AlignCenter, revealed.at(slot - firstShown));
        }
    }
    return image;
}

} // namespace letterring
