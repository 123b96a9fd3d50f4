#pragma once

#include "games/lexiduel/Board.h"
#include "games/lexiduel/Supply.h"
#include "games/lexiduel/WordIndex.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lexiduel {

class WordList;

enum class Direction { Row = 0, Column = 1 };

// Why a placement leaves no word to make, as CheckWordRoom reports it.
enum WordRoomReason {
    kNoWordBegins = 0,      // no list word begins with the run within the room
    kNoSpace = 100,         // words begin with it, but none fits the cells
    kNotEnoughLetters = 250 // words fit, but the letters left cannot fill them
};

struct WordRoom {
    bool valid = false;
    int reason = kNoWordBegins; // when not valid
};

// The run of letters through a cell in one direction, and the cells it may grow into.
struct RunLine {
    std::string run;     // the letters
    std::string pattern; // from the run's first letter up to the first blocked cell or the edge
    int room = 0;        // pattern cells before the first empty one with a letter beside it
};
RunLine readRunLine(const Board& board, int row, int column, Direction direction);
// The line the word rule judges through a cell: the longer run, the row on equal length.
RunLine decidingLine(const Board& work, int row, int column);

// The cells from (row, column) on in the direction, up to the first blocked cell or the edge.
std::string readPattern(const Board& board, int row, int column, Direction direction);
// A pattern as letter numbers for the word index.
PatternQuery patternQuery(std::string_view pattern);

// The word rule for a letter just put on the work board at (row, column): some list word must still
// be possible along the longer run through it (the row on equal length), within its room and with the
// letters left (only the player's in the end phase).
WordRoom CheckWordRoom(const Board& work, int row, int column, const Supply& supply, bool endPhase,
                       const WordList& words);

// Blocks the cells that can take no letter any more: cells beside letters that fail the position rule,
// the cells before runs of four or more, and the cells after such runs when no list word can still
// grow out of them with both sides' letters.
void UpdateBlocks(Board& board, const Supply& supply, const WordList& words);
// Whether a run of four or more letters, with a free cell after it, can still grow into a list word.
using RunIsOpen = std::function<bool(const Board& board, const TCompwords& run, Direction direction)>;
void UpdateBlocks(Board& board, const RunIsOpen& isOpen);

// The words each side created; a word is in at most one of the lists.
class CreatedWords {
public:
    void clear();
    // False when the word is in either list already.
    bool AddCreatedWord(std::string_view word, Side side);
    bool IsCreatedWord(std::string_view word) const;
    const std::vector<std::string>& playerWords() const { return playerWords_; }
    const std::vector<std::string>& computerWords() const { return computerWords_; }

private:
    std::vector<std::string> playerWords_;
    std::vector<std::string> computerWords_;
};

// Credits the side with the row and the column run through the cell that are list words. True when
// one of them is a list word.
bool CreditWords(const Board& board, int row, int column, Side side, const WordList& words,
                 CreatedWords& created);

} // namespace lexiduel
