#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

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

// The frame drawn around a hovered piece of `size` pixels (a disc, a tile): the two rings, 3 pixels
// each, just outside the piece with corners of `radius`. The image is kHoverMargin pixels larger on
// every side; place it at the piece's top-left less kHoverMargin.
constexpr int kHoverMargin = 6;
QImage hoverFrame(QSize size, qreal radius);

} // namespace mm
