#pragma once

#include <QImage>
#include <QPixmap>

namespace skyfloat {

inline constexpr QSize kBalloonSize{110, 170};

// The meadow under a morning sky with soft clouds, 800 x 600.
QImage skyPicture();
// A shiny balloon of a colour (0..5) on its string with the number on it; a lighter look for hover
// and a darker one pressed, and an outlined one for the right answer.
enum class BalloonLook { Normal, Hover, Down, Right };
QPixmap balloonPicture(int colour, int number, BalloonLook look);
// The stars of a popped balloon.
QPixmap popPicture();
// The banner a little plane pulls across the sky, with the question on it.
QPixmap bannerPicture(const QString& text);

} // namespace skyfloat
