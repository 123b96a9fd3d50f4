#pragma once

#include <QImage>
#include <QString>

namespace letterring {

// The picture of the letter circles: 546 x 231 pixels, black, three nested white frame lines, and one
// white circle per letter of the level (two rows of 5 on Easy, of 4 on Medium, one row of 6 on Hard).
// The revealed letters, red, fill the last circles: the newest one always stands in the last circle.
inline constexpr int kCirclesWidth = 546;
inline constexpr int kCirclesHeight = 231;
QImage drawLetterCircles(int letterCount, const QString& revealed);

} // namespace letterring
