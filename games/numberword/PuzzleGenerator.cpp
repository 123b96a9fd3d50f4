/*
 * Makes a puzzle as a small state machine. The Grid phase retries until a grid with distinct
 * letter values exists; the Placement phase draws a set of given letters; the Deduction phase runs
 * one pass per step and goes back to Placement when a set leads nowhere. step does one unit of
 * work, runFor repeats it within a time budget and BuildPuzzle to the end; Done and Failed are
 * final.
 */
#include "games/numberword/PuzzleGenerator.h"

namespace numberword {

PuzzleGenerator::PuzzleGenerator(const WordList& words, int givenCount, mm::RandomInt random)
    : words_(words), givenCount_(givenCount), random_(std::move(random)) {
    // Bad input fails before any work, so every step returns Failed at once.
    if (words.status() != WordList::Status::Ready || givenCount < 1 || givenCount > kLetterCells)
        state_ = State::Failed;
}

PuzzleGenerator::State PuzzleGenerator::step() {
    if (state_ != State::Running) return state_;
    switch (phase_) {
    case Phase::Grid:
        gridStep();
        break;
    case Phase::Placement:
        placementStep();
        break;
    case Phase::Deduction:
        deductionStep();
        break;
    }
    return state_;
}

PuzzleGenerator::State PuzzleGenerator::runFor(std::chrono::microseconds budget, const Clock& now) {
    const auto end = now() + budget;
    // The step runs before the clock is read, so at least one happens even with a zero budget.
    while (step() == State::Running && now() < end) {
    }
    return state_;
}

void PuzzleGenerator::gridStep() {
    // Checked before counting, so exactly kMaxGridAttempts grids are tried.
    if (stats_.gridAttempts >= kMaxGridAttempts) {
        state_ = State::Failed;
        return;
    }
    ++stats_.gridAttempts;
    // A failed try stays in the Grid phase, and the next step tries again.
    if (!BuildGrid(words_, random_, &puzzle_.solution)) return;
    puzzle_.values = AssignLetterValues(puzzle_.solution);
    if (!puzzle_.values.distinct()) return;
    puzzle_.sums = ComputeCrossSums(puzzle_.solution, puzzle_.values);
    phase_ = Phase::Placement;
}

// ChooseGivens, steps 1 and 2: random cells are given one at a time and kept while the rules allow
// them; after 1000 draws without reaching the count the placement starts again.
void PuzzleGenerator::placementStep() {
    if (stats_.placementRuns >= kMaxPlacementRuns) {
        state_ = State::Failed;
        return;
    }
    ++stats_.placementRuns;
    Grid& given = puzzle_.given;
    given.clear();
    int placed = 0;
    for (int tries = 1; placed < givenCount_; ++tries) {
        // Returns still in Placement, so the next step clears the grid and counts a new run.
        if (tries > 1000) return; // a new placement at the next step
        const int row = random_(1, kRows);
        const int column = random_(1, kColumns);
        if (!isLetterCell(row, column) || given.at(row, column) != ' ') continue;
        // The solution letter goes in and is taken out again when the rules refuse it.
        given.set(row, column, puzzle_.solution.at(row, column));
        if (GivensAllowed(given))
            ++placed;
        else
            given.set(row, column, ' ');
    }
    ++stats_.givenAttempts;
    deduction_.emplace(puzzle_.solution, puzzle_.values, puzzle_.sums, given);
    passesThisAttempt_ = 0;
    phase_ = Phase::Deduction;
}

// ChooseGivens, steps 4 and 5. The given grid keeps the placed letters: the deduction works on its
// own copy, so letters it finds are never given.
void PuzzleGenerator::deductionStep() {
    const Deduction::Pass pass = deduction_->DeductionPass();
    ++passesThisAttempt_;
    ++stats_.deductionPasses;
    // deductionPasses counts across every set tried, so beyond 5000 passes in all the running set
    // is accepted; markedSolved counts up within one set.
    const bool accept = stats_.deductionPasses > 5000 || pass.unknown == 0 || pass.markedSolved > 20;
    if (accept) {
        stats_.acceptance = pass.unknown == 0        ? Acceptance::Deduced
                            : pass.markedSolved > 20 ? Acceptance::ManySolved
                                                     : Acceptance::PassLimit;
        deduction_.reset();
        state_ = State::Done;
    } else if (pass.markedSolved == 0 || passesThisAttempt_ > 100) {
        deduction_.reset();
        phase_ = Phase::Placement;
    }
}

PuzzleGenerator::State BuildPuzzle(PuzzleGenerator& generator) {
    // No time budget: blocks until Done or Failed.
    while (generator.step() == PuzzleGenerator::State::Running) {
    }
    return generator.state();
}

} // namespace numberword
