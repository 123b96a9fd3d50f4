#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace mm {
class PictureButton;
}

namespace outside {

// A picture with a text written across it, centred in area (the whole picture when area is null), at
// pixelSize or smaller where the text would not fit the area.
QPixmap withText(QPixmap base, const QString& text, int pixelSize, QColor colour, QRect area = {});
// A picture with a text written in the circle that fills `round`: its letters centred in it, at
// pixelSize or smaller where they would reach the circle's edge.
QPixmap withTextInRound(QPixmap base, const QString& text, int pixelSize, QColor colour, QRect round);

// A game's name drawn as a title: large bright letters with a dark outline and a soft shadow.
QPixmap titlePicture(const QString& text, QSize size, QColor fill, QColor outline);

// A label of the outside games' look at a place, and a picture button at a position.
QLabel* label(QWidget* parent, const char* objectName, int pixelSize, const char* colour, QRect geometry,
              Qt::Alignment align = Qt::AlignCenter);
mm::PictureButton* button(QWidget* parent, const char* objectName, QPoint pos);
// The small sign "1".."9" showing the key that picks a choice ("key1", ...), centred at a point.
QLabel* keySign(QWidget* parent, int key, QPoint centre);
// The kit's orange button pictures with the text written across each look.
void setButtonText(mm::PictureButton* b, const QString& text);

} // namespace outside
