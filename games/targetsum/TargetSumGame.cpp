/*
 * Holds the rules of one Target Sum game apart from the window. prepare makes and blanks a puzzle
 * and begin starts play. From then on tick, select, keyPress and refresh act only while the game
 * is live, that is running and not paused. Keys only collect typed digits or a pending operator,
 * and refresh writes them into the selected cell and checks every line, ending the game as solved
 * when all are right.
 */
#include "TargetSumGame.h"

#include "Evaluator.h"

namespace targetsum {

bool BoardCheck::allCorrect() const {
    for (size_t i = 0; i < kSize; ++i)
        if (!rowCorrect[i] || !columnCorrect[i]) return false;
    return true;
}

BoardCheck checkLines(const Grid& grid, const Puzzle& puzzle) {
    BoardCheck check;
    // rowText and columnText number the lines from 1 to kSize, while the targets and results are
    // indexed from 0, hence k.
    for (int i = 1; i <= kSize; ++i) {
        const size_t k = size_t(i - 1);
        check.columnCorrect[k] = reachesTarget(evaluate(columnText(grid, i)), puzzle.columnTargets[k]);
        check.rowCorrect[k] = reachesTarget(evaluate(rowText(grid, i)), puzzle.rowTargets[k]);
    }
    return check;
}

void TargetSumGame::prepare(int level) {
    const Level* params = findLevel(level);
    // An unknown level leaves the current game, its phase and its points untouched.
    if (!params) return;
    level_ = level;
    puzzle_ = makePuzzle(random_);
    hideForLevel(puzzle_, level, random_);
    phase_ = Phase::Preparing;
    points_ = params->startPoints;
    pointStep_ = params->pointStep;
    paused_ = false;
    saved_ = {};
    endSelection();
}

void TargetSumGame::begin() {
    if (phase_ != Phase::Preparing) return;
    phase_ = Phase::Running;
}

TickResult TargetSumGame::tick() {
    if (!live()) return TickResult::Stopped;
    // Once countDown reports the time over, points become -1, so points() tells a time-out from a
    // score while shownPoints() still shows 0.
    if (mm::countDown(points_, pointStep_)) return TickResult::Counted;
    points_ = -1;
    phase_ = Phase::TimedOut;
    endSelection();
    return TickResult::TimeOut;
}

bool TargetSumGame::select(QPoint boardPoint) {
    if (!live()) return false;
    const CellRef hit = hitCell(puzzle_.open, boardPoint);
    // A click off every open cell keeps the previous selection.
    if (hit.kind == CellKind::None) return false;
    // A newly selected number starts with no digits typed. An operator cell keeps the pending
    // operator, so it is applied there.
    if (hit.kind == CellKind::Number) typed_.clear();
    selection_ = hit;
    return true;
}

void TargetSumGame::keyPress(QChar key) {
    if (!live() || !hasSelection()) return;
    const char16_t k = key.unicode();
    if (k >= u'0' && k <= u'9') {
        if (level_ == 3) return;
        // A single space marks a blank entry, and the first digit typed replaces it.
        if (typed_ == QLatin1String(" ")) typed_.clear();
        // Two digits at most: typing "12345" keeps "12".
        if (typed_.size() <= 1) typed_ += key;
        return;
    }
    switch (k) {
    case u' ':
    case u'\b':
        // Sets both markers, so the selected cell is blanked whether it holds a number or an
        // operator.
        typed_ = QStringLiteral(" ");
        pending_ = '#';
        break;
    case u'+':
    case u'-':
    case u'/':
        pending_ = char(k);
        break;
    case u'*':
    case u'x':
    case u'X':
        pending_ = '*';
        break;
    default:
        break;
    }
}

void TargetSumGame::deleteKey() {
    if (level_ != 3) keyPress(QLatin1Char(' '));
}

void TargetSumGame::applyEntry() {
    switch (selection_.kind) {
    case CellKind::Number:
        if (!typed_.isEmpty()) {
            bool isNumber = false;
            const int v = typed_.toInt(&isNumber);
            // " " fails toInt and "0" gives 0, and both become kBlankNumber; "07" gives 7. Empty
            // typed text leaves the cell as it was.
            puzzle_.grid.number(selection_.row, selection_.column) = isNumber && v >= 1 ? v : kBlankNumber;
        }
        break;
    case CellKind::RowOperator:
    case CellKind::ColumnOperator:
        if (pending_ != ' ') {
            char& op = selection_.kind == CellKind::RowOperator
                           ? puzzle_.grid.rowOperator(selection_.row, selection_.position)
                           : puzzle_.grid.columnOperator(selection_.column, selection_.position);
            op = pending_ == '#' ? kBlankOperator : pending_;
            // Cleared after use, so a later redraw does not write the operator again.
            pending_ = ' ';
        }
        break;
    case CellKind::None:
        break;
    }
}

BoardCheck TargetSumGame::refresh() {
    // Entries change the grid only while live, but the lines are still checked afterwards, so the
    // targets keep showing their state.
    if (live()) applyEntry();
    BoardCheck check = checkLines(puzzle_.grid, puzzle_);
    if (live() && check.allCorrect()) {
        phase_ = Phase::Solved;
        check.solvedNow = true;
    }
    return check;
}

void TargetSumGame::giveUp() {
    // A paused game keeps the Running phase, so giving up works while paused. Points 0 replaces
    // the -1 of a time-out.
    if (phase_ != Phase::Running && phase_ != Phase::TimedOut) return;
    phase_ = Phase::GaveUp;
    points_ = 0;
    paused_ = false;
    saved_ = {};
    endSelection();
}

void TargetSumGame::pause(TimerStates running) {
    // A second pause is ignored, so the timers saved by the first one survive.
    if (paused_) return;
    paused_ = true;
    saved_ = running;
}

TimerStates TargetSumGame::resume() {
    // When not paused, the result has every timer off.
    if (!paused_) return {};
    paused_ = false;
    const TimerStates restored = saved_;
    saved_ = {};
    return restored;
}

void TargetSumGame::endSelection() {
    selection_ = {};
    typed_.clear();
    pending_ = ' ';
}

} // namespace targetsum
