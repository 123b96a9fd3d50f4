#pragma once

#include "BoardGeometry.h"
#include "Puzzle.h"
#include "TargetSumGame.h"

#include <QImage>

namespace targetsum {

// The board picture's size.
constexpr QSize kBoardPictureSize(413, 399);

// How the open cells show in one drawing of the player's board.
struct BoardMarks {
    // Open numbers are boxed when nothing is selected, and open operators ringed, while this is on.
    bool blinkOn = false;
    // The selected cell; while a cell is selected every other open number is boxed.
    CellRef selection;
    // The selected cell shows its cursor: a black box for a number, a coloured disc for an operator.
    bool cursorOn = false;
};

// Draws a grid over the board background into `board` (made the background's size): its numbers (a
// blank one as nothing), its operators ('*' as "x", '/' as "÷"), the targets, each green when its line
// is right and red otherwise, and the total. Open cells are marked as `marks` says; with OpenCells{}
// every cell is drawn plain.
void paintBoard(QImage& board, const QImage& background, const Grid& grid, const OpenCells& open,
                const Puzzle& puzzle, const BoardCheck& check, const BoardMarks& marks);

} // namespace targetsum
