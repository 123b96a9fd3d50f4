/*
 * Draws the outside games' pictures and creates their small child widgets. withText and
 * withTextInRound paint a text onto a copy of a picture, using fittedFont to shrink the suite font
 * until the text fits a box or a circle. titlePicture builds a game name as a painter path, then
 * draws a shadow, an outline and a gradient fill. label, button and keySign each create a child of
 * the given parent at a fixed place. setButtonText draws its three button looks with withText.
 */
#include "GameArt.h"

#include "common/PictureButton.h"
#include "common/PictureFolder.h"
#include "common/SuiteFont.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace outside {

namespace {

// The suite font at pixelSize, or smaller (down to 8 pixels) until its letters for a text fit.
QFont fittedFont(int pixelSize, const std::function<bool(const QFontMetrics&)>& fits) {
    // The test runs before each shrink, so a text that fits at the asked size keeps it. The loop
    // stops at 8 pixels whether the text fits or not.
    QFont font = mm::suiteFont(pixelSize);
    while (pixelSize > 8 && !fits(QFontMetrics(font)))
        font.setPixelSize(--pixelSize);
    return font;
}

} // namespace

QPixmap withText(QPixmap base, const QString& text, int pixelSize, QColor colour, QRect area) {
    // base is taken by value, so painting changes only the copy that is returned.
    const QRect box = area.isNull() ? base.rect() : area;
    // The letters themselves (not the line's room above and below them) fit the box.
    const QFont font = fittedFont(pixelSize, [&](const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(text) <= box.width() &&
               metrics.tightBoundingRect(text).height() <= box.height();
    });
    QPainter p(&base);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    return base;
}

QPixmap withTextInRound(QPixmap base, const QString& text, int pixelSize, QColor colour, QRect round) {
    // The radius is half the shorter side less one pixel. For example, a 60x50 round gives 24.
    const double radius = std::min(round.width(), round.height()) / 2.0 - 1;
    const QFont font = fittedFont(pixelSize, [&](const QFontMetrics& metrics) {
        const QRect ink = metrics.tightBoundingRect(text);
        // The ink box's half-diagonal must be no longer than the radius, so all four corners of
        // the ink lie inside the circle.
        return std::hypot(ink.width() / 2.0, ink.height() / 2.0) <= radius;
    });
    // drawText at a point places the text's origin there. Shifting by the ink's own centre,
    // measured at the chosen font, puts the centre of the letters on the round's centre.
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    QPainter p(&base);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(round).center() - ink.center(), text);
    return base;
}

QPixmap titlePicture(const QString& text, QSize size, QColor fill, QColor outline) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The largest size at which the name fits.
    int pixelSize = size.height() * 3 / 4;
    QFont font = mm::suiteFont(pixelSize);
    while (pixelSize > 12 && QFontMetrics(font).horizontalAdvance(text) > size.width() - 24)
        font.setPixelSize(--pixelSize);
    const QFontMetrics metrics(font);
    QPainterPath path;
    // This puts the baseline where the span from ascent to descent is centred vertically. The x
    // position centres the advance width.
    path.addText((size.width() - metrics.horizontalAdvance(text)) / 2.0,
                 (size.height() + metrics.ascent() - metrics.descent()) / 2.0, font, text);
    // The shadow is filled first, 4 right and 5 down, and the translation is undone before the
    // outline. This way only the shadow is offset.
    p.translate(4, 5);
    p.fillPath(path, QColor(0, 0, 0, 70));
    p.translate(-4, -5);
    // The 8-pixel stroke is drawn before the fill, so the fill covers its inner half and about 4
    // pixels of outline show outside the letters.
    p.setPen(QPen(outline, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // The fill runs from a lighter shade at the top to the given colour at the bottom.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, fill.lighter(140));
    gradient.setColorAt(1, fill);
    p.fillPath(path, gradient);
    return pixmap;
}

QLabel* label(QWidget* parent, const char* objectName, int pixelSize, const char* colour, QRect geometry,
              Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(objectName));
    l->setFont(mm::suiteFont(pixelSize));
    l->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    l->setAlignment(align);
    l->setGeometry(geometry);
    return l;
}

mm::PictureButton* button(QWidget* parent, const char* objectName, QPoint pos) {
    auto* b = new mm::PictureButton(parent);
    b->setObjectName(QLatin1String(objectName));
    b->move(pos);
    return b;
}

QLabel* keySign(QWidget* parent, int key, QPoint centre) {
    // The label is a 32 by 28 box centred on the point. Its empty object name is replaced at once
    // by "key" and the number.
    QLabel* sign = label(parent, "", 18, "#ffffff", QRect(centre - QPoint(16, 14), QSize(32, 28)));
    sign->setObjectName(QStringLiteral("key%1").arg(key));
    sign->setText(QString::number(key));
    // This style sheet replaces the plain colour set by label and adds the dark rounded backing.
    sign->setStyleSheet(
        QStringLiteral("color: #ffffff; background: rgba(40, 40, 60, 150); border-radius: 8px"));
    // Clicks on the sign pass through to whatever lies under it.
    sign->setAttribute(Qt::WA_TransparentForMouseEvents);
    return sign;
}

void setButtonText(mm::PictureButton* b, const QString& text) {
    b->setText(text);
    const mm::PictureFolder kit(QStringLiteral("outside"));
    // The normal and hover looks write white text; the pressed look uses a warmer white.
    b->setPictures(withText(kit(QStringLiteral("button")), text, 26, Qt::white),
                   withText(kit(QStringLiteral("button_hover")), text, 26, Qt::white),
                   withText(kit(QStringLiteral("button_down")), text, 26, QColor(255, 240, 220)));
    // The button is resized after the pictures are set, so its size follows them.
    b->resize(b->sizeHint());
}

} // namespace outside
