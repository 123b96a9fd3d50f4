#pragma once

#include "common/RandomInt.h"
#include "games/numberword/Puzzle.h"

#include <chrono>
#include <functional>
#include <optional>

namespace numberword {

// A complete puzzle: the solution, its letter values and cross sums, and the given letters.
struct Puzzle {
    Grid solution;
    LetterValues values;
    CrossSums sums{};
    Grid given;
};

// How the givens were accepted.
enum class Acceptance {
    Deduced,    // the deduction left no cell unknown
    ManySolved, // a deduction pass marked more than 20 cells solved
    PassLimit,  // 5000 deduction passes were spent; the givens of the running attempt stay
};

// Counts of one generation, for measuring.
struct GenerationStats {
    int gridAttempts = 0;
    int givenAttempts = 0; // sets of given letters tried
    int placementRuns = 0; // runs of the given-letter placement, restarts after 1000 tries included
    int deductionPasses = 0;
    Acceptance acceptance = Acceptance::Deduced;
};

// Makes a puzzle in small steps, so that a caller on the user-interface thread can run it in slices
// between window events; dropping the generator cancels the generation. One step is one try at the
// grid, one placement of the given letters, or one deduction pass: each well below a millisecond.
//
// BuildPuzzle: BuildGrid until it succeeds (a grid whose letter values would not all differ is tried
// again too), AssignLetterValues, ComputeCrossSums, ChooseGivens. The grid tries are bounded: a word
// list that cannot fill a grid in kMaxGridAttempts tries makes the generation fail.
class PuzzleGenerator {
public:
    static constexpr int kMaxGridAttempts = 20000;
    // Runs of the given-letter placement that fail to place every letter before the generation fails
    // (the rules always leave room for 36 givens; this only bounds the loop).
    static constexpr int kMaxPlacementRuns = 10000;

    enum class State { Running, Done, Failed };

    // `givenCount` is the level code: 36 (Easy), 34 (Medium) or 32 (Hard). The word list must outlive
    // the generator.
    PuzzleGenerator(const WordList& words, int givenCount, mm::RandomInt random);

    State state() const { return state_; }
    State step();
    // Runs steps until the generation ends or `budget` has passed on `now` (a steady clock by default).
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    State runFor(std::chrono::microseconds budget, const Clock& now = std::chrono::steady_clock::now);

    // The puzzle, once the state is Done.
    const Puzzle& puzzle() const { return puzzle_; }
    const GenerationStats& stats() const { return stats_; }

private:
    enum class Phase { Grid, Placement, Deduction };
    void gridStep();
    void placementStep();
    void deductionStep();

    const WordList& words_;
    int givenCount_;
    mm::RandomInt random_;
    State state_ = State::Running;
    Phase phase_ = Phase::Grid;
    Puzzle puzzle_;
    GenerationStats stats_;
    std::optional<Deduction> deduction_;
    int passesThisAttempt_ = 0;
};

// Runs a generator to its end.
PuzzleGenerator::State BuildPuzzle(PuzzleGenerator& generator);

} // namespace numberword
