#pragma once

#include "outside/kit/Level.h"
#include "outside/kit/Questions.h"
#include "outside/kit/RoundTally.h"

#include <vector>

namespace skyfloat {

using outside::RandomInt;

// A balloon of a question: the number it carries, when it leaves the meadow and how long it takes to
// rise to the top of the sky, and how far the wind sways it (pixels either way).
struct Balloon {
    int number = 0;
    qint64 startMs = 0;
    qint64 riseMs = 1;
    int sway = 0;
};

// One multiplication and its balloons, one of them carrying the product. The right balloon leaves the
// top exactly at the level's time limit; the others rise a little faster or slower.
struct Question {
    outside::Pair pair;
    std::vector<Balloon> balloons;
    int rightBalloon() const;
};

// The number of balloons of a level: 4, 5 or 6.
int balloonCount(int difficulty);

// One round of Sky Float: ten multiplications at a difficulty, each answered by popping a balloon
// before the right one drifts off the top. A right pop scores the level's countdown points.
class SkyfloatRound {
public:
    struct Answer {
        outside::Pair pair;
        int chosen = 0; // the number popped, 0 when the right balloon drifted off
        bool correct = false;
        int points = 0;
    };

    SkyfloatRound(int difficulty, RandomInt random);

    const outside::Level& level() const { return level_; }
    bool finished() const { return tally_.count() == outside::kRoundQuestions; }
    int number() const { return tally_.count(); } // 0..9 while playing
    const Question& current() const { return questions_[size_t(number())]; }
    const std::vector<Question>& questions() const { return questions_; }

    // How high balloon i of the current question is after elapsedMs: below 0 still on the meadow,
    // 1 or more gone off the top.
    double heightAt(int balloon, qint64 elapsedMs) const;
    // Whether balloon i can be popped after elapsedMs: it has not gone off the top.
    bool inSky(int balloon, qint64 elapsedMs) const;

    // Pops balloon i; nullptr (and nothing recorded) when the round is over or the balloon has gone.
    // Once the right balloon has gone off the top, the question is recorded as not answered.
    const Answer* pop(int balloon, qint64 elapsedMs);
    const Answer* timeOut();

    int score() const { return tally_.score(); }
    const outside::RoundTally& tally() const { return tally_; }
    // Further numbers of a question's record: the number popped (0 for none).
    outside::RoundResult result() const { return tally_.result(level_.difficulty); }

private:
    const Answer* record(int chosen, int points, qint64 elapsedMs);

    const outside::Level& level_;
    std::vector<Question> questions_;
    outside::RoundTally tally_;
    Answer last_;
};

} // namespace skyfloat
