#pragma once

#include "games/lexiduel/BoardWindow.h"
#include "games/lexiduel/Supply.h"
#include "games/lexiduel/WordRules.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>

namespace lexiduel {

class WordList;

// The game's texts on pictures: Arial's metrics (Liberation Sans) at the pixel size of `points` on a
// 96 dpi screen.
QFont duelFont(int points, bool bold = false, bool italic = false);
// A letter of the board (a Windows-1252 byte) as text.
QString letterText(char letter);

// The 480 x 480 board view: the visible 15 x 15 cells from the origin, the marked cell framed red
// while the flash phase is on, black otherwise.
void drawBoardView(QImage& image, const Board& board, ViewOrigin origin, Cell marked, bool flashOn);
// The whole board zoomed out to fit the board view, the marked cell framed red; nullopt when all
// letters fit in one view already.
std::optional<QImage> zoomedBoard(const Board& board, Cell marked);
// The board view while a game loads: a blue band with the text across the empty board.
QImage loadingPicture(const QString& text);

// A letter tile: yellow when the player may place it, grey otherwise; a black frame while dragged.
QImage tilePicture(char letter, int value, bool available, bool dragged);
// The 63 x 480 supply table: each letter with the player's and the computer's count.
QImage supplyTable(const Supply& supply, const QString& letterHeading, const QString& quantityHeading);

// The created-words panel's texts.
struct CreatedWordsTexts {
    QString player, computer, scoreIs, wordsCreated;
};
// Both sides' scores and created words, newest first: at least 225 x 225, larger for long lists.
QImage createdWordsPicture(const CreatedWords& created, int playerScore, int computerScore,
                           const CreatedWordsTexts& texts);
// The 208 x 358 page of the word-list panel from a scroll position.
QImage wordListPicture(const WordList& words, int position);

// A button picture with its caption written on it, centred.
QPixmap captioned(const QPixmap& picture, const QString& caption, int pixelSize,
                  const QColor& colour = Qt::white);

} // namespace lexiduel
