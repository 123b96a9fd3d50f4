#pragma once

#include "RoundResult.h"

namespace outside {

// The questions of a round as they are answered: counts, score and the average time of the right
// answers.
class RoundTally {
public:
    // One answered question, worth points, answered after reactionMs (right answers only count it).
    void add(const AnswerRow& row, int points, qint64 reactionMs);

    int count() const { return int(rows_.size()); }
    int correct() const { return correct_; }
    int wrong() const { return count() - correct_; }
    int score() const { return score_; }
    // -1 when no answer was right.
    int averageReactionMs() const;
    const std::vector<AnswerRow>& rows() const { return rows_; }
    RoundResult result(int difficulty) const;

private:
    std::vector<AnswerRow> rows_;
    int correct_ = 0;
    int score_ = 0;
    qint64 reactionSum_ = 0;
};

} // namespace outside
