#pragma once

#include "Board.h"

#include <optional>
#include <vector>

namespace swaptile {

class WordList;

// A list word lying on the board within one row or column, read left to right or top to bottom.
struct PlacedWord {
    int index = 0; // its position in the list
    Span span;
};

// The list words on the board with a vowel (a, e, i, o, u), each once, at its first place in board
// string order (the rows, then the columns); in list order, at most `limit` of them.
std::vector<PlacedWord> wordsOnBoard(const Board& board, const WordList& words, int limit = 199);

// The word a hint points to: the longest of wordsOnBoard, the first in list order among equally long
// ones.
std::optional<PlacedWord> hintWord(const Board& board, const WordList& words);

// Whether some list word with a vowel (a, e, i, o, u or y) lies within a row or column of the board over
// cell a or cell b (the cells of an exchange just made).
bool makesWord(const Board& board, const WordList& words, Cell a, Cell b);

// The first exchange of neighbours that puts three equal letters in a line: for each cell in row order,
// with the cell above, below, left and right of it. The cell it starts from, or nothing.
std::optional<Cell> tripleExchange(const Board& board);

// Whether a move is left: a list word to claim or an exchange that makes three in a line.
bool anyMoveLeft(const Board& board, const WordList& words);

} // namespace swaptile
