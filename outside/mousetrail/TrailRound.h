#pragma once

#include "outside/kit/Level.h"
#include "outside/kit/RoundTally.h"

#include <QPoint>
#include <vector>

namespace mousetrail {

using outside::RandomInt;

inline constexpr int kColumns = 7;
inline constexpr int kRows = 5;

// The grid of one round: the table, the tile the mouse starts on, the trail of tiles carrying the
// table's first ten multiples in order (each next to the one before, the first next to the start), the
// cheese next to the last, and a number on every other tile that is no multiple of the table.
struct Grid {
    int table = 0;
    QPoint start, cheese;
    std::vector<QPoint> trail;
    std::vector<int> numbers; // by row, then column; 0 on the start and the cheese
    int numberAt(QPoint tile) const { return numbers[size_t(tile.y() * kColumns + tile.x())]; }
};

inline bool inGrid(QPoint tile) {
    return tile.x() >= 0 && tile.x() < kColumns && tile.y() >= 0 && tile.y() < kRows;
}
inline bool neighbours(QPoint a, QPoint b) {
    return (a - b).manhattanLength() == 1;
}

// One round of Mouse Trail: the mouse steps from tile to neighbouring tile, only on the multiples of
// the round's table in order (t, 2t, ... 10t), to the cheese. Each step is a question: right at the
// first try it scores the level's countdown points; a step on any other number is a trap that sends the
// mouse back and marks the step wrong. When a step's time runs out it is wrong and the mouse is shown
// the way. The round's table is 2 up to the level's largest.
class TrailRound {
public:
    enum class Step { Ignored, Right, Trap };

    TrailRound(int difficulty, RandomInt random);

    const outside::Level& level() const { return level_; }
    const Grid& grid() const { return grid_; }
    QPoint mouse() const { return mouse_; }
    int steps() const { return tally_.count(); } // steps done, 0..10
    bool finished() const { return steps() == outside::kRoundQuestions; }
    // The multiple the next step must land on.
    int nextMultiple() const { return grid_.table * (steps() + 1); }

    // Steps onto a tile after elapsedMs since the last step. Ignored when the round is over, the tile is
    // not next to the mouse, or it is the start or a tile of the trail already walked; the time running
    // out first when elapsedMs reaches the limit.
    Step step(QPoint tile, qint64 elapsedMs);
    // The step's time ran out: it is recorded wrong and the mouse moves on to the right tile.
    bool timeOut();

    int score() const { return tally_.score(); }
    const outside::RoundTally& tally() const { return tally_; }
    // Each step's record: the table and the multiplier, and as further number the number stepped on
    // first (the multiple when right, a trap's number, or 0 when the time ran out first).
    outside::RoundResult result() const { return tally_.result(level_.difficulty); }

private:
    void moveOn(int chosen, int points, qint64 elapsedMs);

    const outside::Level& level_;
    Grid grid_;
    QPoint mouse_;
    int firstTry_ = 0; // the first trap's number this step, 0 for none
    outside::RoundTally tally_;
};

// A grid for the table; the trail is found by a random walk that backs up from dead ends.
Grid makeGrid(int table, RandomInt& random);

} // namespace mousetrail
