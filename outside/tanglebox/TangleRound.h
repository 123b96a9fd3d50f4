#pragma once

#include "outside/kit/Level.h"
#include "outside/kit/Questions.h"
#include "outside/kit/RoundTally.h"

#include <array>
#include <vector>

namespace tanglebox {

using outside::RandomInt;

inline constexpr int kPairsPerBox = 5;
inline constexpr int kBoxes = 2;

// One box: five multiplications on the left (all with different products) and their products shuffled
// on the right; answerOf[q] is the right-hand slot holding question q's product.
struct Box {
    std::array<outside::Pair, kPairsPerBox> questions{};
    std::array<int, kPairsPerBox> answers{}; // the products, top to bottom
    int answerOf(int question) const;
};

// One round of Tangle-Box: two boxes of five, each question tied to its answer with a string. A pair
// that is wrong snaps back and marks its question wrong; the question is still tied to its answer
// later. A question tied right at the first try scores the countdown points of its box, whose time is
// five times the level's time for a question. When a box's time runs out, its open questions are wrong.
class TangleRound {
public:
    enum class Tie { Ignored, Right, Wrong };

    TangleRound(int difficulty, RandomInt random);

    const outside::Level& level() const { return level_; }
    qint64 boxLimitMs() const { return level_.limitMs() * kPairsPerBox; }
    bool finished() const { return box_ == kBoxes; }
    int boxNumber() const { return box_; } // 0 or 1 while playing
    const Box& box() const { return boxes_[size_t(std::min(box_, kBoxes - 1))]; }
    const std::array<Box, kBoxes>& boxes() const { return boxes_; }
    // The answer slot question q of the current box is tied to, -1 while it is open.
    int tiedTo(int question) const { return tied_[size_t(question)]; }
    bool boxDone() const;

    // Ties question q to answer slot a of the current box after elapsedMs since the box opened. Ignored
    // when the round is over, q or a is out of range, q is tied already, a is taken or the time is up.
    Tie tie(int question, int answer, qint64 elapsedMs);
    // The box's time ran out: its open questions are recorded wrong. Returns false when nothing was open.
    bool timeOut();
    // Opens the next box once this one is done; false while it is not.
    bool nextBox();

    int score() const { return tally_.score(); }
    const outside::RoundTally& tally() const { return tally_; }
    // Each question's record: its two numbers, and as further number the answer it was first tied to
    // (its product when right, 0 when it was never tied).
    outside::RoundResult result() const { return tally_.result(level_.difficulty); }

private:
    void record(int question, int chosen, int points, qint64 reactionMs);

    const outside::Level& level_;
    std::array<Box, kBoxes> boxes_{};
    int box_ = 0;
    std::array<int, kPairsPerBox> tied_{};
    std::array<int, kPairsPerBox> firstTry_{}; // the first wrong answer tied, 0 for none
    qint64 lastTieMs_ = 0;
    outside::RoundTally tally_;
};

} // namespace tanglebox
