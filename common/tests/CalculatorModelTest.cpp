/*
 * Drives CalculatorModel through strings of keys and checks the eight-character display, the state
 * machine and number formatting. type maps each character to a key press, sending digits as their
 * numeric value; after does the same on a fresh calculator and returns what is shown. The cases
 * cover left-to-right chaining, replacing an operator, the result state, percent, the lock after
 * dividing by zero, entry of eight digits and how formatNumber fits a value into eight characters.
 */
#include "common/CalculatorModel.h"

#include <gtest/gtest.h>

using mm::CalculatorModel;

namespace {

// Presses the keys written as "12.5+0.05=", with x for times, / for divide, % and C.
void type(CalculatorModel& calc, const char* keys) {
    for (const char* k = keys; *k; ++k) {
        switch (*k) {
        case 'C':
            calc.press(CalculatorModel::Cancel);
            break;
        case '%':
            calc.press(CalculatorModel::Percent);
            break;
        case '/':
            calc.press(CalculatorModel::Divide);
            break;
        case 'x':
            calc.press(CalculatorModel::Multiply);
            break;
        case '-':
            calc.press(CalculatorModel::Minus);
            break;
        case '+':
            calc.press(CalculatorModel::Plus);
            break;
        case '=':
            calc.press(CalculatorModel::Equals);
            break;
        case '.':
            calc.press(CalculatorModel::Point);
            break;
        default:
            // Any other character is taken as a digit, so '5' - '0' presses key 5; only digits may
            // reach this branch.
            calc.press(*k - '0');
        }
    }
}

// Converts the display to std::string so EXPECT_EQ compares it with string literals.
std::string shown(const CalculatorModel& calc) {
    return calc.display().toStdString();
}

std::string after(const char* keys) {
    CalculatorModel calc;
    type(calc, keys);
    return shown(calc);
}

} // namespace

// The display is right-aligned in eight characters, so 12.55, which has five, is preceded by three
// spaces.
TEST(CalculatorModel, KeySequences) {
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"", "       0"},           {"12.5+0.05=", "   12.55"},   {"9-2-3=", "       4"},
        {"2+3x4=", "      20"},                            // left to right, not by precedence
        {"5+-3=", "       2"},                             // the last operator pressed counts
        {"5+x3=", "      15"},      {"2+3=4", "       4"}, // a digit after "=" starts a new number
        {"2+3=x4=", "      20"},                           // an operator after "=" continues from the result
        {"2+=", "       2"},                               // "=" right after an operator does nothing
        {"2+=3=", "       5"},      {"2+3C4=", "       4"},       {"3-5=", "      -2"},
        {"3-5=%", "   -0.02"},      {"1/3=", "0.333333"},         {"..5.", "     0.5"}, // one point only
        {"123456789", "12345678"}, // a ninth digit is not shown
        {"1234567.89", "1234567."}, {"99999999x99=", "   9.9E9"}, {"12345678x10=", "1.2346E8"},
    };
    // The key string is printed with each failure to show which case it was.
    for (const auto& c : cases)
        EXPECT_EQ(after(c.keys), c.display) << c.keys;
}

// The ignored ninth digit leaves 12345678, so adding 1 gives 12345679.
TEST(CalculatorModel, NinthDigitDoesNotChangeTheValue) {
    CalculatorModel calc;
    type(calc, "123456789+1=");
    EXPECT_EQ(shown(calc), "12345679");
}

// 50% divides by 100 without leaving First; in 8x50% the percent turns the operand into 0.5, and =
// gives 8 x 0.5 = 4.
TEST(CalculatorModel, PercentKeepsTheState) {
    CalculatorModel calc;
    type(calc, "50%");
    EXPECT_EQ(shown(calc), "     0.5");
    EXPECT_EQ(calc.state(), CalculatorModel::State::First);
    type(calc, "+1=");
    EXPECT_EQ(shown(calc), "     1.5");

    type(calc, "C8x50%");
    EXPECT_EQ(calc.state(), CalculatorModel::State::Second);
    EXPECT_DOUBLE_EQ(calc.operand(), 0.5);
    type(calc, "=");
    EXPECT_EQ(shown(calc), "       4");
}

TEST(CalculatorModel, ChainStateAndCancel) {
    CalculatorModel calc;
    type(calc, "7+");
    EXPECT_EQ(calc.state(), CalculatorModel::State::OperatorPressed);
    EXPECT_EQ(calc.operatorText(), "+");
    EXPECT_DOUBLE_EQ(calc.accumulator(), 7);
    type(calc, "3");
    EXPECT_EQ(calc.state(), CalculatorModel::State::Second);
    // A second operator first works out 7 + 3, showing 10, then becomes the pending operator.
    type(calc, "/");
    EXPECT_EQ(shown(calc), "      10");
    EXPECT_EQ(calc.operatorText(), "/");
    type(calc, "4=");
    EXPECT_EQ(shown(calc), "     2.5");
    EXPECT_EQ(calc.state(), CalculatorModel::State::Result);
    // After = no operator is pending, so its text is empty.
    EXPECT_EQ(calc.operatorText(), "");
    type(calc, "C");
    EXPECT_EQ(shown(calc), "       0");
    EXPECT_EQ(calc.state(), CalculatorModel::State::First);
    EXPECT_DOUBLE_EQ(calc.accumulator(), 0);
    EXPECT_EQ(calc.operatorText(), "");
}

TEST(CalculatorModel, DivisionByZeroShowsEAndLocksUntilANewNumber) {
    // Each of these reaches E, through = or through a chained operator, and 0/0 does too.
    for (const char* keys : {"7/0=", "7/0+", "0/0="}) {
        CalculatorModel calc;
        type(calc, keys);
        EXPECT_EQ(shown(calc), "       E") << keys;
        EXPECT_TRUE(calc.error());
        // Operators, percent and equals leave the E in place; only starting a new number, here 3,
        // clears it.
        type(calc, "+%=-");
        EXPECT_EQ(shown(calc), "       E") << keys;
        type(calc, "3+4=");
        EXPECT_EQ(shown(calc), "       7") << keys;
        EXPECT_FALSE(calc.error());
    }
    EXPECT_EQ(after("7/0=.5"), "     0.5"); // the point also starts a new number
    EXPECT_EQ(after("7/0=C"), "       0");
}

TEST(CalculatorModel, DigitAfterAnExponentFormNumberStartsANewNumber) {
    CalculatorModel calc;
    // Each % divides by 100, from 15 to 0.15, 0.0015 and then 0.000015, which is shown in exponent
    // form.
    type(calc, "15%%%");
    EXPECT_EQ(shown(calc), "  1.5E-5");
    EXPECT_DOUBLE_EQ(calc.readDisplay(), 1.5e-5);
    // A digit after an exponent-form number starts a new number instead of appending to 1.5E-5.
    type(calc, "3");
    EXPECT_EQ(shown(calc), "       3");
    EXPECT_EQ(calc.state(), CalculatorModel::State::First);

    // As the second number of a sum.
    EXPECT_EQ(after("2+1%%%5="), "       7");
    // A point after an exponent-form number starts fresh too, giving 0.5.
    EXPECT_EQ(after("1%%%.5"), "     0.5");
}

// formatNumber gives text without padding. -0 becomes 0, and -12345678 would need nine characters,
// so it switches to exponent form and keeps four significant digits.
TEST(CalculatorModel, NumbersAlwaysFitTheDisplay) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {12345678, "12345678"},
        {-1234567, "-1234567"},
        {-12345678, "-1.235E7"},
        {123456780, "1.2346E8"},
        {1234567.8, "1234568"},
        {0.0001234567, "1.235E-4"},
        {0.001, "0.001"},
        {1.0 / 3, "0.333333"},
        {-2.0 / 3, "-0.66667"},
        {1e-10, "1E-10"},
        {-1.5e300, "-1.5E300"},
        {2.5, "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculatorModel::formatNumber(c.value).toStdString(), c.text) << c.value;
}
