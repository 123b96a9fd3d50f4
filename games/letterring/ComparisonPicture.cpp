/*
 * Draws the picture that compares the player's words with the computer's. Headings sit over a
 * white line, the two columns of words with their scores run below it, the totals lie between two
 * white lines with a vertical line through the middle, and the result is centred under them.
 * comparisonSize gives the picture a height that fits the longer list. drawWord shrinks both fonts
 * of one line until it fits its column, keeping the baseline of the full-size font.
 */
#include "ComparisonPicture.h"

#include "common/FontSize.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace letterring {
namespace {

const QColor kGreen(0, 128, 0);
const QColor kAqua(0, 255, 255);
// 301 pixels, the left edge of the 3-pixel middle line.
constexpr int kMiddle = kComparisonWidth / 2;
constexpr int kWordsTop = 55;
constexpr int kLine = 3; // white lines are 3 pixels thick
constexpr int kGap = 4;  // kept free before the middle line and the right edge

// The point size is what mm::fontSizeFor gives for 96 times the size asked for; every text in the
// picture goes through here.
QFont arial(int size, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(mm::fontSizeFor(96 * size));
    f.setBold(bold);
    return f;
}

QFont wordFont() {
    return arial(24, true);
}

// A word and, 15 pixels after it, its score in brackets in the smaller font; both fonts shrink together
// where the line would run past `right`, the edge of its column.
void drawWord(QPainter& p, int x, int right, int y, const QString& word, const QString& score,
              const QColor& colour) {
    const QString bracketed = QStringLiteral(" (%1)").arg(score);
    // The ascent of the full 24-point font fixes the baseline, so a shrunk line still sits on the
    // same baseline as the full-size lines.
    const int ascent = QFontMetrics(wordFont()).ascent();
    QFont big = wordFont(), small = arial(18, true);
    const auto width = [&] {
        return QFontMetrics(big).horizontalAdvance(word) + 15 +
               QFontMetrics(small).horizontalAdvance(bracketed);
    };
    // Each step lowers the word font by one point and sets the score font to three quarters of it,
    // for example 16 and 12. The loop stops once the line fits between x and right, or at 8
    // points, where a line still too wide is drawn anyway.
    for (int size = 23; size >= 8 && width() > right - x; --size) {
        big = arial(size, true);
        small = arial(size * 3 / 4, true);
    }
    p.setPen(colour);
    p.setFont(big);
    p.drawText(x, y + ascent, word);
    p.setFont(small);
    p.drawText(x + QFontMetrics(big).horizontalAdvance(word) + 15, y + ascent, bracketed);
}

} // namespace

int comparisonLineHeight() {
    return QFontMetrics(wordFont()).height();
}

QSize comparisonSize(int playerWords, int computerWords) {
    // For example, 10 player words and 7 computer words give (10 + 4) line heights plus 100
    // pixels.
    return {kComparisonWidth, (std::max(playerWords, computerWords) + 4) * comparisonLineHeight() + 100};
}

QImage drawComparison(const Comparison& c, const ComparisonTexts& texts) {
    const QSize size = comparisonSize(int(c.player.size()), int(c.computer.size()));
    const int lh = comparisonLineHeight();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QFont big = wordFont();
    const QFontMetrics bm(big);

    p.setPen(Qt::white);
    p.setFont(big);
    p.drawText(55, 5 + bm.ascent(), texts.yourWords);
    p.drawText(kMiddle + 15, 5 + bm.ascent(), texts.computersWords);
    const auto line = [&](int y) { p.fillRect(0, y, kComparisonWidth, kLine, Qt::white); };
    line(49);

    for (int i = 0; i < c.player.size(); ++i) {
        const ComparedWord& w = c.player[i];
        // The player's column runs from x = 10 to kMiddle - 1 - kGap = 296, so its text stays
        // clear of the middle line.
        drawWord(p, 10, kMiddle - 1 - kGap, kWordsTop + i * lh, w.word,
                 w.shared ? QStringLiteral("%1 x 2").arg(w.score) : QString::number(w.score),
                 w.shared ? kGreen : QColor(Qt::white));
    }
    for (int i = 0; i < c.computer.size(); ++i) {
        const ComparedWord& w = c.computer[i];
        drawWord(p, kMiddle + 10, kComparisonWidth - kGap, kWordsTop + i * lh, w.word,
                 QString::number(w.score), w.shared ? kGreen : kAqua);
    }

    const int rows = int(std::max(c.player.size(), c.computer.size()));
    // The totals line lies half a line below the last row of the longer list. The totals text
    // starts 6 pixels under that line, and the second line comes one line height plus 4 below the
    // text's top.
    const int totalsLine = kWordsTop + rows * lh + lh / 2;
    const int totalsTop = totalsLine + kLine + 6;
    const int totalsBottom = totalsTop + lh + 4;
    line(totalsLine);
    line(totalsBottom);
    // The middle line runs from the top down through the bottom totals line, so the result text
    // below is not split.
    p.fillRect(kMiddle - 1, 0, kLine, totalsBottom + kLine, Qt::white);
    p.setPen(Qt::white);
    p.setFont(big);
    p.drawText(10, totalsTop + bm.ascent(), texts.total + QString::number(c.playerTotal));
    p.drawText(kMiddle + 10, totalsTop + bm.ascent(), texts.total + QString::number(c.computerTotal));

    p.setPen(kGreen);
    p.setFont(arial(26, true));
    // The result is centred in a box two lines tall that starts half a line below the bottom line.
    p.drawText(QRect(0, totalsBottom + kLine + lh / 2, kComparisonWidth, 2 * lh),
               Qt::AlignHCenter | Qt::AlignTop, texts.result);
    return image;
}

} // namespace letterring
