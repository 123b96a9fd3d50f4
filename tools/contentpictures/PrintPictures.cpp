/*
 * Draws the printable pages as fixed-size images: the times-table chart, the question and answer
 * card pages of one table, and the page of a whole table. Each page function starts from
 * blankPage, calls prepare on its own painter, and then paints with small helpers that share the
 * file's colours and the font helper. cardRect places the cards on a three-by-four grid, and
 * cutLines uses it too, so the cutting lines fall on the card edges. Colours come from the
 * twelve-entry kRainbow, indexed modulo 12.
 */
#include "PrintPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace pictures {

namespace {

const QColor kPaper(255, 252, 240);
const QColor kInk(40, 40, 70);
const QColor kGrass(92, 184, 72);
// One bright colour per row of the chart and per row of cards.
const QColor kRainbow[12] = {{239, 71, 111}, {255, 140, 66}, {255, 196, 0},   {124, 196, 52},
                             {38, 166, 154}, {33, 150, 243}, {92, 107, 192},  {171, 71, 188},
                             {236, 64, 122}, {255, 112, 67}, {102, 187, 106}, {41, 182, 246}};
// Every use reads this back through QString::fromUtf8 so that the sign decodes to one character.
constexpr char kTimes[] = "\u00d7";
// The chart screen's colours: the yellow bar of the first factor, the blue bar of the second, the
// corner, the squares and the two cells of the checkerboard.
const QColor kYellowBar(0xff, 0xd2, 0x3f);
const QColor kBlueBar(0x5c, 0xc3, 0xf5);
const QColor kCorner(0x8f, 0xdc, 0x5a);
const QColor kSquare(0xe3, 0xf7, 0xd4);
const QColor kEvenCell(0xf3, 0xfb, 0xff);
const QColor kOddCell(0xff, 0xf4, 0xf7);

// The size is set in pixels rather than points, so the text scales with the fixed page size and
// not with a screen's resolution.
QFont font(int pixels, bool bold = true) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Moves each channel towards white by amount: 0 keeps the colour and 1 gives white. For the red of
// kRainbow[0] at 0.8: 239/255 ≈ 0.937, which becomes 0.937 + 0.063 × 0.8 ≈ 0.987. The result is
// opaque.
QColor pale(const QColor& c, double amount) {
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * amount, c.greenF() + (1 - c.greenF()) * amount,
                            c.blueF() + (1 - c.blueF()) * amount);
}

QImage blankPage() {
    QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
    // The page is filled because a new QImage holds uninitialised pixels, and RGB32 has no alpha
    // to fall back on.
    page.fill(kPaper);
    return page;
}

void prepare(QPainter& p) {
    // Render hints belong to a painter, so every page function calls this straight after making
    // its QPainter.
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// A five-petalled meadow flower.
void flower(QPainter& p, QPointF centre, double radius, const QColor& petals) {
    // The save and restore keep the caller's pen and brush, which this helper changes.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        // Starting at -π/2 puts the first petal straight up, since y grows downwards. The petals
        // are 72° apart, centred at 0.55 × radius with radius 0.45, and the yellow centre is drawn
        // last over their inner ends.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.55, radius * 0.45,
                      radius * 0.45);
    }
    p.setBrush(QColor(255, 214, 10));
    p.drawEllipse(centre, radius * 0.35, radius * 0.35);
    p.restore();
}

// Rolling grass along the bottom of a page, dotted with flowers.
void meadow(QPainter& p) {
    QPainterPath hills;
    // With a page height of 2400, top is 2250. Each arc runs from top + 40 through a control point
    // at top - 30, which makes a low hill 300 px wide.
    const double top = kPageHeight - 150;
    hills.moveTo(0, kPageHeight);
    hills.lineTo(0, top + 40);
    for (int x = 0; x <= kPageWidth; x += 300)
        hills.quadTo(x + 150, top - 30, x + 300, top + 40);
    hills.lineTo(kPageWidth, kPageHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrass);
    p.drawPath(hills);
    // Nine flowers are spaced 200 px apart, alternating in height. Because 5 and 12 share no
    // factor, the colour index (i × 5) % 12 gives 0, 5, 10, 3, 8, 1, 6, 11, 4, with no repeats.
    for (int i = 0; i < 9; ++i)
        flower(p, QPointF(100 + i * 200, kPageHeight - 70 + (i % 2) * 25), 34, kRainbow[(i * 5) % 12]);
}

// A rounded heading banner with a soft shadow.
void banner(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int textPixels) {
    // The shadow is the same rounded rectangle moved by (8, 10) in translucent black. It is drawn
    // first so that the banner covers all of it except the offset edge. The helper leaves the
    // painter with a white pen and the heading font.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(r.translated(8, 10), 50, 50);
    p.setBrush(colour);
    p.drawRoundedRect(r, 50, 50);
    p.setFont(font(textPixels));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

void roundedCell(QPainter& p, const QRectF& r, const QColor& fill, double radius) {
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(fill);
    // The cell is inset by 3 px on each side and outlined with a 4 px white pen, which keeps
    // neighbouring cells apart by a white gap.
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), radius, radius);
}

QString product(int a, int b) {
    // product(7, 3) gives "7 × 3".
    return QStringLiteral("%1 %2 %3").arg(a).arg(QString::fromUtf8(kTimes)).arg(b);
}

} // namespace

QImage chart(Language language) {
    QImage page = blankPage();
    QPainter p(&page);
    prepare(p);
    const QString title = language == English ? QStringLiteral("The Times Tables Chart")
                                              : QStringLiteral("Die Maaltafel-Tabel");
    banner(p, QRectF(150, 70, kPageWidth - 300, 200), title, kRainbow[5], 100);
    flower(p, QPointF(120, 170), 70, kRainbow[0]);
    flower(p, QPointF(kPageWidth - 120, 170), 70, kRainbow[2]);

    // 13 × 126 = 1638 px wide, so origin.x is (1800 - 1638) / 2 = 81. The grid runs from y = 400
    // to 2038, which is above the meadow.
    constexpr int kCells = 13; // the heading row and column, then 1..12
    constexpr double kCell = 126;
    const QPointF origin((kPageWidth - kCells * kCell) / 2, 400);
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c) {
            const QRectF cell(origin.x() + c * kCell, origin.y() + r * kCell, kCell, kCell);
            QString text;
            QColor fill;
            if (r == 0 && c == 0) {
                fill = kCorner;
                text = QString::fromUtf8(kTimes);
            } else if (r == 0 || c == 0) {
                fill = r == 0 ? kYellowBar : kBlueBar;
                text = QString::number(r == 0 ? c : r);
            } else {
                // Diagonal products such as 4 × 4 get the square colour. The other cells alternate
                // by the parity of r + c: r = 3, c = 4 gives 7, which is odd, so the cell uses
                // kOddCell.
                fill = r == c ? kSquare : (r + c) % 2 == 0 ? kEvenCell : kOddCell;
                text = QString::number(r * c);
            }
            roundedCell(p, cell, fill, 22);
            p.setPen(kInk);
            p.setFont(font(r == 0 || c == 0 ? 62 : 54));
            p.drawText(cell, Qt::AlignCenter, text);
        }
    // The meadow is painted last, so it lies over anything near the bottom of the page.
    meadow(p);
    return page;
}

QRect cardRect(int k, bool mirrored) {
    constexpr int kMarginX = 90, kMarginTop = 150, kCardW = 540, kCardH = 510;
    const int row = (k - 1) / 3;
    // Mirroring reverses the column so that each back lands behind its front when the sheet is
    // turned over. For k = 4, row is 1 and column is 0, or 2 when mirrored, which gives x = 90 + 2
    // × 540 = 1170 and y = 150 + 510 = 660.
    const int column = mirrored ? 2 - (k - 1) % 3 : (k - 1) % 3;
    return QRect(kMarginX + column * kCardW, kMarginTop + row * kCardH, kCardW, kCardH);
}

namespace {

// Dashed cutting lines around the card grid.
void cutLines(QPainter& p) {
    p.setPen(QPen(QColor(150, 150, 150), 3, Qt::DashLine));
    // Card 1 and card 12 are opposite corners of the unmirrored grid, so their union covers every
    // card.
    const QRect all = cardRect(1, false).united(cardRect(12, false));
    // Four vertical lines at thirds and five horizontal lines at quarters each reach 40 px past
    // the grid. The width 1620 and height 2040 divide exactly by 3 and 4, so the lines meet the
    // 540 by 510 card edges.
    for (int i = 0; i <= 3; ++i)
        p.drawLine(all.left() + i * all.width() / 3, all.top() - 40, all.left() + i * all.width() / 3,
                   all.bottom() + 40);
    for (int i = 0; i <= 4; ++i)
        p.drawLine(all.left() - 40, all.top() + i * all.height() / 4, all.right() + 40,
                   all.top() + i * all.height() / 4);
}

// Question cards use one text size for the whole page, so "12 x 12" fits as "2 x 1" does.
void cardFace(QPainter& p, const QRect& r, const QColor& colour, const QString& big, const QString& small,
              bool back) {
    // The 30 px inset leaves a border around each card inside its cut lines.
    const QRectF card = QRectF(r).adjusted(30, 30, -30, -30);
    p.setPen(Qt::NoPen);
    p.setBrush(back ? colour : pale(colour, 0.8));
    p.drawRoundedRect(card, 40, 40);
    p.setPen(QPen(colour, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(5, 5, -5, -5), 36, 36);
    flower(p, card.topLeft() + QPointF(60, 60), 34, back ? Qt::white : colour);
    p.setPen(back ? Qt::white : kInk);
    p.setFont(font(back ? 130 : 108));
    // Moving the text box's top down by 40 px keeps the large text clear of the corner flower.
    p.drawText(card.adjusted(0, 40, 0, 0), Qt::AlignCenter, big);
    // Question cards pass an empty small text. Answer cards pass their question here, and it is
    // drawn in the bottom-right corner.
    if (!small.isEmpty()) {
        p.setFont(font(44));
        p.drawText(card.adjusted(0, 0, -40, -30), Qt::AlignRight | Qt::AlignBottom, small);
    }
}

} // namespace

QImage questionCards(int n) {
    QImage page = blankPage();
    QPainter p(&page);
    prepare(p);
    for (int k = 1; k <= 12; ++k)
        cardFace(p, cardRect(k, false), kRainbow[(n + k) % 12], product(n, k), QString(), false);
    cutLines(p);
    return page;
}

QImage answerCards(int n) {
    QImage page = blankPage();
    QPainter p(&page);
    prepare(p);
    for (int k = 1; k <= 12; ++k)
        cardFace(p, cardRect(k, true), kRainbow[(n + k) % 12], QString::number(n * k), product(n, k), true);
    cutLines(p);
    return page;
}

QImage tablePage(int n, Language language) {
    QImage page = blankPage();
    QPainter p(&page);
    prepare(p);
    // For n = 2 the banner uses kRainbow[1].
    const QColor colour = kRainbow[(n - 1) % 12];
    const QString heading =
        language == English ? QStringLiteral("%1 %2 table") : QStringLiteral("%1 %2 tafel");
    banner(p, QRectF(200, 80, kPageWidth - 400, 180), heading.arg(n).arg(QString::fromUtf8(kTimes)), colour,
           100);
    p.setPen(kInk);
    p.setFont(font(56, false));
    const QString line =
        language == English ? QStringLiteral("The %1 times table") : QStringLiteral("Die %1-maaltafel");
    p.drawText(QRectF(0, 280, kPageWidth, 90), Qt::AlignCenter, line.arg(n));
    for (int k = 1; k <= 12; ++k) {
        // The rows start at y = 400 and are 124 px tall with a step of 148, which leaves 24 px
        // gaps. Row 12 spans y = 2028 to 2152.
        const QRectF row(300, 400 + (k - 1) * 148, kPageWidth - 600, 124);
        p.setPen(Qt::NoPen);
        p.setBrush(pale(kRainbow[(n + k) % 12], 0.7));
        p.drawRoundedRect(row, 62, 62);
        p.setBrush(kRainbow[(n + k) % 12]);
        p.drawEllipse(QRectF(row.right() - 250, row.top() + 7, 110, 110).adjusted(-60, 0, 60, 0));
        p.setPen(kInk);
        p.setFont(font(80));
        p.drawText(row.adjusted(80, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, product(n, k) + " =");
        p.setPen(Qt::white);
        p.drawText(QRectF(row.right() - 310, row.top(), 230, row.height()), Qt::AlignCenter,
                   QString::number(n * k));
    }
    meadow(p);
    return page;
}

} // namespace pictures
