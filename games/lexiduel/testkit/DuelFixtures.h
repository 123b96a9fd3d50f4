#pragma once

#include "games/lexiduel/LexiduelGame.h"

#include <QByteArray>
#include <memory>
#include <random>
#include <vector>

namespace lexiduel::fixtures {

// The system's British English dictionary as a word list in Windows-1252: words that are not names
// and have no apostrophe, one a line. Empty when the dictionary is not installed.
QByteArray dictionaryText();
std::shared_ptr<const WordList> dictionaryList();
// A small list with the four accented letters, letters outside the alphabet, words repeated and lines
// that are rejected.
std::shared_ptr<const WordList> accentedList();

// A player who puts a letter where the rules allow, preferring cells that lengthen long runs. False
// when no letter of the player's fits anywhere.
bool playPlayerMove(LexiduelGame& game, std::mt19937& rng);

// A game played by that player against the computer until the end or `maxPlacements` letters; every
// position where the computer is to move is kept, with the number of letters on the board.
struct Position {
    LexiduelGame game;
    int placements;
};
std::vector<Position> playGame(std::shared_ptr<const WordList> words, int level, unsigned seed,
                               int maxPlacements = 2025);

// A board with list words laid across and down at random, some cut short, and random blocked cells.
Board scatteredBoard(const WordList& words, std::mt19937& rng, int wordsToLay);
Supply randomSupply(std::mt19937& rng, int most);

} // namespace lexiduel::fixtures
