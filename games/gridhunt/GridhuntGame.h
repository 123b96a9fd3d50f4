#pragma once

#include "common/ScoreCountdown.h"
#include "games/gridhunt/WordGrid.h"

#include <QtGlobal>

namespace gridhunt {

// What a level sets; its code is the tag of the level option.
struct Level {
    int code;
    int startScore;
    int step; // points lost per second
    int pointsPerWord;
    int bonusWindowMs; // a new word found within this time after the last one earns the bonus
    int bonusPoints;
    Backward backward;
};

// The level of a level code (1 Easy, 2 Medium, 3 Hard); nullptr for any other code.
const Level* findLevel(int code);

// The bonus is counted into the score in this many equal steps.
constexpr int kBonusSteps = 50;

enum class Phase { Idle, Playing, Won, TimedOut, GaveUp };
using mm::TickResult;

// What a marker line from one letter to another did.
struct MarkResult {
    enum class Kind { None, NewWord, FoundAgain } kind = Kind::None;
    int word = -1;      // the game word matched
    bool won = false;   // it was the last word
    bool bonus = false; // a new word soon enough after the last match
};

// One game of Gridhunt on a made grid: the words found, the countdown score, the bonus clock. Times are
// milliseconds of one steady clock.
class GridhuntGame {
public:
    // A new game: the level's score, the bonus clock started now.
    void start(const Level& level, Puzzle puzzle, qint64 nowMs);

    Phase phase() const { return phase_; }
    bool playing() const { return phase_ == Phase::Playing; }
    const Level& level() const { return level_; }
    const Puzzle& puzzle() const { return puzzle_; }
    const std::vector<GameWord>& words() const { return puzzle_.words(); }
    int foundCount() const;

    // The score; -1 after the time ran out.
    int score() const { return score_; }
    // What the score display shows: never below 0.
    int shownScore() const { return score_ < 0 ? 0 : score_; }

    // One second of the countdown: the score drops by the step while the step is below it; otherwise
    // the time is up, the game is over and the score becomes -1.
    TickResult tick();

    // The game word whose first recorded cell is one end and last recorded cell the other, either way
    // round; -1 when there is none.
    int MatchWord(Cell start, Cell end) const;
    // A marker line released from start to end while playing. A straight line onto a word marks it
    // found; a new word scores the level's points; all words found win the game. Any match restarts
    // the bonus clock.
    MarkResult mark(Cell start, Cell end, qint64 nowMs);

    // Bonus points added to the score by the bonus window, bonusPoints / 50 at a time.
    int bonusStep() const { return level_.bonusPoints / kBonusSteps; }
    void addPoints(int points) { score_ += points; }
    // The bonus window closed: the next bonus is timed from now.
    void restartBonusClock(qint64 nowMs) { bonusClock_ = nowMs; }
    // The game stood still for this long (how to play, the About box): the bonus clock did not run.
    void holdBonusClock(qint64 heldMs) { bonusClock_ += heldMs; }

    // Giving up to see the solution: the game is over with a score of 0.
    void giveUp();

private:
    Phase phase_ = Phase::Idle;
    Level level_{};
    Puzzle puzzle_;
    int score_ = 0;
    qint64 bonusClock_ = 0;
};

} // namespace gridhunt
