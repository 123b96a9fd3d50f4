#pragma once

#include "BoardGeometry.h"
#include "Puzzle.h"
#include "common/ScoreCountdown.h"

#include <QString>
#include <array>

namespace targetsum {

enum class Phase {
    Idle,      // before the first level is chosen
    Preparing, // a puzzle is made; the board is not up yet
    Running,   // countdown, editing and the completion check are live (unless paused)
    Solved,
    TimedOut,
    GaveUp,
};

using mm::TickResult;

// Which of the form's three timers ran when the how-to-play picture was shown.
struct TimerStates {
    bool points = false;
    bool blink = false;
    bool cursor = false;
    bool operator==(const TimerStates&) const = default;
};

// The evaluation of the ten lines.
struct BoardCheck {
    std::array<bool, kSize> rowCorrect{};
    std::array<bool, kSize> columnCorrect{};
    bool solvedNow = false; // this check completed a running game
    bool allCorrect() const;
};

// Evaluates every row and column of a grid against the puzzle's targets.
BoardCheck checkLines(const Grid& grid, const Puzzle& puzzle);

// One game of Target Sum: the puzzle, the countdown, the selected cell with the keys typed for it, and
// the ends of a game. The form drives it from its handlers and timers and draws what it holds.
class TargetSumGame {
public:
    explicit TargetSumGame(mm::RandomInt random) : random_(std::move(random)) {}

    // A level was chosen: a new puzzle blanked for the level (1..3); the board is not up yet, so nothing
    // counts down. Whatever the previous game was doing ends here.
    void prepare(int level);
    // The board is up: the countdown starts and the player may edit.
    void begin();

    Phase phase() const { return phase_; }
    int level() const { return level_; }
    const Puzzle& puzzle() const { return puzzle_; }
    // The countdown, the score once solved; -1 after a time-out.
    int points() const { return points_; }
    // What the points display shows: never below 0.
    int shownPoints() const { return points_ < 0 ? 0 : points_; }
    bool paused() const { return paused_; }
    // Clicks, keys and the completion check count only now.
    bool live() const { return phase_ == Phase::Running && !paused_; }

    // One second of the countdown. At the end of the time the game is over without a score.
    TickResult tick();

    // A click on the board: selects the open cell hit, if any (true then).
    bool select(QPoint boardPoint);
    const CellRef& selection() const { return selection_; }
    bool hasSelection() const { return selection_.kind != CellKind::None; }
    // Digits typed for the selected number (at most two); a single space means "blank".
    const QString& typedText() const { return typed_; }
    // '+', '-', '*', '/', '#' (make blank) or ' ' (nothing): applied to the next operator selected.
    char pendingOperator() const { return pending_; }

    // A typed character: digits (not in Hard), Space and Backspace ('\b') blank, '+', '-', '*' (also 'x'
    // and 'X') and '/' give an operator. Only while live and a cell is selected.
    void keyPress(QChar key);
    // The Delete key: as Space, but only in Easy and Medium.
    void deleteKey();

    // Every redraw of the board: applies what was typed to the selected cell, evaluates the lines and,
    // when a live game has every line right, ends it as solved.
    BoardCheck refresh();

    // Gives up: no score; the solution may be shown. Possible while running (also paused) and after a
    // time-out.
    void giveUp();

    // The how-to-play picture stops the countdown; resume() gives back the timers that ran before.
    // A second pause keeps the first one's timers.
    void pause(TimerStates running);
    TimerStates resume();

private:
    void applyEntry();
    void endSelection();

    mm::RandomInt random_;
    Puzzle puzzle_;
    Phase phase_ = Phase::Idle;
    int level_ = 0;
    int points_ = 0;
    int pointStep_ = 0;
    bool paused_ = false;
    TimerStates saved_;
    CellRef selection_;
    QString typed_;
    char pending_ = ' ';
};

} // namespace targetsum
