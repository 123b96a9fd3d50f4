#pragma once

#include <QString>

namespace mm {

// The four-function pocket calculator of the number games, worked by its keys. Chains are worked
// strictly from left to right (2 + 3 x 4 = gives 20). The display holds exactly eight characters,
// right-aligned; numbers are shown in general format with up to seven significant digits, using fewer
// digits and a compact exponent ("1.2346E8", "1.5E-7") when the number does not fit otherwise.
//
// A division by zero, or a result too large for a double, shows "E" and locks the calculator: C clears
// it, a digit or the point starts a new number as after "=", and the other keys do nothing. A digit or
// the point typed while the display shows a number in exponent form also starts a new number, because
// the typed digit cannot be added to such a number in a way the display could show.
class CalculatorModel {
public:
    // Key codes: the digits 0..9 are their own codes.
    enum Key : int {
        Cancel = 10,
        Percent = 11,
        Divide = 12,
        Multiply = 13,
        Minus = 14,
        Plus = 15,
        Equals = 16,
        Point = 17,
    };
    enum class State {
        First = 0,           // entering the first number
        OperatorPressed = 1, // an operator was just pressed
        Second = 2,          // entering the second number
        Result = 3,          // a result of "=" is shown
    };
    static constexpr int kDisplayWidth = 8;

    CalculatorModel() { reset(); }

    // The cleared calculator: display "       0", first number, no operator.
    void reset();
    // Processes one key; an unknown code does nothing.
    void press(int code);

    const QString& display() const { return display_; }
    // The number the display shows, read with '.' as the decimal point whatever the locale; 0 for the
    // error display.
    double readDisplay() const;

    State state() const { return state_; }
    bool error() const { return error_; }
    double accumulator() const { return accumulator_; }
    double operand() const { return operand_; }
    // "+", "-", "x", "/" or empty.
    QString operatorText() const;

    // A text as the display shows it: its first eight characters, padded with spaces on the left.
    static QString fitDisplay(const QString& text);
    // A number in the display's format, never longer than eight characters.
    static QString formatNumber(double value);

private:
    void digit(int d);
    void point();
    void startNumberIfNeeded();
    void operatorKey(char op);
    void equals();
    // accumulator := accumulator (operator) operand; false on a division by zero or an overflow.
    bool compute();
    void showError();
    void show(const QString& text) { display_ = fitDisplay(text); }
    void showNumber(double value) { show(formatNumber(value)); }
    QString displayDigits() const; // the display without its spaces

    QString display_;
    State state_ = State::First;
    bool error_ = false;
    double accumulator_ = 0;
    double operand_ = 0;
    char op_ = 0; // 0 when none
};

} // namespace mm
