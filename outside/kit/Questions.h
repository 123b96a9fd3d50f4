#pragma once

#include "Level.h"
#include "RoundResult.h"

#include <vector>

namespace outside {

// A times-table pair: the table and its multiplier.
struct Pair {
    int table = 0;
    int multiplier = 0;
    int product() const { return table * multiplier; }
    bool operator==(const Pair&) const = default;
};

// count different pairs of the level (tables fromTable..maxTable, multipliers 1..maxMultiplier) in random
// order.
std::vector<Pair> pickPairs(const Level& level, int count, RandomInt& random, int fromTable = 1);

// The numbers a child mixes up with the product of a pair: the neighbouring multiples of both numbers
// and the product off by one, two or ten.
std::vector<int> nearProducts(const Pair& pair);

// count numbers from 1 to 255 in random order: the answer once, and count - 1 different wrong numbers
// taken at random from near (those outside 1..255 or equal to the answer left out), then the numbers
// just above the answer when near has too few.
std::vector<int> choicesAround(int answer, const std::vector<int>& near, int count, RandomInt& random);

} // namespace outside
