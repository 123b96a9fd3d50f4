/*
 * Builds a sumfire round. It picks ten distinct pairs from the level's tables and multipliers,
 * gives each four choices, then records one answer per question through choose or timeOut. All
 * scoring runs through record, which adds to the score and the count of right answers.
 */
#include "SumfireRound.h"

#include "outside/kit/Questions.h"

#include <algorithm>
#include <utility>

namespace sumfire {

namespace {

// Per level: difficulty, tables, lowest and highest multiplier, seconds per question, top points.
// That gives 50 pairs at Easy (5 tables by 1..10), 72 at Medium and 100 at Hard.
const std::array<Level, 3> kLevels{{
    {1, {2, 3, 4, 5, 10}, 1, 10, 20, 100},
    {2, {2, 3, 4, 5, 6, 7, 8, 9}, 2, 10, 15, 200},
    {3, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3, 12, 10, 300},
}};

} // namespace

const Level& level(int difficulty) {
    // Out-of-range difficulties fall back to the nearest level, so 0 plays Easy and 7 plays Hard.
    return kLevels[size_t(std::clamp(difficulty, 1, 3) - 1)];
}

int Question::rightChoice() const {
    for (int i = 0; i < kChoices; ++i)
        if (choices[size_t(i)] == product()) return i;
    // Returns -1 when no choice equals the product.
    return -1;
}

std::array<int, kChoices> makeChoices(int first, int second, RandomInt& random) {
    const std::vector<int> choices =
        outside::choicesAround(first * second, outside::nearProducts({first, second}), kChoices, random);
    // Value-initialised, so any slot that choicesAround does not fill stays 0.
    std::array<int, kChoices> out{};
    std::copy(choices.begin(), choices.end(), out.begin());
    return out;
}

SumfireRound::SumfireRound(int difficulty, RandomInt random)
    : level_(sumfire::level(difficulty)), random_(std::move(random)) {
    // Ten different pairs: the first ten of the level's pairs shuffled.
    std::vector<std::pair<int, int>> pairs;
    for (int table : level_.tables)
        for (int m = level_.minMultiplier; m <= level_.maxMultiplier; ++m)
            pairs.emplace_back(table, m);
    for (int i = 0; i < kQuestions; ++i) {
        // Partial Fisher–Yates shuffle. Slot i swaps with a random slot from i to the end, so the
        // first ten slots are ten different pairs.
        std::swap(pairs[size_t(i)], pairs[size_t(i + random_(0, int(pairs.size()) - 1 - i))]);
        Question q;
        q.first = pairs[size_t(i)].first;
        q.second = pairs[size_t(i)].second;
        q.choices = makeChoices(q.first, q.second, random_);
        questions_.push_back(q);
    }
}

int SumfireRound::pointsAt(qint64 elapsedMs) const {
    return outside::countdownPoints(level_.topPoints, limitMs(), elapsedMs);
}

// The checks run in this order: finished first, then the time limit. An answer at or past the
// limit records a time-out whatever rocket was picked. A choice outside 0..3 is clamped, so 7
// picks rocket 3.
const SumfireRound::Answer& SumfireRound::choose(int choice, qint64 elapsedMs) {
    if (finished()) return answers_.back();
    if (elapsedMs >= limitMs()) return timeOut();
    const Question& q = current();
    const int chosen = q.choices[size_t(std::clamp(choice, 0, kChoices - 1))];
    return record(chosen, chosen == q.product() ? pointsAt(elapsedMs) : 0);
}

const SumfireRound::Answer& SumfireRound::timeOut() {
    if (finished()) return answers_.back();
    return record(0, 0);
}

const SumfireRound::Answer& SumfireRound::record(int chosen, int points) {
    Answer a;
    a.question = current();
    a.chosen = chosen;
    // A chosen value of 0 marks a time-out and is never right.
    a.correct = chosen != 0 && chosen == a.question.product();
    a.points = points;
    score_ += points;
    correct_ += a.correct ? 1 : 0;
    answers_.push_back(a);
    return answers_.back();
}

outside::RoundResult SumfireRound::result() const {
    // Reaction time is -1 because this game does not measure one.
    outside::RoundResult r{difficulty(), correctCount(), wrongCount(), -1, score(), {}};
    for (const Answer& a : answers_) {
        const Question& q = a.question;
        r.answers.push_back(
            {q.first, q.second, a.correct, {quint8(q.first), quint8(q.second), quint8(a.chosen), 0, 0}});
    }
    return r;
}

} // namespace sumfire
