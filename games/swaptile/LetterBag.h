#pragma once

#include "Board.h"
#include "common/RandomInt.h"

#include <array>
#include <vector>

namespace swaptile {

class WordList;

// The letters a level plays with: each letter as often as its weight.
class LetterBag {
public:
    // How many of the most frequent letters each level (1, 2, 3) plays with; 0 for other levels.
    static int lettersInPlay(int level);

    // The weights from the letter counts of the list: the letters, in alphabetical order, sorted by
    // count with an exchange sort (most frequent first; it may reorder equal counts), the first
    // lettersInPlay(level) of them weighted by their share of all letters out of 130, at least 1; every
    // other letter 0. A list without letters weighs nothing.
    static LetterBag weigh(const WordList& words, int level);

    const std::array<int, 26>& weights() const { return weights_; }
    // The number of letters with a weight above 0.
    int letterCount() const;
    // The bag: every letter as often as its weight, in alphabetical order.
    const std::vector<char>& letters() const { return letters_; }
    // Whether a board can be made from it: at least three letters, so that no three equal letters
    // need to stand in a line.
    bool canFillBoard() const { return letterCount() >= 3; }

    // A letter drawn uniformly from the bag, so by weight.
    char draw(const mm::RandomInt& random) const;
    // A new board without three equal letters in a line: the bag shuffled (its first entry exchanged
    // 1000 times with a random entry), the board filled row by row from its first 100 entries, and
    // while three equal letters stand in a line, shuffled again with 100 exchanges and filled again.
    // Needs canFillBoard().
    Board newBoard(const mm::RandomInt& random) const;

private:
    std::array<int, 26> weights_{};
    std::vector<char> letters_;
};

} // namespace swaptile
