#pragma once

#include "common/RandomInt.h"
#include "games/lexiduel/Alphabet.h"

#include <array>

namespace lexiduel {

class WordList;

enum class Side { Player = 0, Computer = 1 };

// Both sides' letters in hand and the value of each letter.
class Supply {
public:
    // Pieces of the most frequent letter: 20, 12 and 4 for levels 1..3; 0 for any other level.
    static int sizeForLevel(int level);
    // Equal supplies from the letter frequencies of 30001 random places of the list: the most
    // frequent letter gets `size` pieces of value 1, rarer letters fewer pieces of higher value.
    static Supply MakeSupply(const WordList& words, int level, const mm::RandomInt& random);

    // By letter number 1..30; 0 for any other number.
    int count(Side side, int letter) const;
    int value(int letter) const;
    // Takes one of the letter from the side; a letter outside the alphabet, or one the side does
    // not hold, takes nothing. True when one was taken.
    bool take(Side side, int letter);

    // The value of the letters left in the side's hand.
    int score(Side side) const;
    // The number of letters left in the side's hand.
    int total(Side side) const;
    // Counts by letter number, for pattern questions.
    std::array<int, kLetterCount + 1> counts(Side side) const;
    std::array<int, kLetterCount + 1> bothCounts() const;

    // Sets a letter's counts and value directly (crafted positions).
    void set(int letter, int player, int computer, int value);

private:
    struct Entry {
        int player = 0;
        int computer = 0;
        int value = 0;
    };
    static bool valid(int letter) { return letter >= 1 && letter <= kLetterCount; }
    int& countRef(Side side, int letter) {
        Entry& e = letters_[size_t(letter)];
        return side == Side::Player ? e.player : e.computer;
    }

    std::array<Entry, kLetterCount + 1> letters_{};
};

} // namespace lexiduel
