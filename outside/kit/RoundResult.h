#pragma once

#include "common/RandomInt.h"

#include <QtGlobal>
#include <array>
#include <vector>

namespace outside {

using mm::RandomInt;

// One question of a round as the trainer's answer record keeps it: its two numbers, whether it was
// right, and up to five further numbers (each game says what they hold), 0 for none.
struct AnswerRow {
    int first = 0;
    int second = 0;
    bool correct = false;
    std::array<quint8, 5> further{};
};

// A finished round as the trainer's session record keeps it, with its questions.
struct RoundResult {
    int difficulty = 1; // 1 Easy, 2 Medium, 3 Hard
    int correct = 0;
    int wrong = 0;
    int reactionMs = -1; // the average time to a right answer; -1 when none is measured
    int score = 0;
    std::vector<AnswerRow> answers;
};

} // namespace outside
