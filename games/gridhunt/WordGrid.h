#pragma once

#include "common/RandomInt.h"
#include "games/gridhunt/WordLists.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

namespace gridhunt {

constexpr int kRows = 8;
constexpr int kColumns = 15;
// Words hidden per grid: this many of eight letters, then as many of six.
constexpr int kWordsPerLength = 5;

// A grid cell, row 1..8 and column 1..15.
struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(Cell, Cell) = default;
};

// The ways a word runs through the grid; up-right has the row decreasing and the column increasing.
enum class Direction { Right, Down, DownRight, UpRight };

// Which words may be laid down backwards (letter by letter in reverse order), each with chance 1/2.
enum class Backward { Never, SixLetterWords, AnyWord };

// A hidden word: in normal letter order, with its cells in the order its letters were written (so a
// backward word's first cell holds its last letter).
struct GameWord {
    QString word;
    std::vector<Cell> cells;
    bool found = false;
};

// The letters of the grid, lower case ('a'..'z'; a space while a grid is built), and the words hidden
// in it.
class Puzzle {
public:
    Puzzle() { clear(); }
    void clear();

    static bool inside(Cell c) {
        return c.row >= 1 && c.row <= kRows && c.column >= 1 && c.column <= kColumns;
    }
    char at(Cell c) const { return letters_[size_t(c.row - 1)][size_t(c.column - 1)]; }
    void set(Cell c, char letter) { letters_[size_t(c.row - 1)][size_t(c.column - 1)] = letter; }

    const std::vector<GameWord>& words() const { return words_; }
    std::vector<GameWord>& words() { return words_; }

    // The places where the word can be read along a straight line, either way round.
    int occurrences(QByteArrayView word) const;

private:
    std::array<std::array<char, kColumns>, kRows> letters_;
    std::vector<GameWord> words_;
};

// Builds grids from the word lists with the given random generator.
class GridMaker {
public:
    // Grids built before giving up, and words picked for one place of a grid before starting it again.
    static constexpr int kGridTries = 20;
    static constexpr int kPicksPerWord = 50;
    static constexpr int kAttempts = 1001;

    explicit GridMaker(mm::RandomInt random) : random_(std::move(random)) {}

    // A random consonant: each of the 21 equally likely.
    char FillLetter();
    // One placement of the word (a..z) in a random direction, from up to 1001 random start cells. It
    // succeeds where the word fits, each cell it covers is empty or holds the same letter, and the
    // cells just before its first and after its last letter are empty or outside the grid; those two
    // cells then get a filler letter. The word is appended to the puzzle's words.
    bool PlaceWord(Puzzle& puzzle, QByteArrayView word, Backward backward);
    // Five eight-letter and five six-letter words, all different, each readable only where it was
    // placed, and filler letters in every other cell. Gives up after kGridTries grids (or when
    // `cancel` is set) and returns nothing; lists with fewer than five words of a length give nothing.
    std::optional<Puzzle> MakeGrid(const WordLists& lists, Backward backward,
                                   const std::atomic<bool>* cancel = nullptr);

private:
    bool fillGrid(Puzzle& puzzle, const WordLists& lists, Backward backward, const std::atomic<bool>* cancel);

    mm::RandomInt random_;
};

} // namespace gridhunt
