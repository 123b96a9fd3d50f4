#pragma once

#include "outside/kit/RoundResult.h"

#include <QtGlobal>
#include <array>
#include <vector>

namespace sumfire {

using outside::RandomInt;

// What a difficulty asks: the tables, the multipliers, the time for each question and the points a
// question is worth when answered at once.
struct Level {
    int difficulty; // 1 Easy, 2 Medium, 3 Hard
    std::vector<int> tables;
    int minMultiplier, maxMultiplier;
    int secondsPerQuestion;
    int topPoints;
};
const Level& level(int difficulty);

inline constexpr int kChoices = 4;

// One multiplication with four rockets to choose from, exactly one of them the product.
struct Question {
    int first = 0;
    int second = 0;
    std::array<int, kChoices> choices{};
    int product() const { return first * second; }
    int rightChoice() const;
};

// Three wrong answers close to the product (neighbouring multiples, off by one or two or by ten), all
// different, between 1 and 255, with the product, in random order.
std::array<int, kChoices> makeChoices(int first, int second, RandomInt& random);

// One game of ten timed questions at a difficulty. Each question is worth its level's top points,
// counting down with the time taken to a tenth of that at the time limit; a wrong answer or the time
// running out scores nothing.
class SumfireRound {
public:
    static constexpr int kQuestions = 10;

    struct Answer {
        Question question;
        int chosen = 0; // the number chosen; 0 when the time ran out
        bool correct = false;
        int points = 0;
    };

    SumfireRound(int difficulty, RandomInt random);

    int difficulty() const { return level_.difficulty; }
    const Level& level() const { return level_; }
    bool finished() const { return int(answers_.size()) == kQuestions; }
    // 0..9 while playing.
    int number() const { return int(answers_.size()); }
    const Question& current() const { return questions_[size_t(number())]; }
    const std::vector<Question>& questions() const { return questions_; }
    qint64 limitMs() const { return qint64(level_.secondsPerQuestion) * 1000; }

    // The points the current question is worth after elapsedMs.
    int pointsAt(qint64 elapsedMs) const;
    // The choice 0..3 after elapsedMs; the time running out when elapsedMs reaches the limit first.
    // Once finished, both only return the last answer.
    const Answer& choose(int choice, qint64 elapsedMs);
    const Answer& timeOut();

    const std::vector<Answer>& answers() const { return answers_; }
    int score() const { return score_; }
    int correctCount() const { return correct_; }
    int wrongCount() const { return int(answers_.size()) - correct_; }
    // The round for the trainer's result files: each question's two numbers, whether it was right, and
    // as further numbers the two numbers and the answer chosen (0 when the time ran out); no reaction
    // time.
    outside::RoundResult result() const;

private:
    const Answer& record(int chosen, int points);

    const Level& level_;
    RandomInt random_;
    std::vector<Question> questions_;
    std::vector<Answer> answers_;
    int score_ = 0;
    int correct_ = 0;
};

} // namespace sumfire
