/*
 * Paints one frame of the board into an image in a fixed order. The background is copied in first,
 * then the 25 numbers get their boxes or cursor and the operators get their rings or discs. Each
 * line's target is then drawn in its colour and ticked when right, and the total comes last. Fonts
 * and their metrics are built once and shared through fonts(), and each text helper turns a
 * top-left point into a baseline using the font's ascent.
 */
#include "BoardPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace targetsum {
namespace {

const QColor kRight(0, 128, 0);
const QColor kWrong(255, 0, 0);
const QColor kRowDisc(0, 170, 170);
const QColor kColumnDisc(147, 147, 0);

// The board's texts, in pixel sizes: Arial 14 and 18 points bold, Arial 16 points and Courier New 18
// points bold at 96 pixels per inch (Liberation Sans and Mono have the same measures).
struct Fonts {
    QFont number = make("Liberation Sans", 19, true);
    QFont target = make("Liberation Sans", 24, true);
    QFont times = make("Liberation Sans", 21, false);
    QFont glyph = make("Liberation Mono", 24, true);
    QFontMetrics numberMetrics{number};
    QFontMetrics targetMetrics{target};
    QFontMetrics timesMetrics{times};
    QFontMetrics glyphMetrics{glyph};

    // Called from the member initialisers above; this is allowed because member initialisers are
    // checked as if the class were complete.
    static QFont make(const char* family, int pixels, bool bold) {
        QFont f(QString::fromLatin1(family));
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    }
};

const Fonts& fonts() {
    // A function-local static is built on the first call, so the fonts are made when painting
    // first happens and are reused by every later frame.
    static const Fonts f;
    return f;
}

// A text whose top-left is at `at`.
void textAt(QPainter& p, const QFont& font, const QFontMetrics& m, QPoint at, const QString& text) {
    p.setFont(font);
    // drawText takes a baseline, so the ascent is added to move from the text's top down to its
    // baseline.
    p.drawText(at.x(), at.y() + m.ascent(), text);
}

// A target or the total: centred on x, its top at y, over two white copies one pixel up-left and one
// pixel down-right.
void outlinedNumber(QPainter& p, int value, int centreX, int top, const QColor& colour) {
    const Fonts& f = fonts();
    const QString text = QString::number(value);
    // Integer halving centres the text: a text 30 pixels wide at centreX 350 starts at x 335.
    const QPoint at(centreX - f.targetMetrics.horizontalAdvance(text) / 2, top);
    p.setPen(Qt::white);
    // The white copies go first so the coloured text is drawn over them.
    textAt(p, f.target, f.targetMetrics, at - QPoint(1, 1), text);
    textAt(p, f.target, f.targetMetrics, at + QPoint(1, 1), text);
    p.setPen(colour);
    textAt(p, f.target, f.targetMetrics, at, text);
}

// A bold tick centred on `centre`, green with a white edge.
void tick(QPainter& p, QPoint centre) {
    QPainterPath path;
    path.moveTo(centre + QPoint(-8, 0));
    path.lineTo(centre + QPoint(-2, 7));
    path.lineTo(centre + QPoint(9, -8));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // The 4-pixel green stroke laid over the 7-pixel white one leaves a white rim of 1.5 pixels on
    // each side.
    p.setPen(QPen(kRight, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void drawNumber(QPainter& p, int value, QPoint centre, const QColor& colour) {
    if (value == kBlankNumber) return;
    const Fonts& f = fonts();
    const QString text = QString::number(value);
    p.setPen(colour);
    textAt(p, f.number, f.numberMetrics,
           centre - QPoint(f.numberMetrics.horizontalAdvance(text) / 2, f.numberMetrics.height() / 2), text);
}

QRect boxAround(QPoint centre) {
    return QRect(centre - QPoint(12, 12), QSize(25, 25));
}

void drawRings(QPainter& p, QPoint centre) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWrong, 1));
    // Three 1-pixel circles of radius 13, 11.5 and 12 overlap into one ring about two and a half
    // pixels thick.
    for (double r : {13.0, 11.5, 12.0})
        p.drawEllipse(QPointF(centre), r, r);
}

// '*' is drawn as "x" a little right of and above the text point (2 right in a row, 1 in a column).
void drawGlyph(QPainter& p, char op, QPoint at, int timesRight) {
    const Fonts& f = fonts();
    p.setPen(Qt::black);
    switch (op) {
    case '*':
        // timesRight is 2 for row operators and 1 for column ones, as paintBoard passes it.
        textAt(p, f.times, f.timesMetrics, at + QPoint(timesRight, -1), QStringLiteral("x"));
        break;
    case '/':
        textAt(p, f.glyph, f.glyphMetrics, at, QStringLiteral("\u00f7"));
        break;
    case '+':
    case '-':
        textAt(p, f.glyph, f.glyphMetrics, at, QString(QLatin1Char(op)));
        break;
    default:
        break;
    }
}

void drawOperator(QPainter& p, char op, bool open, bool selected, const BoardMarks& marks, QPoint textPoint,
                  QPoint centre, const QColor& disc, int timesRight) {
    // Only open operators are marked. A selected one shows a filled disc and rings while its
    // cursor is on, and otherwise shows rings only while blinking, so a selected operator with
    // both flags off shows just its glyph.
    if (open) {
        if (selected && marks.cursorOn) {
            p.setPen(Qt::NoPen);
            p.setBrush(disc);
            p.drawEllipse(QPointF(centre), 12, 12);
            drawRings(p, centre);
        } else if (marks.blinkOn) {
            drawRings(p, centre);
        }
    }
    drawGlyph(p, op, textPoint, timesRight);
}

} // namespace

void paintBoard(QImage& board, const QImage& background, const Grid& grid, const OpenCells& open,
                const Puzzle& puzzle, const BoardCheck& check, const BoardMarks& marks) {
    // The target image is reallocated only when its size or format differs, so repeated frames
    // reuse the same buffer.
    if (board.size() != background.size() || board.format() != QImage::Format_ARGB32_Premultiplied)
        board = QImage(background.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&board);
    // Source mode copies the background's pixels, alpha included, over whatever the last frame
    // left; later drawing blends normally again.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, background);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const bool selecting = marks.selection.kind != CellKind::None;
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c) {
            const QPoint centre = numberCentre(r, c);
            const int value = grid.number(r, c);
            if (!open.number(r, c)) {
                drawNumber(p, value, centre, Qt::black);
                continue;
            }
            const bool selected = marks.selection == CellRef::number(r, c);
            // The selected number shows white on a black box while its cursor is on. With the
            // cursor off it falls through unboxed, which makes it blink against its boxed
            // neighbours.
            if (selected && marks.cursorOn) {
                p.fillRect(boxAround(centre), Qt::black);
                drawNumber(p, value, centre, Qt::white);
                continue;
            }
            // Other open numbers are boxed whenever something is selected, and otherwise only
            // during the on phase of the blink.
            if (!selected && (selecting || marks.blinkOn)) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Qt::black, 2));
                // Inset by half a pixel on each side, so the 2-pixel stroke is centred half a
                // pixel inside the box's edge.
                p.drawRect(QRectF(boxAround(centre)).adjusted(0.5, 0.5, -0.5, -0.5));
            }
            drawNumber(p, value, centre, Qt::black);
        }

    for (int r = 1; r <= kSize; ++r)
        for (int k = 1; k <= kOperators; ++k)
            drawOperator(p, grid.rowOperator(r, k), open.rowOperator(r, k),
                         marks.selection == CellRef::rowOperator(r, k), marks, rowOperatorTextPoint(r, k),
                         rowOperatorCentre(r, k), kRowDisc, 2);
    for (int c = 1; c <= kSize; ++c)
        for (int k = 1; k <= kOperators; ++k)
            drawOperator(p, grid.columnOperator(c, k), open.columnOperator(c, k),
                         marks.selection == CellRef::columnOperator(c, k), marks,
                         columnOperatorTextPoint(c, k), columnOperatorCentre(c, k), kColumnDisc, 1);

    for (int i = 1; i <= kSize; ++i) {
        const size_t k = size_t(i - 1);
        // Row targets sit at x 350 with tops stepping by 60 from 23, so row 3's top is 143. Column
        // targets share the top 324 and centre on x 35 plus 60 per column.
        outlinedNumber(p, puzzle.rowTargets[k], 350, 23 + 60 * (i - 1),
                       check.rowCorrect[k] ? kRight : kWrong);
        outlinedNumber(p, puzzle.columnTargets[k], 35 + 60 * (i - 1), 324,
                       check.columnCorrect[k] ? kRight : kWrong);
        // Not by colour alone: a tick beside a right row's target and under a right column's.
        if (check.rowCorrect[k]) tick(p, {394, 37 + 60 * (i - 1)});
        if (check.columnCorrect[k]) tick(p, {35 + 60 * (i - 1), 366});
    }
    // The total shares the column targets' top at x 345 and is black whatever the check says.
    outlinedNumber(p, puzzle.total, 345, 324, Qt::black);
}

} // namespace targetsum
