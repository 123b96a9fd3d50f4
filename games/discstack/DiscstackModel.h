#pragma once

#include "common/ScoreCountdown.h"

#include <QPoint>
#include <QRect>
#include <array>

namespace discstack {

struct Level {
    int discs;
    int minimum; // fewest moves, 2^discs - 1
    int startScore;
    int lossPerTick;
    int bonusAllowance; // extra moves over the minimum that still earn a bonus
};

// The level for a number of discs (4, 5 or 6); nullptr for any other number.
const Level* findLevel(int discs);

constexpr int kDiscs = 6;
constexpr int kDiscHeight = 32;
constexpr int kBottomTop = 477;   // top of the lowest disc on a peg, window coordinates
constexpr int kHiddenLeft = -800; // where discs above the level's count wait
constexpr std::array<int, 3> kPegBase = {49, 298, 550};
constexpr QRect kPlayArea(22, 265, 750, 298); // the area taking the mouse, window coordinates

int discWidth(int disc); // disc 1..6
// Where disc stands on peg 0..2 as the j-th disc from the bottom (j from 0).
QPoint discPlace(int disc, int peg, int j);
// Peg of a standing disc read from its left edge, for counting discs; -1 when on none.
int countingPeg(int left);
// Peg a dragged disc with this left edge is dropped on; -1 when off the pegs.
int droppingPeg(int left);

// The six discs by their top-left corners in window coordinates. During play the pegs are not stored:
// a disc's peg is read from its left edge.
class DiscBoard {
public:
    DiscBoard();
    QPoint pos(int disc) const { return pos_[size_t(disc - 1)]; }
    QRect rect(int disc) const;
    void setPos(int disc, QPoint topLeft) { pos_[size_t(disc - 1)] = topLeft; }
    bool shown(int disc) const { return pos(disc).x() != kHiddenLeft; }
    void hideAll();
    // Discs 1..n on the left peg, the largest at the bottom; the others hidden.
    void placeStartStack(int n);
    // The top disc of the column under a play-area point; 0 when none.
    int discAt(QPoint playAreaPoint) const;
    // Discs other than `except` on each peg (counting ranges).
    std::array<int, 3> countsOnPegs(int except) const;

private:
    std::array<QPoint, kDiscs> pos_;
};

enum class DropResult { None, OffPegs, Illegal, Placed, Moved, Solved };
using mm::TickResult;
enum class PauseResult { None, Paused, Resumed };

// One game: the discs, the move count, the score clock and the bonus.
class DiscstackGame {
public:
    // Starts a game with `discs` discs (a level of findLevel).
    void start(int discs);

    const DiscBoard& board() const { return board_; }
    DiscBoard& board() { return board_; }
    const Level& level() const { return *level_; }
    bool started() const { return level_ != nullptr; }

    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    bool dragging() const { return dragging_; }
    int draggedDisc() const { return dragged_; }
    int moves() const { return moves_; }
    int score() const { return score_; }
    void setScore(int score) { score_ = score; }
    // True when the board was left by a demonstration: moves are free, the result does not count.
    bool practice() const { return practice_; }
    // The bonus of the last solved game, 0 when none.
    int lastBonus() const { return lastBonus_; }

    // The disc a hovering pointer would pick; 0 when none or not playing.
    int hover(QPoint playAreaPoint) const;
    // Mouse down: starts a drag, of the top disc under the pointer when there is one (returned, else 0).
    int pick(QPoint playAreaPoint);
    // Pointer move while dragging a disc: moves it, kept inside the play area. Returns the pointer
    // position that matches the disc's place (play-area coordinates); `limited` tells whether it differs.
    QPoint dragTo(QPoint playAreaPoint, bool* limited);
    // Mouse up: drops the dragged disc.
    DropResult drop();
    // The top disc of peg 0..2; 0 when the peg is empty.
    int topDisc(int peg) const;
    // The top disc of one peg put on another, by the rules of a drag and drop (the keyboard's move);
    // None when not playing or the peg is empty.
    DropResult moveTop(int from, int to);
    // Ends a drag without a drop: the disc goes back where it was picked up. Pausing and the end of the
    // time do this, so no disc is left hanging off the pegs.
    void cancelDrag();

    // One tick of the score clock.
    TickResult tick();
    // F12; clockRunning tells whether the score clock runs.
    PauseResult togglePause(bool clockRunning);

    // The demonstration takes the board over; afterwards it holds the demonstration's end position and
    // moves, and play goes on as practice.
    void beginDemonstration();
    void endDemonstration(const DiscBoard& shown, int moves);

private:
    DiscBoard board_;
    const Level* level_ = nullptr;
    bool playing_ = false;
    bool paused_ = false;
    bool dragging_ = false;
    bool practice_ = false;
    int dragged_ = 0;
    QPoint origin_;
    QPoint grab_;
    int moves_ = 0;
    int score_ = 0;
    int lastBonus_ = 0;
};

} // namespace discstack
