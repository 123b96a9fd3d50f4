/*
 * Accumulates a round's answered questions and turns them into the RoundResult that is stored for
 * the round.
 */
#include "RoundTally.h"

#include <cmath>

namespace outside {

void RoundTally::add(const AnswerRow& row, int points, qint64 reactionMs) {
    rows_.push_back(row);
    score_ += points;
    if (!row.correct) return;
    ++correct_;
    reactionSum_ += reactionMs;
}

int RoundTally::averageReactionMs() const {
    // For example, 1000 and 2001 ms over two right answers give 1500.5, which rounds to 1501.
    return correct_ == 0 ? -1 : int(std::lround(double(reactionSum_) / correct_));
}

RoundResult RoundTally::result(int difficulty) const {
    return {difficulty, correct_, wrong(), averageReactionMs(), score_, rows_};
}

} // namespace outside
