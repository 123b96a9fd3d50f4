#pragma once

#include "Tiles.h"
#include "common/ScoreCountdown.h"

#include <QPoint>
#include <QSize>
#include <array>

namespace tilematch {

constexpr QSize kTileSize(185, 184);
constexpr QSize kBoardSize(555, 552);
// The last board pixel that still counts as on the board when picking and dropping.
constexpr QPoint kBoardLast(553, 550);

// The tile numbers lying in cells 1..9 (index cell - 1).
using Board = std::array<int, kTiles>;

// Swaps the tile of cell 1 with that of a random cell until no tile lies in its own cell.
void shuffleBoard(Board& board, const mm::RandomInt& random);

// The cell (1..9) under a board point; points beyond the board count as its last row or column.
int cellAt(QPoint boardPoint);
// The top-left of a cell's picture on the board.
QPoint cellOrigin(int cell);

enum class Phase { Idle, Playing, Solved, TimedOut, SolutionShown };
enum class DropResult { None, Outside, Placed, Solved };
using mm::TickResult;

// One game of Tilematch: the tiles, where they lie, the tile being dragged and the score clock.
class TilematchGame {
public:
    explicit TilematchGame(mm::RandomInt random) : random_(std::move(random)) {}

    // A level (1..3) was chosen: a new tile set, shuffled onto the board, and the level's score.
    void start(int level);

    Phase phase() const { return phase_; }
    bool playing() const { return phase_ == Phase::Playing; }
    int level() const { return level_; }
    const TileSet& tiles() const { return tiles_; }
    const Board& board() const { return board_; }
    int tileIn(int cell) const { return board_[size_t(cell - 1)]; }
    bool isHome(int cell) const { return tileIn(cell) == cell; }
    int tilesHome() const;
    // The score; -1 after the time ran out.
    int score() const { return score_; }
    // What the score display shows: never below 0.
    int shownScore() const { return score_ < 0 ? 0 : score_; }

    bool dragging() const { return dragging_; }
    int pickedCell() const { return picked_; }
    // Mouse down while playing: picks up the tile of the cell under the point; returns the cell, or 0.
    int pick(QPoint boardPoint);
    // Mouse up: outside the board the tile goes back; inside it swaps with the tile of the cell under
    // the point (its own cell puts it back). `target` receives the cell the tile went to.
    DropResult drop(QPoint boardPoint, int* target = nullptr);
    // Ends a drag without a move: the tile stays in its cell.
    void cancelDrag();
    // Swaps the tiles of two cells (1..9) while playing and no tile is dragged, as a drop of one on the
    // other does; the same cell twice changes nothing.
    DropResult swapTiles(int from, int to);

    // One second of the score clock. At the end of the time the game is over without a score; a tile
    // being dragged goes back to its cell.
    TickResult tick();

    // Ends the game with a score of 0 so the solution can be shown; possible while playing and after the
    // time ran out. Returns false (and changes nothing) otherwise.
    bool showSolution();

private:
    mm::RandomInt random_;
    TileSet tiles_{};
    Board board_{};
    Phase phase_ = Phase::Idle;
    int level_ = 0;
    int score_ = 0;
    int lossPerTick_ = 0;
    bool dragging_ = false;
    int picked_ = 0;
};

} // namespace tilematch
