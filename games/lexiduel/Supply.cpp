/*
 * Deals both sides' letters for a level. Random words are drawn from the list, their letters are
 * tallied, and the tally is scaled so the most common letter gets the level's size. Both sides get
 * the same counts, and rarer letters are worth more. Scores then sum count times value over the
 * letters still held, so take lowers them.
 */
#include "Supply.h"

#include "games/lexiduel/WordList.h"

#include <algorithm>

namespace lexiduel {
namespace {

constexpr int kDraws = 30001;

// n / d rounded to the nearest integer, halves to the even one (n >= 0, d > 0).
long long roundHalfEven(long long n, long long d) {
    // Example: 5/2 gives q 2 and twice 2, which equals d with q even, so the result is 2; 7/2
    // gives 3, which is odd, so it rounds up to 4.
    const long long q = n / d;
    const long long twice = 2 * (n % d);
    if (twice > d || (twice == d && q % 2 != 0)) return q + 1;
    return q;
}

} // namespace

int Supply::sizeForLevel(int level) {
    switch (level) {
    case 1:
        return 20;
    case 2:
        return 12;
    case 3:
        return 4;
    default:
        return 0;
    }
}

Supply Supply::MakeSupply(const WordList& words, int level, const mm::RandomInt& random) {
    const int size = sizeForLevel(level);
    std::array<long long, kLetterCount + 1> tally{};
    if (words.placeCount() > 0)
        for (int i = 0; i < kDraws; ++i)
            for (const char c : words.place(random(0, words.placeCount() - 1)))
                ++tally[size_t(letterNumber(c))];
    // Index 0 is not a letter (every loop runs 1..kLetterCount), so it is cleared before it can
    // set the maximum.
    tally[0] = 0;
    const long long most = *std::max_element(tally.begin(), tally.end());

    Supply supply;
    if (most == 0) return supply; // a list without letters gives nothing to play with
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        // Example: on level 1 (size 20) with a top tally of 1000, a tally of 260 gives 5.2,
        // rounded to 5, so each side gets 5 of that letter, worth 20 - 5 + 1 = 16.
        long long d = std::clamp(roundHalfEven(tally[size_t(letter)] * size, most), 0LL, (long long)size);
        // A letter seen more than 10 times is never dealt zero.
        if (tally[size_t(letter)] > 10 && d == 0) d = 1;
        supply.set(letter, int(d), int(d), d > 0 ? size - int(d) + 1 : 0);
    }
    return supply;
}

int Supply::count(Side side, int letter) const {
    if (!valid(letter)) return 0;
    const Entry& e = letters_[size_t(letter)];
    return side == Side::Player ? e.player : e.computer;
}

int Supply::value(int letter) const {
    return valid(letter) ? letters_[size_t(letter)].value : 0;
}

bool Supply::take(Side side, int letter) {
    // Returns false and changes nothing for a letter outside the range or one the side no longer
    // holds.
    if (!valid(letter) || countRef(side, letter) <= 0) return false;
    --countRef(side, letter);
    return true;
}

int Supply::score(Side side) const {
    int sum = 0;
    for (int letter = 1; letter <= kLetterCount; ++letter)
        sum += count(side, letter) * value(letter);
    return sum;
}

int Supply::total(Side side) const {
    int sum = 0;
    for (int letter = 1; letter <= kLetterCount; ++letter)
        sum += count(side, letter);
    return sum;
}

std::array<int, kLetterCount + 1> Supply::counts(Side side) const {
    std::array<int, kLetterCount + 1> out{};
    for (int letter = 1; letter <= kLetterCount; ++letter)
        out[size_t(letter)] = count(side, letter);
    return out;
}

std::array<int, kLetterCount + 1> Supply::bothCounts() const {
    std::array<int, kLetterCount + 1> out{};
    for (int letter = 1; letter <= kLetterCount; ++letter)
        out[size_t(letter)] = letters_[size_t(letter)].player + letters_[size_t(letter)].computer;
    return out;
}

void Supply::set(int letter, int player, int computer, int value) {
    if (!valid(letter)) return;
    letters_[size_t(letter)] = {player, computer, value};
}

} // namespace lexiduel
