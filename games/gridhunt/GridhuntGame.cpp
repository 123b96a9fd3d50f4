/*
 * Keeps one game's state. start installs a level and a made grid, tick spends the score each
 * second until the time runs out, and mark matches released lines against the words' end cells,
 * scoring and deciding win and bonus. The phase gates both tick and mark.
 */
#include "games/gridhunt/GridhuntGame.h"

#include "games/gridhunt/GridGeometry.h"

#include <algorithm>
#include <array>

namespace gridhunt {
namespace {

// Level 2's 200 bonus points, for instance, come in at 4 per step over the 50 steps of bonusStep.
constexpr std::array<Level, 3> kLevels = {{
    {1, 5000, 10, 10, 4000, 50, Backward::Never},
    {2, 8000, 20, 15, 4000, 200, Backward::SixLetterWords},
    {3, 9000, 30, 20, 5000, 250, Backward::AnyWord},
}};

} // namespace

const Level* findLevel(int code) {
    for (const Level& l : kLevels)
        if (l.code == code) return &l;
    return nullptr;
}

void GridhuntGame::start(const Level& level, Puzzle puzzle, qint64 nowMs) {
    level_ = level;
    puzzle_ = std::move(puzzle);
    // The puzzle may arrive with words flagged, so every word starts unfound and foundCount starts
    // at 0.
    for (GameWord& w : puzzle_.words())
        w.found = false;
    score_ = level.startScore;
    bonusClock_ = nowMs;
    phase_ = Phase::Playing;
}

int GridhuntGame::foundCount() const {
    return int(std::count_if(words().begin(), words().end(), [](const GameWord& w) { return w.found; }));
}

TickResult GridhuntGame::tick() {
    if (!playing()) return TickResult::Stopped;
    if (mm::countDown(score_, level_.step)) return TickResult::Counted;
    phase_ = Phase::TimedOut;
    score_ = -1;
    return TickResult::TimeOut;
}

int GridhuntGame::MatchWord(Cell start, Cell end) const {
    for (size_t i = 0; i < words().size(); ++i) {
        const std::vector<Cell>& cells = words()[i].cells;
        if (cells.empty()) continue;
        if ((cells.front() == start && cells.back() == end) ||
            (cells.front() == end && cells.back() == start))
            return int(i);
    }
    return -1;
}

MarkResult GridhuntGame::mark(Cell start, Cell end, qint64 nowMs) {
    MarkResult result;
    if (!playing() || !IsStraight(start, end)) return result;
    result.word = MatchWord(start, end);
    if (result.word < 0) return result;
    GameWord& word = puzzle_.words()[size_t(result.word)];
    const bool isNew = !word.found;
    result.kind = isNew ? MarkResult::Kind::NewWord : MarkResult::Kind::FoundAgain;
    if (isNew) {
        word.found = true;
        score_ += level_.pointsPerWord;
    }
    // The winning word returns here, before the bonus test, so it never earns the bonus and leaves
    // the bonus clock unchanged.
    if (foundCount() == int(words().size())) {
        phase_ = Phase::Won;
        result.won = true;
        return result;
    }
    // With a 4000 ms window, a new word at 10 000 ms after a match at 7 000 ms is 3 000 ms later
    // and earns the bonus; a repeat match earns none but still restarts the clock.
    result.bonus = isNew && nowMs - bonusClock_ <= level_.bonusWindowMs;
    bonusClock_ = nowMs;
    return result;
}

void GridhuntGame::giveUp() {
    phase_ = Phase::GaveUp;
    score_ = 0;
}

} // namespace gridhunt
