/*
 * Draws text as seven-segment digits. Each character maps to a bitmask of lit segments, and the
 * segment shapes are built once per paint in the first digit's place, then translated along the
 * row. naturalSize gives the unscaled width, with ':' and '.' taking half a digit's width.
 * paintEvent scales that down evenly, never up, and places it by the alignment. Setters store the
 * value and repaint; those that change the size also update the geometry.
 */
#include "LedLabel.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace mm {

namespace {

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
constexpr int A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64;
// Indexed by the digit's value; bit s of an entry lights segment s, in the same order as the
// segments array in paintEvent.
constexpr int digitSegments[10] = {A | B | C | D | E | F, B | C,         A | B | D | E | G,
                                   A | B | C | D | G,     B | C | F | G, A | C | D | F | G,
                                   A | C | D | E | F | G, A | B | C,     A | B | C | D | E | F | G,
                                   A | B | C | D | F | G};

bool isNarrow(QChar c) {
    return c == u':' || c == u'.';
}

// A segment as a hexagon along the line from p to q, `t` thick.
QPainterPath segmentPath(QPointF p, QPointF q, double t) {
    // h is half the thickness; both ends taper to points at p and q, so neighbouring segments meet
    // at slanted edges.
    const double h = t / 2;
    QPainterPath path;
    if (p.y() == q.y()) { // horizontal
        path.moveTo(p.x(), p.y());
        path.lineTo(p.x() + h, p.y() - h);
        path.lineTo(q.x() - h, q.y() - h);
        path.lineTo(q.x(), q.y());
        path.lineTo(q.x() - h, q.y() + h);
        path.lineTo(p.x() + h, p.y() + h);
    } else {
        path.moveTo(p.x(), p.y());
        path.lineTo(p.x() + h, p.y() + h);
        path.lineTo(q.x() + h, q.y() - h);
        path.lineTo(q.x(), q.y());
        path.lineTo(q.x() - h, q.y() - h);
        path.lineTo(p.x() - h, p.y() + h);
    }
    path.closeSubpath();
    return path;
}

} // namespace

LedLabel::LedLabel(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole widget with the background first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LedLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void LedLabel::setColours(const QColor& lit, const QColor& unlit, const QColor& background) {
    lit_ = lit;
    unlit_ = unlit;
    background_ = background;
    update();
}

void LedLabel::setDigitSize(QSize size) {
    // Each dimension below 4 by 7 is raised to it.
    digitSize_ = size.expandedTo(QSize(4, 7));
    updateGeometry();
    update();
}

void LedLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

int LedLabel::segmentsFor(QChar c) {
    // Subtracting '0' gives the index 0..9.
    if (c >= u'0' && c <= u'9') return digitSegments[c.unicode() - u'0'];
    if (c == u'-') return G;
    if (c == u'E' || c == u'e') return A | D | E | F | G;
    return 0;
}

QSize LedLabel::naturalSize() const {
    int width = 0;
    for (QChar c : text_)
        width += isNarrow(c) ? digitSize_.width() / 2 : digitSize_.width();
    // At least one digit wide, so an empty text still has a place; "12:34" with a width of 20
    // gives 20+20+10+20+20 = 90.
    return QSize(std::max(width, digitSize_.width()), digitSize_.height());
}

QSize LedLabel::sizeHint() const {
    return naturalSize();
}

void LedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (text_.isEmpty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QSize natural = naturalSize();
    // Capped at 1, so digits shrink to fit but never grow; a natural 90x36 in a 45 by 36 widget
    // gives 0.5.
    const double scale =
        std::min({1.0, double(width()) / natural.width(), double(height()) / natural.height()});
    const QSizeF drawn = QSizeF(natural) * scale;
    // Left and vertically centred unless the alignment says otherwise.
    double x = 0, y = (height() - drawn.height()) / 2;
    if (alignment_ & Qt::AlignRight)
        x = width() - drawn.width();
    else if (alignment_ & Qt::AlignHCenter)
        x = (width() - drawn.width()) / 2;
    if (alignment_ & Qt::AlignTop)
        y = 0;
    else if (alignment_ & Qt::AlignBottom)
        y = height() - drawn.height();
    painter.translate(x, y);
    painter.scale(scale, scale);

    const double w = digitSize_.width(), h = digitSize_.height();
    // With the default 20x36: t is about 3.33, gap 1.67, l 3.33 and r 16.67.
    const double t = std::max(2.0, w / 6);   // segment thickness
    const double gap = std::max(1.0, t / 2); // space around a digit
    const double l = gap + t / 2, r = w - gap - t / 2;
    const double top = gap + t / 2, bottom = h - gap - t / 2, mid = h / 2;
    // Each segment's ends are pulled back by j from the corners, leaving a small gap between
    // adjacent segments.
    const double j = t * 0.15; // small joints between segments
    // Built in the first digit's place, in a..g order to match the bit numbers.
    const QPainterPath segments[7] = {
        segmentPath({l + j, top}, {r - j, top}, t),    segmentPath({r, top + j}, {r, mid - j}, t),
        segmentPath({r, mid + j}, {r, bottom - j}, t), segmentPath({l + j, bottom}, {r - j, bottom}, t),
        segmentPath({l, mid + j}, {l, bottom - j}, t), segmentPath({l, top + j}, {l, mid - j}, t),
        segmentPath({l + j, mid}, {r - j, mid}, t)};

    double left = 0;
    for (QChar c : text_) {
        if (isNarrow(c)) {
            const double cx = left + w / 4;
            const double dot = t * 1.1;
            auto drawDot = [&](double cy) {
                painter.setBrush(lit_);
                painter.drawEllipse(QPointF(cx, cy), dot / 2, dot / 2);
            };
            if (c == u':') {
                drawDot(h * 0.33);
                drawDot(h * 0.67);
            } else {
                // The '.' dot sits on the line of the bottom segment.
                drawDot(bottom);
            }
            left += w / 2;
            continue;
        }
        const int lit = segmentsFor(c);
        for (int s = 0; s < 7; ++s) {
            // Unlit segments are drawn too, in the faint unlit colour.
            painter.setBrush((lit & (1 << s)) ? lit_ : unlit_);
            painter.drawPath(segments[s].translated(left, 0));
        }
        left += w;
    }
}

} // namespace mm
