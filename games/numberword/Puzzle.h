#pragma once

#include "common/RandomInt.h"
#include "games/numberword/Grid.h"
#include "games/numberword/WordList.h"

#include <array>
#include <vector>

namespace numberword {

// A letter of the puzzle with how often it occurs and its value. Letters are upper case.
struct LetterValue {
    char letter;
    int count;
    int value;
    friend bool operator==(const LetterValue&, const LetterValue&) = default;
};

// The letter value table: the vowels A, E, I, O, U that occur and the other letters that occur (Y
// among them), each list in alphabetical order. Letters that do not occur have no value (0).
struct LetterValues {
    std::vector<LetterValue> vowels;
    std::vector<LetterValue> consonants;

    int value(char letter) const; // case ignored
    // The letter worth v, upper case; 0 when none.
    char letterWorth(int v) const;
    // True when no two letters share a value (which the clues and the deduction rely on).
    bool distinct() const;
};

using CrossSums = std::array<int, kCrosses>; // cross k at [k - 1]

// One try at filling the nine slots in the order column 2, row 2, column 4, row 4, ... column 10, each
// with a word drawn at random from those that fit the letters already placed. False (the grid holds
// the slots filled so far) when some slot has no fitting word.
bool BuildGrid(const WordList& words, const mm::RandomInt& random, Grid* solution);

// Counts the letters of the solution and values them: vowels from 60 down in steps of 10, rarest
// first; consonants from their number down to 1, rarest first; ties go to the alphabetically first.
LetterValues AssignLetterValues(const Grid& solution);

// The sum of the values of the five solution letters of each cross.
CrossSums ComputeCrossSums(const Grid& solution, const LetterValues& values);

// The rules for given letters: no row or column word shows more than two given letters side by side,
// and no cross has more than three of its five cells given.
bool GivensAllowed(const Grid& given);

// What the player can work out from the given letters by the cross sums alone, pass by pass. A cell
// is known when it is given or was deduced; each letter cell holds two notes, each a set of letters or
// the solved mark.
class Deduction {
public:
    Deduction(const Grid& solution, const LetterValues& values, const CrossSums& sums, const Grid& given);

    struct Pass {
        int markedSolved; // cells marked solved so far (given cells are never marked)
        int unknown;      // letter cells still unknown after it
    };
    // For each cross with one unknown cell, that cell is marked solved (without becoming known); for
    // each cross with two unknown cells, both get as a note the letters of the pairs whose values add
    // up to what the cross still misses. Then a cell whose two notes share exactly one letter is
    // marked solved and becomes known with that letter.
    Pass DeductionPass();

    // The given letters with the letters deduced so far.
    const Grid& known() const { return known_; }
    bool markedSolved(Cell c) const { return note(c).solved; }

private:
    struct Notes {
        bool solved = false; // the first note is the solved mark
        unsigned first = 0;  // letter sets, bit 0 = 'a'
        unsigned second = 0;
    };
    Notes& note(Cell c) { return notes_[size_t((c.row - 1) * kColumns + c.column - 1)]; }
    const Notes& note(Cell c) const { return notes_[size_t((c.row - 1) * kColumns + c.column - 1)]; }

    int value(char letter) const { return value_[size_t((letter | 0x20) - 'a')]; }
    char letterWorth(int v) const { return v >= 1 && v < int(worth_.size()) ? worth_[size_t(v)] : 0; }

    Grid solution_;
    CrossSums sums_;
    std::array<int, 26> value_{};  // by letter
    std::array<char, 61> worth_{}; // the upper-case letter of each value, 0 for none
    Grid known_;
    std::array<Notes, kRows * kColumns> notes_{};
};

} // namespace numberword
