#include "Board.h"

namespace lexiduel {

void Board::clear() {
    board_.fill(kEmpty);
    computerPlaced_.fill(false);
    blocked_.fill(false);
    letters_ = 0;
}

void Board::place(int row, int column, char letter, bool byComputer) {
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
    if (int(left) + int(right) + int(above) + int(below) == 1) return true;
    if (left && right && !above && !below) return true;
    return above && below && !left && !right;
}

Runs Board::FindRuns() const {
    Runs runs;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize;) {
            if (!hasLetter(r, c)) {
                ++c;
                continue;
            }
            TCompwords run{{}, r, c, 0};
            for (; hasLetter(r, c); ++c)
                run.text.push_back(at(r, c));
            run.length = int(run.text.size());
            runs.rowRuns.push_back(std::move(run));
        }
    for (int c = 0; c < kBoardSize; ++c)
        for (int r = 0; r < kBoardSize;) {
            if (!hasLetter(r, c)) {
                ++r;
                continue;
            }
            TCompwords run{{}, r, c, 0};
            for (; hasLetter(r, c); ++r)
                run.text.push_back(at(r, c));
            run.length = int(run.text.size());
            runs.colRuns.push_back(std::move(run));
        }
    return runs;
}

} // namespace lexiduel
