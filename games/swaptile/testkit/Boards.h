#pragma once

#include "games/swaptile/Board.h"

// Crafted boards for the letter-swap game's tests and benchmarks.
namespace swaptile::testkit {

// Each row and column holds the ten consonants B C D F G H J K L M once: no word with a vowel, no line
// of three, and no exchange of neighbours can make one, so the board has no move left.
inline Board latinBoard() {
    Board b;
    const char letters[] = "BCDFGHJKLM";
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column)
            b.set({row, column}, letters[(3 * row + column) % kSize]);
    return b;
}

// Writes letters over the board from a cell to the right or downwards.
inline void put(Board& b, Cell start, Orientation o, const char* letters) {
    for (int i = 0; letters[i]; ++i)
        b.set(Span{start, o, 0}.at(i), letters[i]);
}

// The board without moves with one word (or other letters) written on it.
inline Board latinWith(Cell start, Orientation o, const char* letters) {
    Board b = latinBoard();
    put(b, start, o, letters);
    return b;
}

} // namespace swaptile::testkit
