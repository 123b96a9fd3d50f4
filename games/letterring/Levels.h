#pragma once

#include <array>
#include <cstddef>

namespace letterring {

// What a level sets. Its tag is the level code of the top-ten table and the number of letters drawn.
struct Level {
    int tag;
    int seconds;        // the time for typing words
    int minWords;       // letters are kept only with more formable words than this
    int longestAtLeast; // ... and with a formable word of at least this many letters
    int valueStep;      // letter values go up in this step
    // The share of the computer's candidate words it keeps: half, 0.6 or 0.9 of them (rounded down).
    int shareNumerator;
    int shareDenominator;
    // The bonus for words of 5, 6, 7, 8, 9, 10 and more than 10 letters.
    std::array<int, 7> bonus;

    int keep(int candidates) const { return candidates * shareNumerator / shareDenominator; }
    // The bonus for a word of `length` characters: nothing for four or fewer.
    int lengthBonus(int length) const {
        return length <= 4 ? 0 : bonus[std::size_t(length > 10 ? 6 : length - 5)];
    }
};

inline constexpr int kMaxComputerWords = 50;

// Easy (10), Medium (8) or Hard (6); nullptr for any other tag.
const Level* findLevel(int tag);

} // namespace letterring
