/*
 * Keeps the state and scoring of one Tangle-Box round: the two boxes dealt at construction, the
 * answer slot each question of the current box is tied to, and the first wrong answer tried for
 * each question. tie and timeOut change that state and hand each finished question to record,
 * which adds it to the round's tally. nextBox then clears the state for the second box. After the
 * second nextBox the round is finished, and box() keeps returning the last box.
 */
#include "TangleRound.h"

#include <algorithm>

namespace tanglebox {

int Box::answerOf(int question) const {
    // Products within a box all differ, so the slot found is unique; a product missing from
    // answers gives kPairsPerBox.
    const int product = questions[size_t(question)].product();
    return int(std::find(answers.begin(), answers.end(), product) - answers.begin());
}

TangleRound::TangleRound(int difficulty, RandomInt random) : level_(outside::level(difficulty)) {
    // Ten different pairs, five to a box, no two in a box with the same product.
    std::vector<outside::Pair> pairs =
        outside::pickPairs(level_, level_.maxTable * level_.maxMultiplier, random);
    // Greedy fill: walk the picked pairs, skip any whose product is already in this box, take the
    // rest until five are in, and erase each pair taken so the second box cannot reuse it.
    for (Box& box : boxes_) {
        int filled = 0;
        for (auto it = pairs.begin(); it != pairs.end() && filled < kPairsPerBox;) {
            const bool clash =
                std::any_of(box.questions.begin(), box.questions.begin() + filled,
                            [&](const outside::Pair& p) { return p.product() == it->product(); });
            if (clash) {
                ++it;
                continue;
            }
            box.questions[size_t(filled)] = *it;
            box.answers[size_t(filled++)] = it->product();
            it = pairs.erase(it);
        }
        // Fisher–Yates shuffle of the answer slots, swapping slot i with the slot chosen by
        // random(0, i).
        for (int i = kPairsPerBox - 1; i > 0; --i)
            std::swap(box.answers[size_t(i)], box.answers[size_t(random(0, i))]);
    }
    tied_.fill(-1);
}

bool TangleRound::boxDone() const {
    return std::all_of(tied_.begin(), tied_.end(), [](int a) { return a >= 0; });
}

TangleRound::Tie TangleRound::tie(int question, int answer, qint64 elapsedMs) {
    if (finished() || question < 0 || question >= kPairsPerBox || answer < 0 || answer >= kPairsPerBox ||
        tied_[size_t(question)] >= 0 || elapsedMs >= boxLimitMs() ||
        std::find(tied_.begin(), tied_.end(), answer) != tied_.end())
        return Tie::Ignored;
    const Box& b = box();
    if (b.answerOf(question) != answer) {
        // Only the product of the first wrong answer is kept; products are at least 1, so 0 means
        // no wrong try yet.
        int& first = firstTry_[size_t(question)];
        if (first == 0) first = b.answers[size_t(answer)];
        return Tie::Wrong;
    }
    tied_[size_t(question)] = answer;
    const int wrong = firstTry_[size_t(question)];
    // Points are given only for a right first try and count down with the time since the box
    // opened.
    const int points = wrong == 0 ? outside::countdownPoints(level_.topPoints, boxLimitMs(), elapsedMs) : 0;
    // reactionMs is the time since the previous right tie in this box; e.g. ties at 1000 and 3000
    // ms give 1000 and 2000.
    record(question, wrong == 0 ? b.answers[size_t(answer)] : wrong, points, elapsedMs - lastTieMs_);
    lastTieMs_ = elapsedMs;
    return Tie::Right;
}

bool TangleRound::timeOut() {
    bool any = false;
    // Each open question is tied to its right slot, so the strings show the answers. It is
    // recorded with its first wrong answer or 0, never its product, so it counts as wrong with no
    // points and no time.
    for (int q = 0; q < kPairsPerBox && !finished(); ++q) {
        if (tied_[size_t(q)] >= 0) continue;
        tied_[size_t(q)] = box().answerOf(q);
        record(q, firstTry_[size_t(q)], 0, 0);
        any = true;
    }
    return any;
}

bool TangleRound::nextBox() {
    if (finished() || !boxDone()) return false;
    // After the second box, box_ equals kBoxes and the round is finished.
    ++box_;
    tied_.fill(-1);
    firstTry_.fill(0);
    lastTieMs_ = 0;
    return true;
}

void TangleRound::record(int question, int chosen, int points, qint64 reactionMs) {
    const outside::Pair& p = box().questions[size_t(question)];
    tally_.add({p.table, p.multiplier, chosen == p.product(), {quint8(chosen)}}, points, reactionMs);
}

} // namespace tanglebox
