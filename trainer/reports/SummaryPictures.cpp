/*
 * Draws the two pictures of the tables summary into fixed-size images: a grid of correct, wrong
 * and total per table, and a bar chart with a fading bar and a percentage box per table. Both
 * pictures start from blankPicture, which sets their size and density, and both take each table's
 * x from columnLeft, so the grid's columns and the chart's bars line up. Fonts are sized from the
 * screen's pixels per inch, so texts keep their pixel height at any system scale. All text goes
 * through drawTextAt, and the headings through DrawOutlinedText, which paints an outline before
 * the fill.
 */
#include "SummaryPictures.h"

#include "common/FontSize.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace reports {

// The order matters: index t - 1 is the bar colour of table t in drawTablesGraph, and each value
// is fully opaque so that the row alpha set there does all the fading.
const std::array<QRgb, kTableCount> kTableColours{
    0xFFFF0000, // red
    0xFF0000FF, // blue
    0xFFFFFF00, // yellow
    0xFF008000, // green
    0xFFFF00FF, // fuchsia
    0xFF00FFFF, // aqua
    0xFF008080, // teal
    0xFF00FF00, // lime
    0xFF000080, // navy
    0xFF800000, // maroon
    0xFF000000, // black
    0xFF808000, // olive
};

namespace {

// The dots per metre carry the density into the image, for example 96 ppi gives qRound(96 /
// 0.0254) = 3780; a QPainter on the image then turns point sizes into pixels at that density.
QImage blankPicture(int height, double ppi, QRgb fill) {
    QImage image(kSummaryWidth, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    image.setDotsPerMeterX(qRound(ppi / 0.0254));
    image.setDotsPerMeterY(qRound(ppi / 0.0254));
    return image;
}

// Arial at n / pixels per inch points (n = 96 x the size wanted).
QFont arial(int n, double ppi, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Kept at one point or more, so a small n at a high density never sets a size below one point.
    font.setPointSize(std::max(1, mm::fontSizeFor(n, ppi)));
    font.setBold(bold);
    return font;
}

// The left of a text of that font centred on x.
int centredLeft(const QPainter& painter, const QString& text, int x) {
    // Measured with the painter's device so that the image's density applies; a text 30 pixels
    // wide, centred on 173, starts at 158.
    return x - QFontMetrics(painter.font(), painter.device()).horizontalAdvance(text) / 2;
}

void drawTextAt(QPainter& painter, const QString& text, int x, int y) {
    // The rectangle only fixes the top left corner; TextDontClip lets a longer text run past its
    // 1000 x 100 size.
    painter.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

QString gridText(const char* source) {
    return QCoreApplication::translate("ReportTexts", source);
}

} // namespace

// Nine draws: the outline colour at the eight positions one pixel around (x, y), then the fill on
// top, which gives a one-pixel outline.
void DrawOutlinedText(QPainter& painter, const QString& text, int x, int y, const QColor& outline,
                      const QColor& fill) {
    painter.setPen(outline);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) drawTextAt(painter, text, x + dx, y + dy);
    painter.setPen(fill);
    drawTextAt(painter, text, x, y);
}

QImage drawTablesGrid(const TablesSummary& summary, double ppi) {
    // Light grey background with a black border one pixel in from each edge.
    QImage image = blankPicture(kGridHeight, ppi, 0xFFE5E5E5);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    painter.drawRect(1, 1, kSummaryWidth - 2, kGridHeight - 2);
    // Table columns alternate two blues by parity from y 38 down; the grey separators run only
    // through the heading band, y 1 to 38.
    for (int t = 1; t <= kTableCount; ++t) {
        const int a = columnLeft(t);
        painter.fillRect(QRect(QPoint(a, 38), QPoint(a + 48, kGridHeight - 2)),
                         QColor(t % 2 ? 0xB7DAFF : 0x66B4FF));
        painter.setPen(QColor(0x555555));
        painter.drawLine(a, 1, a, 38);
    }
    painter.setPen(Qt::black);
    // Row lines at 38, 76 and 114 divide the headings, correct, wrong and total bands; each text y
    // (48, 86, 124) is 10 below its line.
    for (int y : {38, 76, 114})
        painter.drawLine(0, y, kSummaryWidth - 1, y);

    const QColor blue(0x0080FF), white(Qt::white);
    // 1344 / 96 asks for size 14 for the table headings; 1248 gives 13 for the row names below.
    painter.setFont(arial(1344, ppi));
    for (int t = 1; t <= kTableCount; ++t) {
        const QString heading = QString::number(t) + u'x';
        // Centred on columnLeft + 25, the middle of the 49-pixel column; for table 1 that is 148 +
        // 25 = 173.
        DrawOutlinedText(painter, heading, centredLeft(painter, heading, columnLeft(t) + 25), 8, white, blue);
    }
    painter.setFont(arial(1248, ppi));
    DrawOutlinedText(painter, gridText(QT_TRANSLATE_NOOP("ReportTexts", "Times Tables >")), 7, 10, white,
                     blue);
    DrawOutlinedText(painter, gridText(QT_TRANSLATE_NOOP("ReportTexts", "Number correct")), 7, 48, white,
                     blue);
    DrawOutlinedText(painter, gridText(QT_TRANSLATE_NOOP("ReportTexts", "Number wrong")), 7, 86, white, blue);
    DrawOutlinedText(painter, gridText(QT_TRANSLATE_NOOP("ReportTexts", "Total")), 7, 124, white, blue);
    painter.setPen(Qt::black);
    for (int t = 1; t <= kTableCount; ++t) {
        const TableStats& s = summary[size_t(t - 1)];
        const int x = columnLeft(t) + 25;
        // total() is qint64, so the counts are widened as well to give the initializer list a
        // single pair type.
        for (auto [value, y] : {std::pair{qint64(s.correct), 48}, {qint64(s.wrong), 86}, {s.total(), 124}}) {
            const QString text = QString::number(value);
            drawTextAt(painter, text, centredLeft(painter, text, x), y);
        }
    }
    return image;
}

QImage drawTablesGraph(const TablesSummary& summary, double ppi) {
    QImage image = blankPicture(kGraphHeight, ppi, 0xFFFFFFFF);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // 864 / 96 asks for size 9 for the percentages.
    painter.setFont(arial(864, ppi));
    // b is the bottom edge; bars grow upward from it.
    constexpr int b = kGraphHeight;
    for (int t = 1; t <= kTableCount; ++t) {
        const TableStats& s = summary[size_t(t - 1)];
        const int a = columnLeft(t);
        const int h = s.barHeight();
        // The bar's rows fade from the full colour at the top towards the white below.
        const QColor colour = QColor::fromRgb(kTableColours[size_t(t - 1)]);
        // Row k has alpha 255 - (k - 1) * 255 / h; with h = 150 row 1 is opaque and row 149 gets
        // 255 - 251 = 4.
        for (int k = 1; k < h; ++k) {
            QColor row = colour;
            row.setAlpha(255 - (k - 1) * 255 / h);
            painter.setPen(row);
            painter.drawLine(a + 1, b - h + k, a + 48, b - h + k);
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // An empty bar gets no outline, while its label box and line still sit just above the
        // bottom edge.
        if (h > 0) painter.drawRect(a, b - h, 49, h - 1);
        // The label box and the line joining it to the bar.
        painter.drawRect(a + 5, b - h - 33, 39, 17);
        painter.drawLine(a + 25, b - h - 15, a + 25, b - h);
        const QString label = s.percentText();
        drawTextAt(painter, label, centredLeft(painter, label, a + 25), b - h - 32);
    }
    return image;
}

} // namespace reports
