#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace mousetrail {

inline constexpr QSize kTileSize{92, 84};

// A garden with a hedge round three sides of the grid, 800 x 600.
QImage gardenPicture();
// A tile of the grid: a numbered stone in the grass, lit under the pointer, pressed, walked (paw
// prints), a trap snapped shut, the mouse hole the mouse starts from, or the cheese.
enum class TileLook { Normal, Hover, Down, Walked, Trap, Start, Cheese };
QPixmap tilePicture(const QString& text, TileLook look);
// The mouse.
QPixmap mousePicture();

} // namespace mousetrail
