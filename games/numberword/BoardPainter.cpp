/*
 * Paints the crossword board and the two letter-value boards into QImages at the size they are
 * shown. paintBoard copies an already scaled artwork (made by scaledArtwork) and then draws in
 * artwork pixels through a painter scale, in three passes: the letters with their values, the
 * cross sums, and the outline of one cross. DrawLetterBoard paints its own background, a rounded
 * frame, a shadowed heading and one line per letter, scaled evenly and centred in the requested
 * size. The colours from BoardPainter.h encode given, typed, right and wrong, and a wrong item
 * also gets a bold frame.
 */
#include "games/numberword/BoardPainter.h"

#include "games/numberword/BoardGeometry.h"
#include "gameshell/HoverLooks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace numberword {
namespace {

// The bold frame that marks a wrong letter or sum besides its colour.
void wrongFrame(QPainter& p, const QRectF& r) {
    // Saving and restoring the painter leaves the caller's pen and brush as they were, so the
    // letter or sum drawn next is not outlined by this pen.
    p.save();
    p.setPen(QPen(kWrongColour, 4));
    p.setBrush(Qt::NoBrush);
    // The 4-pixel pen is inset 5 pixels on each side, so the frame stays inside the cell and clear
    // of its neighbours.
    p.drawRect(r.adjusted(5, 5, -5, -5));
    p.restore();
}

// Font sizes in artwork pixels: the letters, their values and the cross sums.
constexpr int kLetterPixels = 32;
constexpr int kValuePixels = 13;
constexpr int kSumPixels = 16;

QSize scaledSize(QSize size, double scale) {
    // Each side is rounded on its own; at scale 0.5 the board becomes 392 by 309. DrawBoard
    // computes the same rounded size to decide whether its cached artwork still fits.
    return QSize(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale)));
}

// The plus shape around the five cells of cross k.
QPolygonF crossOutline(int k) {
    // The four edges come from the letter rectangles of the crossing's four neighbours, so the
    // plus covers the centre cell and one cell on each side.
    const Cell c = crossing(k);
    const QRectF mid = letterRect(c);
    const double x0 = letterRect({c.row, c.column - 1}).left(), x1 = mid.left(), x2 = mid.right(),
                 x3 = letterRect({c.row, c.column + 1}).right();
    const double y0 = letterRect({c.row - 1, c.column}).top(), y1 = mid.top(), y2 = mid.bottom(),
                 y3 = letterRect({c.row + 1, c.column}).bottom();
    // Thirteen points trace the plus clockwise from the top-left corner of its upper arm, and the
    // last point repeats the first so that drawPolyline closes the shape.
    return QPolygonF({{x1, y0},
                      {x2, y0},
                      {x2, y1},
                      {x3, y1},
                      {x3, y2},
                      {x2, y2},
                      {x2, y3},
                      {x1, y3},
                      {x1, y2},
                      {x0, y2},
                      {x0, y1},
                      {x1, y1},
                      {x1, y0}});
}

} // namespace

QImage scaledArtwork(const QImage& artwork, double scale) {
    return artwork.scaled(scaledSize(kBoardPicture, scale), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The board is painted on a copy of the scaled artwork. After p.scale, every rectangle from
// letterRect and crossOutline is given in unscaled artwork pixels.
QImage paintBoard(const QImage& artwork, double scale, const BoardScene& scene) {
    QImage image = artwork;
    const NumberwordGame& game = *scene.game;
    const Puzzle& puzzle = game.puzzle();
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(scale, scale);

    const QFont letterFont = mm::suiteFont(kLetterPixels, true);
    const QFont valueFont = mm::suiteFont(kValuePixels, false);
    for (const Cell& c : letterCells()) {
        const char typed = game.player().at(c);
        // With reveal set, the solution's letter is drawn in place of the typed one, and a blank
        // result leaves the cell unpainted.
        const char shown = scene.reveal ? puzzle.solution.at(c) : typed;
        if (shown == ' ') continue;
        QColor colour = kTypedColour;
        // The colour is chosen in this order: given letters, and revealed letters the player never
        // typed, are black. Other revealed letters are green when the typed letter, lower-cased,
        // equals the solution's letter, and red when it does not. Letters without reveal are blue.
        if (game.isGiven(c) || (scene.reveal && typed == ' '))
            colour = kGivenColour;
        else if (scene.reveal)
            colour = QChar(typed).toLower() == QChar(shown) ? kRightColour : kWrongColour;
        const QRectF cell = letterRect(c);
        if (colour == kWrongColour) wrongFrame(p, cell); // not by colour alone
        p.setPen(colour);
        p.setFont(letterFont);
        p.drawText(cell, Qt::AlignCenter, QString(QChar(shown).toUpper()));
        // A letter with no value above 0 in the puzzle's table gets no number under it.
        const int value = puzzle.values.value(shown);
        if (value > 0) {
            p.setPen(kGivenColour);
            p.setFont(valueFont);
            p.drawText(cell.adjusted(0, 0, 0, -1), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(value));
        }
    }

    // The font is set once for all crosses. Every cross from 1 to kCrosses gets its current sum,
    // even a sum of 0.
    p.setFont(mm::suiteFont(kSumPixels, true));
    for (int k = 1; k <= kCrosses; ++k) {
        const QRectF square = letterRect(numberSquare(k));
        // The sum's box has the size of the number square but is moved 5 artwork pixels left and 5
        // down from that square's centre.
        const QPointF centre = square.center() + QPointF(-5, 5);
        const QRectF box(centre - QPointF(square.width() / 2, square.height() / 2), square.size());
        p.setPen(game.showsWrong(k) ? kWrongColour : kGivenColour);
        p.drawText(box, Qt::AlignCenter, QString::number(game.currentSum(k)));
        if (game.showsWrong(k)) wrongFrame(p, box);
    }

    // An outline value of 0, or any value outside 1..kCrosses, draws no outline.
    if (scene.outline >= 1 && scene.outline <= kCrosses) {
        QPen pen(kWrongColour, 2, Qt::DashDotLine);
        // A cosmetic pen keeps the dashes 2 device pixels wide whatever the board's scale.
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(crossOutline(scene.outline));
    }
    return image;
}

// Starts from a transparent image, so the area outside the centred board stays clear.
QImage DrawLetterBoard(QSize size, const QString& heading, int headingX,
                       const std::vector<LetterValue>& letters) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double scale = std::min(double(size.width()) / kLetterBoardPicture.width(),
                                  double(size.height()) / kLetterBoardPicture.height());
    // A size with a zero side gives a zero scale, and the transparent image is returned unpainted.
    if (scale <= 0) return image;
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.translate((size.width() - scale * kLetterBoardPicture.width()) / 2,
                (size.height() - scale * kLetterBoardPicture.height()) / 2);
    p.scale(scale, scale);

    // The frame is inset by 1.5 pixels so that the whole 3-pixel pen falls inside the artwork.
    const QRectF frame(1.5, 1.5, kLetterBoardPicture.width() - 3, kLetterBoardPicture.height() - 3);
    p.setPen(QPen(QColor(0x7c, 0xc4, 0xf4), 3));
    p.setBrush(QColor(0xfd, 0xfb, 0xee));
    p.drawRoundedRect(frame, 14, 14);

    // The heading in 20 pixels (15 points) unless it would not fit beside its shadow.
    QFont font = mm::suiteFont(20, true);
    // The pixel size shrinks from 20 until the heading fits between headingX and 6 pixels short of
    // the right edge. If no size fits, the last one tried, 11, is kept.
    for (int px = 20; px > 10; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(heading) <= kLetterBoardPicture.width() - headingX - 6)
            break;
    }
    const QFontMetrics headingMetrics(font);
    p.setFont(font);
    const int top = 12;
    p.setPen(Qt::white);
    // The white copy at headingX acts as the shadow, and the dark copy is drawn 2 pixels up and to
    // the left over it.
    p.drawText(QPointF(headingX, top + headingMetrics.ascent()), heading);
    p.setPen(QColor(0x20, 0x30, 0x40));
    p.drawText(QPointF(headingX - 2, top - 2 + headingMetrics.ascent()), heading);

    const QFont lineFont = mm::suiteFont(20, true);
    const QFontMetrics metrics(lineFont);
    const int height = metrics.height(); // of the text "A"
    p.setFont(lineFont);
    p.setPen(QColor(0x20, 0x30, 0x40));
    // The first line sits one line height plus 15 pixels below the top. With a line height of 24,
    // the baselines start at 39 plus the ascent and then step down by 24.
    double y = height + 15;
    for (const LetterValue& l : letters) {
        const double baseline = y + metrics.ascent();
        // The letter, "=" and the value start at fixed x positions of 30, 60 and 85 artwork
        // pixels.
        p.drawText(QPointF(30, baseline), QString(QChar(l.letter)));
        p.drawText(QPointF(60, baseline), QStringLiteral("="));
        p.drawText(QPointF(85, baseline), QString::number(l.value));
        y += height;
    }
    return image;
}

} // namespace numberword
