#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace mm {

// The suite's text font, DejaVu Sans, at a size in pixels.
QFont suiteFont(int pixelSize, bool bold = true);
// The same font at a size given as points at 96 pixels per inch (fontSizeFor), for texts that keep
// their pixel size at any screen density.
QFont suitePointFont(int size, bool bold = true);

// Arial at a size given as points at 96 pixels per inch (fontSizeFor), for the trainer's lists.
QFont arialPointFont(int size, bool bold = true);

// Sets the colour of the texts of a widget and those within it.
void setTextColour(QWidget* widget, QColor colour);

// A text label named `objectName` at `geometry` in the suite font; in `colour` when one is given.
QLabel* textLabel(QWidget* parent, const QString& objectName, QRect geometry, int pixelSize, bool bold,
                  QColor colour = {});

} // namespace mm
