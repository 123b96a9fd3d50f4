#include "SumfireRound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sumfire {

namespace {

const std::array<Level, 3> kLevels{{
    {1, {2, 3, 4, 5, 10}, 1, 10, 20, 100},
    {2, {2, 3, 4, 5, 6, 7, 8, 9}, 2, 10, 15, 200},
    {3, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3, 12, 10, 300},
}};

constexpr int kMaxChoice = 255; // an answer record holds each number in one byte

} // namespace

const Level& level(int difficulty) {
    return kLevels[size_t(std::clamp(difficulty, 1, 3) - 1)];
}

int Question::rightChoice() const {
    for (int i = 0; i < kChoices; ++i)
        if (choices[size_t(i)] == product()) return i;
    return -1;
}

std::array<int, kChoices> makeChoices(int first, int second, Random& random) {
    const int p = first * second;
    const int near[] = {first * (second - 1),
                        first * (second + 1),
                        (first - 1) * second,
                        (first + 1) * second,
                        p - 1,
                        p + 1,
                        p - 2,
                        p + 2,
                        p - 10,
                        p + 10};
    std::vector<int> wrong;
    for (int n : near)
        if (n >= 1 && n <= kMaxChoice && n != p && std::find(wrong.begin(), wrong.end(), n) == wrong.end())
            wrong.push_back(n);
    std::array<int, kChoices> choices{};
    choices[0] = p;
    for (int i = 1; i < kChoices; ++i) {
        const int pick = random(int(wrong.size()) - 1);
        choices[size_t(i)] = wrong[size_t(pick)];
        wrong.erase(wrong.begin() + pick);
    }
    for (int i = kChoices - 1; i > 0; --i)
        std::swap(choices[size_t(i)], choices[size_t(random(i))]);
    return choices;
}

SumfireRound::SumfireRound(int difficulty, Random random)
    : level_(sumfire::level(difficulty)), random_(std::move(random)) {
    // Ten different pairs: the first ten of the level's pairs shuffled.
    std::vector<std::pair<int, int>> pairs;
    for (int table : level_.tables)
        for (int m = level_.minMultiplier; m <= level_.maxMultiplier; ++m)
            pairs.emplace_back(table, m);
    for (int i = 0; i < kQuestions; ++i) {
        std::swap(pairs[size_t(i)], pairs[size_t(i + random_(int(pairs.size()) - 1 - i))]);
        Question q;
        q.first = pairs[size_t(i)].first;
        q.second = pairs[size_t(i)].second;
        q.choices = makeChoices(q.first, q.second, random_);
        questions_.push_back(q);
    }
}

int SumfireRound::pointsAt(qint64 elapsedMs) const {
    const qint64 limit = limitMs();
    const qint64 left = std::clamp(limit - elapsedMs, qint64(0), limit);
    const int floor = level_.topPoints / 10;
    return floor + int(std::lround(double(level_.topPoints - floor) * double(left) / double(limit)));
}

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
    a.correct = chosen != 0 && chosen == a.question.product();
    a.points = points;
    score_ += points;
    correct_ += a.correct ? 1 : 0;
    answers_.push_back(a);
    return answers_.back();
}

outside::RoundResult SumfireRound::result() const {
    outside::RoundResult r{difficulty(), correctCount(), wrongCount(), -1, score(), {}};
    for (const Answer& a : answers_) {
        const Question& q = a.question;
        r.answers.push_back(
            {q.first, q.second, a.correct, {quint8(q.first), quint8(q.second), quint8(a.chosen), 0, 0}});
    }
    return r;
}

} // namespace sumfire
