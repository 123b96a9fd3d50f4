#pragma once

// The word-list questions answered the plain way: one pass over the whole list for every check, in
// the order the rules give. Tests hold the word index to these answers; benchmarks time both.

#include "games/lexiduel/ComputerMove.h"
#include "games/lexiduel/WordRules.h"

#include <string>
#include <string_view>

namespace lexiduel::plain {

bool isListWord(const WordList& words, std::string_view word);
WordRoom CheckWordRoom(const Board& work, int row, int column, const Supply& supply, bool endPhase,
                       const WordList& words);
void UpdateBlocks(Board& board, const Supply& supply, const WordList& words);
// With filter, only the words whose first letter is the first cell of some candidate's pattern, or
// whose second letter is the second cell of some candidate's pattern that begins empty.
std::string candidateLetters(const TCompShortlist& candidate, const Supply& supply, const WordList& words,
                             const std::vector<TCompShortlist>* filter = nullptr);
ComputerMoveResult ComputerMove(Board& board, const Runs& runs, const Supply& supply, const WordList& words,
                                CreatedWords& created, ComputerMemory& memory, const mm::RandomInt& random);

} // namespace lexiduel::plain
