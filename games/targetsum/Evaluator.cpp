/*
 * A recursive-descent reader: sum reads terms joined by '+' and '-', term reads numbers joined by
 * '*' and '/', and number reads digits after an optional '-'. All three share one position, and
 * peek skips spaces before every look. evaluate keeps a result only when the whole text was read
 * and the value is finite.
 */
#include "Evaluator.h"

#include <cmath>

namespace targetsum {
namespace {

// A reader over the text that never sees its spaces.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    char peek() {
        // peek moves the position past spaces, so next, which steps a single character, relies on
        // peek having been called just before.
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void next() { ++pos_; }
    bool atEnd() { return peek() == '\0'; }

    // A decimal integer with an optional leading '-'.
    bool number(long double& value) {
        bool negative = false;
        // A '-' right after an operator is read as a sign: "5--3" is 5 - (-3) = 8.
        if (peek() == '-') {
            negative = true;
            next();
        }
        if (!isDigit(peek())) return false;
        value = 0;
        while (isDigit(peek())) {
            // Spaces are skipped inside a number too, so "3 4" reads as 34.
            value = value * 10 + (peek() - '0');
            next();
        }
        if (negative) value = -value;
        return true;
    }

    // Numbers joined by '*' and '/'.
    bool term(long double& value) {
        if (!number(value)) return false;
        for (char op = peek(); op == '*' || op == '/'; op = peek()) {
            next();
            long double right = 0;
            if (!number(right)) return false;
            if (op == '*') {
                value *= right;
            } else {
                // A zero divisor fails the whole evaluation, not just this term.
                if (right == 0) return false;
                value /= right;
            }
        }
        return true;
    }

    // Terms joined by '+' and '-'.
    bool sum(long double& value) {
        if (!term(value)) return false;
        for (char op = peek(); op == '+' || op == '-'; op = peek()) {
            next();
            long double right = 0;
            if (!term(right)) return false;
            // Operators work left to right: "8-3-2" is (8 - 3) - 2 = 3.
            value = op == '+' ? value + right : value - right;
        }
        return true;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace

Evaluation evaluate(std::string_view text) {
    Reader reader(text);
    Evaluation result;
    // Leftover text, such as a letter after a valid sum, makes atEnd false. Any failure leaves the
    // value at 0.
    if (!reader.sum(result.value) || !reader.atEnd() || !std::isfinite(result.value)) {
        result.value = 0;
        result.error = kExpressionError;
    }
    return result;
}

bool reachesTarget(const Evaluation& line, int target) {
    // The comparison is exact, so 7/2 = 3.5 matches neither 3 nor 4.
    return line.ok() && line.value == static_cast<long double>(target);
}

bool isWholeIn(const Evaluation& line, int lo, int hi) {
    return line.ok() && line.value == std::floor(line.value) && line.value >= lo && line.value <= hi;
}

} // namespace targetsum
