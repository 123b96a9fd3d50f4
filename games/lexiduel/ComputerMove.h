#pragma once

#include "common/RandomInt.h"
#include "games/lexiduel/Board.h"
#include "games/lexiduel/Supply.h"
#include "games/lexiduel/WordRules.h"

#include <string>
#include <vector>

namespace lexiduel {

class WordList;

// A run the computer may lengthen by one letter, in front of it or at its end.
struct TCompShortlist {
    std::string run;
    std::string pattern; // the cells from the would-be word's first cell up to a blocked cell or the edge
    std::string letters; // letters found possible on the target, each once, in the order found
    int row = 0;         // the target cell
    int column = 0;
    int index = 0; // 1-based position of the target in the pattern
    std::string tags;
    Direction direction = Direction::Row;
};

// What the computer remembers from one move to the next, also across games.
struct ComputerMemory {
    std::string lastRunTags;
    Cell lastComputerCell;
};

struct ComputerMoveResult {
    bool placed = false;
    Cell cell;
    char letter = kEmpty;
};

// The candidates of a board, in the order the computer considers them: longer runs first, then those
// whose pattern holds more letters.
std::vector<TCompShortlist> collectCandidates(const Board& board, const Runs& runs,
                                              const CreatedWords& created);
void orderCandidates(std::vector<TCompShortlist>& candidates);
// The letters that still lead to one of the list's computer words from the target, judged by the
// computer's own supply.
std::string candidateLetters(const TCompShortlist& candidate, const Supply& supply, const WordList& words);
// Passing over a candidate without letters: its run, when a list word of four or more letters, is
// credited to whoever put its last letter.
void creditPassedOver(const Board& board, const TCompShortlist& candidate, bool runIsListWord,
                      CreatedWords& created);
// Puts one of the chosen candidate's letters, drawn at random, on its target and remembers the move.
ComputerMoveResult placeChosen(Board& board, const TCompShortlist& chosen, ComputerMemory& memory,
                               const mm::RandomInt& random);

// The computer's move on the board after FindRuns: keeps building the run it lengthened last when a
// letter still leads to a word, otherwise the first candidate in order that has a letter, and puts a
// random one of its letters on the target. Runs it passes over that are list words are credited.
ComputerMoveResult ComputerMove(Board& board, const Runs& runs, const Supply& supply, const WordList& words,
                                CreatedWords& created, ComputerMemory& memory, const mm::RandomInt& random);

} // namespace lexiduel
