#pragma once

#include "Board.h"
#include "BoardWords.h"
#include "LetterBag.h"
#include "WordList.h"
#include "common/RandomInt.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace swaptile {

// The clock of a game: milliseconds from any fixed point.
using Clock = std::function<qint64()>;

constexpr int kStartSeconds = 900;
constexpr int kRenewalSeconds = 180;
constexpr int kBonusPoints = 50;
constexpr int kBonusWithinMs = 3500; // the third word of a bonus within this time of the first
constexpr int kTimeBarWidth = 113;

// Points for a claimed word of a length: 3 letters 10, 4: 40, 5: 60, 6: 80, 7 or more: 100.
int pointsFor(int length);

// One removal of a line of tiles: the tiles of `run` go, those above fall into their places and new
// letters from the bag fill the top of the board.
struct Removal {
    Span run;
    Board before;
    Board after;
};

// What an exchange of two neighbouring tiles did.
struct Exchange {
    Cell a;
    Cell b;
    bool kept = false;               // it made a word or three in a line; else it was undone
    std::vector<Removal> removals{}; // the lines of three or more equal letters that went, in order
};

// A claimed word and what followed.
struct Claim {
    QByteArray word;
    Span span;
    int points = 0;
    bool bonus = false;
    std::vector<Removal> removals{}; // the word first, then the lines of equal letters
};

// What a hint found.
struct Hint {
    enum class Kind { Word, Exchange, Renewal } kind = Kind::Renewal;
    Cell cell;    // the first letter of the word, or the cell of the exchange
    int cost = 0; // points taken for a word
};

// The time of a game as the time bar shows it.
struct TimeState {
    int elapsed = 0; // whole seconds played
    int limit = 0;
    bool over = false;
    int barWidth = 0; // the time bar's width in pixels
};

// One game of Swaptile: the board, its words and letters, the score, the claimed words for the bonus,
// and the clock with its pauses. Every move is worked at once; the form shows its steps.
class SwaptileGame {
public:
    SwaptileGame(mm::RandomInt random, Clock clock);

    // Replaces the clock (tests that let time pass).
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // The words to play with.
    void setWords(WordList words) { words_ = std::move(words); }
    const WordList& words() const { return words_; }
    // The words a hint prefers, words a child knows: those of `words` that the game's words (set
    // before) hold.
    void setHintWords(const WordList& words);

    // Starts a game of a level (1, 2 or 3): the letter weights, a new board, score 0, 900 seconds from
    // now. False, with nothing changed, when the words hold too few letters to weigh.
    bool start(int level);
    bool started() const { return level_ != 0; }
    int level() const { return level_; }
    const LetterBag& bag() const { return bag_; }
    const Board& board() const { return board_; }
    // Replaces the board (tests).
    void setBoard(const Board& board) { board_ = board; }

    // The score the game keeps, and the one the display shows while counting towards it.
    int score() const { return score_; }
    int shownScore() const { return shown_; }
    // Moves the shown score one point towards the score; false once it has arrived.
    bool stepShownScore();

    // The word between two cells of one row or column, read in reading order; nothing for other cells.
    std::optional<QByteArray> wordBetween(Cell a, Cell b) const;
    // Claims the list word between the cells; nothing when the text is not a list word (or the cells
    // do not lie in a line).
    std::optional<Claim> claim(Cell a, Cell b);
    // Exchanges two neighbours; kept when it makes a word through one of them or three equal letters in
    // a line, then the lines of equal letters go.
    Exchange exchange(Cell a, Cell b);
    // A hint: a word costs its points (never below 0); a hint word on the board is preferred to any
    // other word. An exchange that makes three in a line is free; with neither, the board must be
    // renewed.
    Hint hint();
    // A new board of the same letters and 180 more seconds; the score and the time played stay.
    void renew();

    // The claimed words since the last bonus.
    int claimedWords() const { return int(claimed_.size()); }
    void clearClaimedWords() { claimed_.clear(); }

    // The time: whole seconds since the start less the whole seconds of a running pause.
    TimeState time() const;
    void pause();
    // Ends a pause; the time paused does not count.
    void resume();
    bool paused() const { return paused_; }

private:
    // Removes every line of three or more equal letters, one after the other.
    void removeTriples(std::vector<Removal>& removals);
    Removal remove(const Span& run);

    mm::RandomInt random_;
    Clock clock_;
    WordList words_;
    WordList hintWords_;
    LetterBag bag_;
    Board board_;
    int level_ = 0;
    int score_ = 0;
    int shown_ = 0;
    std::deque<qint64> claimed_; // claim times
    qint64 startTick_ = 0;
    int limit_ = kStartSeconds;
    bool paused_ = false;
    qint64 pauseTick_ = 0;
};

} // namespace swaptile
