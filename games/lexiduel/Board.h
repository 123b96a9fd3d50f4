#pragma once

#include "games/lexiduel/Alphabet.h"

#include <array>
#include <string>
#include <vector>

namespace lexiduel {

struct Cell {
    int row = -1;
    int column = -1;
    bool operator==(const Cell&) const = default;
};

// A maximal run of letters: for a row run its row and first column, for a column run its first row and
// its column.
struct TCompwords {
    std::string text;
    int row = 0;
    int column = 0;
    int length = 0;
    bool operator==(const TCompwords&) const = default;
};

struct Runs {
    std::vector<TCompwords> rowRuns; // rows top to bottom, runs left to right
    std::vector<TCompwords> colRuns; // columns left to right, runs top to bottom
};

// The 45 x 45 cells: letters in Windows-1252 bytes (kEmpty when none), who placed them, and the cells
// where no letter may go any more. Cells off the board read as empty and unblocked.
class Board {
public:
    Board() { clear(); }
    void clear();

    char at(int row, int column) const { return onBoard(row, column) ? board_[idx(row, column)] : kEmpty; }
    bool hasLetter(int row, int column) const { return at(row, column) != kEmpty; }
    bool isBlocked(int row, int column) const { return onBoard(row, column) && blocked_[idx(row, column)]; }
    bool isComputerPlaced(int row, int column) const {
        return onBoard(row, column) && computerPlaced_[idx(row, column)];
    }
    int letterCount() const { return letters_; }

    // Puts a letter on an empty cell of the board.
    void place(int row, int column, char letter, bool byComputer);
    void block(int row, int column);

    // The position rule for an empty cell: on an empty board anywhere; else next to exactly one
    // letter, or in a one-cell gap of a row or of a column.
    bool CheckPosition(int row, int column) const;
    Runs FindRuns() const;

private:
    void collectRuns(bool columns, std::vector<TCompwords>& runs) const;
    static size_t idx(int row, int column) { return size_t(row * kBoardSize + column); }

    std::array<char, kBoardSize * kBoardSize> board_;
    std::array<bool, kBoardSize * kBoardSize> computerPlaced_;
    std::array<bool, kBoardSize * kBoardSize> blocked_;
    int letters_ = 0;
};

} // namespace lexiduel
