#pragma once

#include "common/SuiteFont.h"
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace mm {

class PictureButton;

// Hover looks that stand out on the light and the dark colours of every game's art: a dark ring with a
// white ring inside it.
inline const QColor kHoverDark(0x12, 0x2f, 0x7a);
inline const QColor kHoverLight(Qt::white);

// Gives a picture button its normal look and, made from it, a hover look (brighter, with the two rings
// along the inside of its outline) and a pressed look shifted down by two pixels; the disabled look is
// the button's own greyed one.
void setButtonLooks(PictureButton* button, const QPixmap& normal);
// The same for a button whose picture carries no text: the caption is written on it (see withCaption)
// and becomes the button's text, so one picture serves every language.
void setButtonLooks(PictureButton* button, const QPixmap& blank, const QString& caption, int pixelSize = 20);
// The same, with the button's tool tip, at `at` in its parent.
void dressButton(PictureButton* button, const QPixmap& blank, const QString& caption, const QString& hint,
                 QPoint at, int pixelSize = 20);

// A picture with a caption written centred in `area` (the whole picture when empty): bold DejaVu Sans
// of `pixelSize` pixels, smaller where it would not fit, and on two lines where one line would have to
// become smaller than three fifths of that ('\n' breaks lines too); in `colour` with a dark outline so
// that it reads on light and dark art.
QPixmap withCaption(const QPixmap& picture, const QString& caption, int pixelSize,
                    const QColor& colour = Qt::white, QRect area = {});

// The frame drawn around a hovered piece of `size` pixels (a disc, a tile): the two rings, 3 pixels
// each, just outside the piece with corners of `radius`. The image is kHoverMargin pixels larger on
// every side; place it at the piece's top-left less kHoverMargin.
constexpr int kHoverMargin = 6;
QImage hoverFrame(QSize size, qreal radius);

} // namespace mm
