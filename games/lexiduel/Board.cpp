/*
 * Keeps the 45 x 45 board in three flat arrays (letter, placer and blocked), indexed as row times
 * 45 plus column, along with a running letter count. place and block change cells. CheckPosition
 * tests an empty cell against the position rule. FindRuns scans rows and then columns for maximal
 * letter runs, single letters included.
 */
#include "Board.h"

namespace lexiduel {

void Board::clear() {
    board_.fill(kEmpty);
    computerPlaced_.fill(false);
    blocked_.fill(false);
    letters_ = 0;
}

void Board::place(int row, int column, char letter, bool byComputer) {
    // A refused placement changes nothing, so letters_ counts only real letters and
    // CheckPosition's empty-board case stays correct.
    if (!onBoard(row, column) || hasLetter(row, column) || letter == kEmpty) return;
    board_[idx(row, column)] = letter;
    computerPlaced_[idx(row, column)] = byComputer;
    ++letters_;
}

void Board::block(int row, int column) {
    if (onBoard(row, column)) blocked_[idx(row, column)] = true;
}

bool Board::CheckPosition(int row, int column) const {
    if (letters_ == 0) return true;
    const bool left = hasLetter(row, column - 1);
    const bool right = hasLetter(row, column + 1);
    const bool above = hasLetter(row - 1, column);
    const bool below = hasLetter(row + 1, column);
    // Off-board neighbours read as empty through at(), so an edge cell can still qualify. Example:
    // a letter to the left and one above make two neighbours but no gap, so the result is false.
    if (int(left) + int(right) + int(above) + int(below) == 1) return true;
    if (left && right && !above && !below) return true;
    return above && below && !left && !right;
}

// The runs line by line: rows top to bottom, or columns left to right.
void Board::collectRuns(bool columns, std::vector<TCompwords>& runs) const {
    const auto cell = [&](int line, int i) { return columns ? at(i, line) : at(line, i); };
    for (int line = 0; line < kBoardSize; ++line)
        for (int i = 0; i < kBoardSize;) {
            if (cell(line, i) == kEmpty) {
                ++i;
                continue;
            }
            // For a column run, line is the column and i is the first row; the inner loop leaves i
            // past the run.
            TCompwords run{{}, columns ? i : line, columns ? line : i, 0};
            for (; i < kBoardSize && cell(line, i) != kEmpty; ++i)
                run.text.push_back(cell(line, i));
            run.length = int(run.text.size());
            runs.push_back(std::move(run));
        }
}

Runs Board::FindRuns() const {
    Runs runs;
    collectRuns(false, runs.rowRuns);
    collectRuns(true, runs.colRuns);
    return runs;
}

} // namespace lexiduel
