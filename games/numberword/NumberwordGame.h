#pragma once

#include "games/numberword/PuzzleGenerator.h"

#include <QString>
#include <QStringList>
#include <array>

namespace numberword {

// The parameters a level choice sets; the code is the `Tag` of the level picture and the number of
// given letters.
struct Level {
    int code;
    int clueCost;
    int startPoints;
    int pointsStep;
    int wrongLetterPenalty;
    bool cluesOffered;
};

// Easy (36), Medium (34) or Hard (32); nullptr for any other code.
const Level* findLevel(int code);

// What the clue line can tell about a cross, by the number of its cells the player left empty.
struct Clue {
    enum class Kind {
        None,  // every cell filled: no clue line
        Pairs, // two empty: the letter pairs worth what the cross misses (empty when a filled letter is
               // wrong)
        LookAtValues, // one empty: the letter values give it away
        NotAvailable, // three or more empty
    };
    Kind kind = Kind::None;
    QString pairs;           // "A+T, E+S": X from A to Z, each letter once
    bool chargeable = false; // a right click on this cross may cost the clue price
};

// A game in progress: the puzzle, the player's letters, the points and the paid clues. The player grid
// holds the given letters as in the solution (lower case) and the typed ones in upper case.
class NumberwordGame {
public:
    void start(const Puzzle& puzzle, const Level& level);

    const Puzzle& puzzle() const { return puzzle_; }
    const Level& level() const { return *level_; }
    const Grid& player() const { return player_; }
    int points() const { return points_; }
    bool isGiven(Cell c) const { return puzzle_.given.at(c) != ' '; }

    enum class Entry { Refused, Placed, Won };
    // A letter a..z or A..Z typed into a letter cell that is not given; Refused for a given cell, a
    // black square, a cell outside the grid or any other key.
    Entry typeLetter(Cell c, QChar key);
    // Backspace, space or Delete on a letter cell that is not given.
    Entry clearCell(Cell c);
    // Every letter cell holds its solution letter (case ignored).
    bool solved() const;

    // The sum the board shows for cross k now: the cross sum while no letter of it is typed, else the
    // values of its cells with the typed letter where one is and the solution letter elsewhere.
    int currentSum(int k) const;
    bool complete(int k) const; // all five cells filled
    // A complete cross whose current sum differs from its cross sum shows its number in red.
    bool showsWrong(int k) const { return complete(k) && currentSum(k) != puzzle_.sums[size_t(k - 1)]; }

    Clue clue(int k) const;
    // A right click with `k` as the chargeable cross: the clue is paid once per game, and costs its price
    // only when the points reach it. True when this click paid it.
    bool payClue(int k);

    enum class Tick { Counted, TimeUp };
    // One second of the countdown: the points drop by the level's step; when less than a step is left,
    // the points show 0 and become -1 (the game ends without result).
    Tick tick();
    // Shift+F3 sets 0, so that the next tick ends the game.
    void setPoints(int points) { points_ = points; }

    struct Reveal {
        int wrongLetters;
        bool result; // false: the game ended without result (points -1)
    };
    // The solve button: each wrong letter costs the level's penalty (points below 1 become -1 instead);
    // then an empty cell or points below 1 end the game without result.
    Reveal solve();

private:
    static int crossIndex(int k) { return k - 1; }
    Puzzle puzzle_;
    const Level* level_ = nullptr;
    Grid player_;
    int points_ = 0;
    std::array<bool, kCrosses> cluePaid_{};
};

// The clue text of a cross, what a right click reveals: the letter pairs, a hint or a refusal; on a
// level without clues its not-available message. English source texts, translated by the catalogue.
QString clueText(const Clue& clue, const Level& level);
// The bottom line while a cross is selected; empty when the line hides (every cell of it filled).
QString selectionLine(const Clue& clue, const Level& level);
// The bottom line after a right click on a cross with this clue text; empty when the line hides.
QString clueLine(const QString& clueText);

// The message shown instead of starting a game when the word list cannot make puzzles (empty when it
// can), and when a generation failed. English source texts, translated by the game's catalogue.
QString wordListMessage(WordList::Status status, const QString& fileName);
QString generationFailedMessage(const QString& fileName);

} // namespace numberword
