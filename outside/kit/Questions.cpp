/*
 * Builds the multiple-choice material for the times-table games: pickPairs draws distinct table
 * pairs for a round, and nearProducts with choicesAround turn one pair into a shuffled answer set.
 * Wrong numbers come first from the likely mix-ups and then from the numbers just above the
 * answer. Each number is kept within 1..kMaxNumber.
 */
#include "Questions.h"

#include <algorithm>
#include <utility>

namespace outside {

namespace {

constexpr int kMaxNumber = 255; // an answer record holds each number in one byte

} // namespace

std::vector<Pair> pickPairs(const Level& level, int count, RandomInt& random, int fromTable) {
    std::vector<Pair> pairs;
    for (int t = fromTable; t <= level.maxTable; ++t)
        for (int m = 1; m <= level.maxMultiplier; ++m)
            pairs.push_back({t, m});
    // When fromTable is above level.maxTable there are no pairs, so count becomes 0 and the result
    // is empty.
    count = std::min(count, int(pairs.size()));
    // This is a partial Fisher–Yates shuffle: slot i swaps with a random index in [i, size-1], so
    // the first count slots become a random draw without repeats.
    for (int i = 0; i < count; ++i)
        std::swap(pairs[size_t(i)], pairs[size_t(i + random(0, int(pairs.size()) - 1 - i))]);
    pairs.resize(size_t(count));
    return pairs;
}

std::vector<int> nearProducts(const Pair& pair) {
    const int a = pair.table, b = pair.multiplier, p = a * b;
    // For 6 × 7 this gives 36, 48, 35, 49, 41, 43, 40, 44, 32 and 52; duplicates and out-of-range
    // values are left for choicesAround to drop.
    return {a * (b - 1), a * (b + 1), (a - 1) * b, (a + 1) * b, p - 1, p + 1, p - 2, p + 2, p - 10, p + 10};
}

std::vector<int> choicesAround(int answer, const std::vector<int>& near, int count, RandomInt& random) {
    std::vector<int> wrong;
    auto take = [&](int n) {
        if (n >= 1 && n <= kMaxNumber && n != answer &&
            std::find(wrong.begin(), wrong.end(), n) == wrong.end())
            wrong.push_back(n);
    };
    for (int n : near)
        take(n);
    // When answer is 250 and near yields too few, this stops at 255, so fewer than count choices
    // can come back.
    for (int n = answer + 1; int(wrong.size()) < count - 1 && n <= kMaxNumber; ++n)
        take(n);
    std::vector<int> choices{answer};
    // Each pick is erased from wrong, so no wrong number is offered twice.
    for (int i = 1; i < count && !wrong.empty(); ++i) {
        const int pick = random(0, int(wrong.size()) - 1);
        choices.push_back(wrong[size_t(pick)]);
        wrong.erase(wrong.begin() + pick);
    }
    // The answer starts at index 0; this full shuffle moves it to a random place.
    for (int i = int(choices.size()) - 1; i > 0; --i)
        std::swap(choices[size_t(i)], choices[size_t(random(0, i))]);
    return choices;
}

} // namespace outside
