/*
 * Builds the looks of picture buttons and hovered pieces by pixel work on ARGB32 images.
 * setButtonLooks hands a button three pictures: the normal one, a hover look from hoverLook
 * (tinted brighter, then given a dark and a light ring along the inside of its shown outline,
 * placed by edgeDistance) and a pressed look tinted darker and shifted down. withCaption first
 * writes an outlined caption onto a blank picture when a button's picture has no text. hoverFrame
 * paints the same two rings as a separate image for pieces that are not buttons.
 */
#include "HoverLooks.h"

#include "common/PictureButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace mm {
namespace {

// Ring width in pixels: the widest hoverLook allows, and the pen width of both rings in
// hoverFrame.
constexpr int kRing = 3;

// A colour's HSV value scaled by `factor` as QColor::lighter and darker do, straight on the channels:
// the hue stays, and a value that would pass the top stays at the top and takes the saturation down by
// the excess instead.
QRgb valueScaled(QRgb c, double factor) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const int max = std::max({r, g, b}), min = std::min({r, g, b});
    double value = max / 255.0 * factor;
    double saturation = max == 0 ? 0 : double(max - min) / max;
    // Example with pure red (255, 0, 0) and factor 1.12: value 1.12 passes the top, so saturation
    // falls from 1 to 0.88 and value stays 1; top is 255, bottom 30.6, and the result is (255, 31,
    // 31).
    if (value > 1) {
        saturation = std::max(0.0, saturation - (value - 1));
        value = 1;
    }
    const double top = value * 255, bottom = top * (1 - saturation);
    // Each channel keeps its relative place between the smallest and largest channel, mapped onto
    // bottom..top; a grey (max == min) goes to top.
    const auto channel = [&](int v) {
        const double along = max == min ? 1 : double(v - min) / (max - min);
        return int(std::lround(bottom + along * (top - bottom)));
    };
    return qRgba(channel(r), channel(g), channel(b), qAlpha(c));
}

QImage tinted(const QImage& image, int lighter, QPoint shift) {
    QImage out(image.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // lighter 112 gives factor 1.12; lighter 90 gives 100 / 110, about 0.91.
    const double factor = lighter >= 100 ? lighter / 100.0 : 100.0 / (200 - lighter);
    for (int y = 0; y < image.height(); ++y) {
        const int toY = y + shift.y();
        if (toY < 0 || toY >= out.height()) continue;
        // The scan lines are read as QRgb, so `image` must already be ARGB32; callers convert it
        // first. Pixels shifted past an edge are dropped, and the strip they leave stays
        // transparent.
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(toY));
        for (int x = 0; x < image.width(); ++x) {
            const int toX = x + shift.x();
            if (toX >= 0 && toX < out.width()) to[toX] = valueScaled(from[x], factor);
        }
    }
    return out;
}

// Distance in pixels (8-neighbour steps) from every shown pixel to the nearest see-through one or the
// picture's edge.
std::vector<int> edgeDistance(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<int> d(size_t(w) * size_t(h));
    std::vector<int> queue;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool shown = qAlpha(image.pixel(x, y)) > 128;
            const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            // Seeds a breadth-first search: see-through pixels (alpha 128 or less) are 0, shown
            // pixels on the edge are 1, and the other shown pixels are -1, not yet reached.
            d[i] = !shown ? 0 : border ? 1 : -1;
            if (d[i] >= 0) queue.push_back(int(i));
        }
    // The queue grows while it is read, so each pixel is first reached from a nearest seed; a
    // diagonal step counts as one, so a fully shown 5 x 5 picture reads 1 on its rim, 2 inside
    // that and 3 at its centre.
    for (size_t q = 0; q < queue.size(); ++q) {
        const int i = queue[q], x = i % w, y = i / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const size_t n = size_t(ny) * size_t(w) + size_t(nx);
                if (d[n] != -1) continue;
                d[n] = d[size_t(i)] + 1;
                queue.push_back(int(n));
            }
    }
    return d;
}

QPixmap hoverLook(const QImage& normal) {
    QImage out = tinted(normal, 112, {});
    const std::vector<int> d = edgeDistance(normal);
    // Thinner rings on a small picture, so that they leave its symbol whole (a white ring against a
    // white "-" or "x" would change its shape).
    const int width = std::clamp(std::min(normal.width(), normal.height()) / 14, 1, kRing);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const int dist = d[size_t(y) * size_t(out.width()) + size_t(x)];
            // Distances 1..width take the dark ring and width+1..2*width the light one: a 40-pixel
            // picture (40 / 14 = 2) is dark at 1 and 2, light at 3 and 4, and from 42 pixels up
            // the width is the full 3. See-through pixels (0) and the inside are left, and each
            // pixel keeps its alpha.
            if (dist < 1 || dist > 2 * width) continue;
            const QColor ring = dist <= width ? kHoverDark : kHoverLight;
            out.setPixel(x, y, qRgba(ring.red(), ring.green(), ring.blue(), qAlpha(out.pixel(x, y))));
        }
    return QPixmap::fromImage(out);
}

} // namespace

void setButtonLooks(PictureButton* button, const QPixmap& normal) {
    const QImage image = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    // The pressed look is tinted by 100 / 110 and moved 2 pixels down: its top two rows are
    // transparent and the picture's bottom two are cut off.
    button->setPictures(normal, hoverLook(image), QPixmap::fromImage(tinted(image, 90, {0, 2})));
}

QImage hoverFrame(QSize size, qreal radius) {
    QImage image(size + QSize(2 * kHoverMargin, 2 * kHoverMargin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF piece(kHoverMargin, kHoverMargin, size.width(), size.height());
    // Pens are 3 pixels wide and centred on the path, so the dark ring (centred 4.5 outside the
    // piece) covers 3 to 6 pixels out and the light one (centred 1.5) covers 0 to 3; each radius
    // grows by the same offset so the corners follow the piece's.
    const qreal outer = kHoverMargin - 0.5 * kRing;
    const qreal inner = kHoverMargin - 1.5 * kRing;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kHoverDark, kRing));
    p.drawRoundedRect(piece.adjusted(-outer, -outer, outer, outer), radius + outer, radius + outer);
    p.setPen(QPen(kHoverLight, kRing));
    p.drawRoundedRect(piece.adjusted(-inner, -inner, inner, inner), radius + inner, radius + inner);
    return image;
}

// The caption also becomes the button's text and accessible name, so the button can be read and
// found by name though the words are only drawn.
void setButtonLooks(PictureButton* button, const QPixmap& blank, const QString& caption, int pixelSize) {
    setButtonLooks(button, withCaption(blank, caption, pixelSize));
    button->setText(caption);
    button->setAccessibleName(caption);
}

namespace {

// The caption split into two lines of about the same length at the space nearest its middle.
QStringList twoLines(const QString& caption) {
    int best = -1;
    // Strict < keeps the earlier space on a tie. Example: "Top ten list" (12 characters, middle 6)
    // has spaces at 3 and 7; 7 is nearer, giving "Top ten" and "list". No space keeps one line.
    for (int i = 0; i < caption.size(); ++i)
        if (caption[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - caption.size() / 2) < std::abs(best - caption.size() / 2)))
            best = i;
    if (best < 0) return {caption};
    return {caption.left(best), caption.mid(best + 1)};
}

} // namespace

QPixmap withCaption(const QPixmap& picture, const QString& caption, int pixelSize, const QColor& colour,
                    QRect area) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (area.isEmpty()) area = image.rect();
    // Outline pen width: 2 pixels up to size 14, then a seventh of the size.
    const auto outline = [](int size) { return std::max(2.0, size / 7.0); };
    const int margin = 3;
    QFont font = suiteFont(pixelSize);
    // The largest size at which the lines fit, not below `smallest`; 0 when none does.
    const auto fitting = [&](const QStringList& lines, int smallest) {
        // Sets the shared `font` as it tries each size, so the chosen size is set on it again
        // after the search.
        for (int size = pixelSize; size >= smallest; --size) {
            font.setPixelSize(size);
            const QFontMetrics metrics(font);
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.boundingRect(line).width());
            // The outline's pen width is added to the widest line, and 3 pixels of margin are kept
            // at left and right.
            if (widest + outline(size) <= area.width() - 2 * margin &&
                metrics.height() * lines.size() <= area.height())
                return size;
        }
        return 0;
    };
    // One line while it stays large enough to read at a glance, else two.
    QStringList lines = caption.split(QLatin1Char('\n'));
    // Example with pixelSize 20: one line may shrink to 12 (20 * 3 / 5); if it fits at no size
    // down to 12, the caption is split in two and may shrink to 8. A caption already split by '\n'
    // goes straight to the 8 limit.
    int size = fitting(lines, lines.size() == 1 ? std::max(8, pixelSize * 3 / 5) : 8);
    if (size == 0 && lines.size() == 1) {
        lines = twoLines(caption);
        size = fitting(lines, 8);
    }
    font.setPixelSize(size > 0 ? size : 8);

    QPainterPath path;
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    // The block of lines is centred vertically in `area`, and each line horizontally by its
    // advance.
    int top = area.top() + (area.height() - lineHeight * int(lines.size())) / 2;
    for (const QString& line : lines) {
        const int left = area.left() + (area.width() - metrics.horizontalAdvance(line)) / 2;
        path.addText(left, top + metrics.ascent(), font, line);
        top += lineHeight;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A semi-transparent black stroke is drawn first; the fill drawn over it hides the stroke's
    // inner half, leaving a border outside the letters.
    p.setPen(
        QPen(QColor(0, 0, 0, 150), outline(font.pixelSize()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.end();
    QPixmap result = QPixmap::fromImage(image);
    // Keeps the source's device pixel ratio, so a high-density picture keeps its logical size.
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

void dressButton(PictureButton* button, const QPixmap& blank, const QString& caption, const QString& hint,
                 QPoint at, int pixelSize) {
    setButtonLooks(button, blank, caption, pixelSize);
    button->setToolTip(hint);
    button->move(at);
}

} // namespace mm
