#pragma once

#include <string_view>

namespace targetsum {

// The message of a text that cannot be read.
inline constexpr const char* kExpressionError = "Error in Expression";

struct Evaluation {
    long double value = 0;
    const char* error = nullptr; // kExpressionError when the text cannot be read
    bool ok() const { return error == nullptr; }
};

// Reads a line of the board: decimal integers, each with an optional leading '-', joined by '+', '-',
// '*' and '/'. Spaces are dropped before reading, so "3 4+5" is 34 + 5. '*' and '/' bind more strongly
// than '+' and '-'; equal operators work from left to right. The arithmetic is extended-precision
// floating point and '/' is real division. Anything else, a division by zero and a result beyond the
// floating-point range are errors.
Evaluation evaluate(std::string_view text);

// A line reaches its target when its value has no fractional part and equals the target exactly.
bool reachesTarget(const Evaluation& line, int target);

// A whole number from lo to hi.
bool isWholeIn(const Evaluation& line, int lo, int hi);

} // namespace targetsum
