/*
 * Builds the 20 multiplication questions for the ticked tables and puts them in order.
 * generateQuestions first clears every slot but keeps its answer tick. It then draws m x t
 * questions round-robin over the ticked tables, never repeating a shown text. When only one table
 * is ticked, it adds eight more questions shown as t x m. Finally it passes the array to
 * sortInSequence or shuffle, and shuffle uses the same random source as the drawing.
 */
#include "WorksheetQuestions.h"

#include <algorithm>
#include <utility>

namespace worksheet {

namespace {

QString joined(int left, int right) {
    return QString::number(left) + " x " + QString::number(right);
}

tquestion makeQuestion(int table, int multiplier, int left, int right) {
    tquestion q;
    q.question = joined(left, right);
    q.table = table;
    q.multiplier = multiplier;
    q.product = table * multiplier;
    q.left = left;
    q.right = right;
    return q;
}

// Keeps the answer tick of the slot it replaces.
void place(tquestion& slot, tquestion q) {
    q.answerTick = slot.answerTick;
    slot = std::move(q);
}

bool sortsBefore(const tquestion& a, const tquestion& b) {
    if (a.table != b.table) return a.table < b.table;
    if (a.multiplier != b.multiplier) return a.multiplier < b.multiplier;
    // "Reversed" means shown as t x m. A question shown as m x t sorts before its reversed form
    // with the same table and multiplier.
    const bool aReversed = a.left == a.table && a.right == a.multiplier;
    const bool bReversed = b.left == b.table && b.right == b.multiplier;
    return !aReversed && bReversed;
}

} // namespace

void generateQuestions(Questions& questions, const TableSelection& selected, Order order,
                       const RandomInt& random) {
    // Resetting through place clears the text, answer and correct flag but leaves each slot's
    // answerTick as it was.
    for (tquestion& q : questions)
        place(q, tquestion{});
    const int tickedCount = int(std::count(selected.begin(), selected.end(), true));
    if (tickedCount == 0) return;
    const bool single = tickedCount == 1;
    // One ticked table first draws 12 distinct m x t questions, which leaves eight slots for the
    // reversed pass. Several tables fill all 20 slots in this loop.
    const int wanted = single ? TableCount : QuestionCount;

    int count = 0;
    auto exists = [&](const QString& text, int upTo) {
        return std::any_of(questions.begin(), questions.begin() + upTo,
                           [&](const tquestion& q) { return q.question == text; });
    };
    // A duplicate draw leaves count unchanged, so that table gets another try in the next round.
    // The outer loop repeats rounds until wanted distinct texts exist.
    while (count < wanted) {
        for (int t = 1; t <= TableCount && count < wanted; ++t) {
            if (!selected[t - 1]) continue;
            const int m = random(1, 12);
            // Only the first count slots are searched, because the slots after them were just
            // cleared.
            if (!exists(joined(m, t), count)) place(questions[count++], makeQuestion(t, m, m, t));
        }
    }

    // count equals 12 here only in the single-table case, since several tables stop at 20.
    if (count == TableCount) {
        // One table: eight more, shown the other way round, none of them t x t.
        const int t = questions[0].table;
        std::array<bool, 13> drawn{};
        while (count < QuestionCount) {
            int m;
            do {
                m = random(1, 12);
            } while (drawn[m] || exists(joined(t, m), TableCount));
            drawn[m] = true;
            place(questions[count++], makeQuestion(t, m, t, m));
        }
    }

    if (order == Order::InSequence)
        sortInSequence(questions);
    else
        shuffle(questions, random);
}

void sortInSequence(Questions& questions) {
    // In each pass, slot s takes any later question that sorts before it, so slot s ends with the
    // smallest of the rest.
    for (int pass = 0; pass < 3; ++pass)
        for (int s = 0; s < QuestionCount; ++s)
            for (int j = QuestionCount - 1; j > s; --j)
                if (sortsBefore(questions[j], questions[s])) std::swap(questions[j], questions[s]);
}

void shuffle(Questions& questions, const RandomInt& random) {
    // Each swap exchanges slot 0 with a randomly drawn slot, which may be slot 0 itself.
    for (int i = 0; i < 1000; ++i)
        std::swap(questions[0], questions[random(1, QuestionCount) - 1]);
}

} // namespace worksheet
