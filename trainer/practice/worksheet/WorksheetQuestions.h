#pragma once

#include "common/RandomInt.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace worksheet {

// One question of the worksheet.
struct tquestion {
    QString question; // the two factors as shown, joined by " x "
    QString answer;   // what the child typed: digits only, at most 3, no leading zeros
    int table = 0;
    int multiplier = 0;
    int product = 0;
    int left = 0;  // left factor as shown
    int right = 0; // right factor as shown
    bool correct = false;
    qint64 answerTick = 0; // tick count when Enter was pressed on this question
};

constexpr int QuestionCount = 20;
constexpr int TableCount = 12;

using Questions = std::array<tquestion, QuestionCount>;
// selected[t - 1] is true when table t is ticked.
using TableSelection = std::array<bool, TableCount>;

// Item indices of the order drop-down.
enum class Order { InSequence = 0, Random = 1 };

using mm::RandomInt;

// Fills the 20 questions for the ticked tables (at least one) and puts them in the given order.
// The answer ticks are left as they were.
void generateQuestions(Questions& questions, const TableSelection& selected, Order order,
                       const RandomInt& random);

// The "In sequence" order: by table, then multiplier; the question shown as m x t before t x m.
void sortInSequence(Questions& questions);

// The "Random" order: 1000 swaps of the first question with a random one.
void shuffle(Questions& questions, const RandomInt& random);

} // namespace worksheet
