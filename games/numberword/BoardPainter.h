#pragma once

#include "games/numberword/NumberwordGame.h"

#include <QImage>
#include <QString>
#include <vector>

// The crossword's pictures: the board with its letters, values and cross sums, and the two letter
// boards. Each is painted at the size it is shown, so that its texts stay sharp.
namespace numberword {

// What the board shows.
struct BoardScene {
    const NumberwordGame* game = nullptr;
    // The solution drawn over the player's letters: given and empty cells black, right letters green,
    // wrong ones red.
    bool reveal = false;
    int outline = 0; // the cross outlined in red, 0 for none
};

// The empty board artwork scaled by `scale`, ready to paint on.
QImage scaledArtwork(const QImage& artwork, double scale);
// The board picture at `scale` (the size of `artwork`, already scaled).
QImage paintBoard(const QImage& artwork, double scale, const BoardScene& scene);

inline const QColor kGivenColour(0, 0, 0);
inline const QColor kTypedColour(0, 0, 255);
inline const QColor kRightColour(0, 127, 0);
inline const QColor kWrongColour(255, 0, 0);

// One letter board (155 by 678 artwork pixels) painted into `size`, scaled evenly and centred: the
// heading with its shadow at `headingX`, then one line per letter: the letter, "=" and its value.
inline constexpr QSize kLetterBoardPicture{155, 678};
QImage DrawLetterBoard(QSize size, const QString& heading, int headingX,
                       const std::vector<LetterValue>& letters);

} // namespace numberword
