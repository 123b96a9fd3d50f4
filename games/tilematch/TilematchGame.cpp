/*
 * Holds the rules of one game: which tile lies in each cell, the drag in progress and the
 * counting-down score, with phase_ deciding which calls have any effect. Until start runs, phase_
 * is Idle and pick, drop, swapTiles and tick change nothing. A drag is pick followed by drop, and
 * swapTiles refuses to run between them.
 */
#include "TilematchGame.h"

#include <algorithm>
#include <numeric>

namespace tilematch {

void shuffleBoard(Board& board, const mm::RandomInt& random) {
    const auto anyHome = [&] {
        for (int cell = 1; cell <= kTiles; ++cell)
            if (board[size_t(cell - 1)] == cell) return true;
        return false;
    };
    // The body runs before the first check, so the board is always stirred at least once. Swapping
    // with cell 1 itself leaves the board unchanged.
    do {
        std::swap(board[0], board[size_t(random(1, kTiles) - 1)]);
    } while (anyHome());
}

int cellAt(QPoint p) {
    // Clamping counts off-board points as edge cells: (400, 100) gives column 2, row 0, cell 3;
    // (-5, 600) becomes (0, 550), cell 7.
    const int column = std::clamp(p.x(), 0, kBoardLast.x()) / kTileSize.width();
    const int row = std::clamp(p.y(), 0, kBoardLast.y()) / kTileSize.height();
    return row * kSide + column + 1;
}

QPoint cellOrigin(int cell) {
    // For example, cell 6 starts at (5 % 3 × 185, 5 / 3 × 184) = (370, 184).
    return {(cell - 1) % kSide * kTileSize.width(), (cell - 1) / kSide * kTileSize.height()};
}

void TilematchGame::start(int level) {
    const Level* params = findLevel(level);
    if (!params) return;
    level_ = level;
    tiles_ = generateTiles(params->maxValue, random_);
    // Tile t starts in cell t, the arrangement the tiles were built for, and shuffleBoard then
    // moves every tile away from it.
    std::iota(board_.begin(), board_.end(), 1);
    shuffleBoard(board_, random_);
    score_ = params->startScore;
    lossPerTick_ = params->lossPerTick;
    dragging_ = false;
    picked_ = 0;
    phase_ = Phase::Playing;
}

int TilematchGame::tilesHome() const {
    int n = 0;
    for (int cell = 1; cell <= kTiles; ++cell)
        n += isHome(cell) ? 1 : 0;
    return n;
}

int TilematchGame::pick(QPoint boardPoint) {
    if (!playing() || dragging_) return 0;
    dragging_ = true;
    picked_ = cellAt(boardPoint);
    return picked_;
}

DropResult TilematchGame::drop(QPoint p, int* target) {
    if (!playing() || !dragging_) return DropResult::None;
    dragging_ = false;
    // Checked before cellAt, which would otherwise clamp an off-board drop onto an edge cell.
    if (p.x() < 0 || p.y() < 0 || p.x() > kBoardLast.x() || p.y() > kBoardLast.y()) {
        if (target) *target = picked_;
        return DropResult::Outside;
    }
    const int to = cellAt(p);
    if (target) *target = to;
    // dragging_ is already false here, which swapTiles requires.
    return swapTiles(picked_, to);
}

DropResult TilematchGame::swapTiles(int from, int to) {
    if (!playing() || dragging_ || from < 1 || from > kTiles || to < 1 || to > kTiles)
        return DropResult::None;
    std::swap(board_[size_t(from - 1)], board_[size_t(to - 1)]);
    // Solved only when all nine cells hold their own tile; any other swap reports Placed.
    if (tilesHome() < kTiles) return DropResult::Placed;
    phase_ = Phase::Solved;
    return DropResult::Solved;
}

void TilematchGame::cancelDrag() {
    dragging_ = false;
}

TickResult TilematchGame::tick() {
    if (!playing()) return TickResult::Stopped;
    if (mm::countDown(score_, lossPerTick_)) return TickResult::Counted;
    // -1 marks the time-out, apart from the 0 that showSolution sets.
    score_ = -1;
    phase_ = Phase::TimedOut;
    cancelDrag();
    return TickResult::TimeOut;
}

bool TilematchGame::showSolution() {
    if (phase_ != Phase::Playing && phase_ != Phase::TimedOut) return false;
    cancelDrag();
    score_ = 0;
    phase_ = Phase::SolutionShown;
    return true;
}

} // namespace tilematch
