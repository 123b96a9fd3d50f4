/*
 * A four-function pocket-calculator state machine: press() dispatches key codes to digit entry,
 * the point, percent, the operators and equals. The fixed-width display text is also the number
 * being entered, read back through readDisplay. State goes from First to OperatorPressed to Second
 * and, after equals, to Result. An operator pressed in Second first computes the pending
 * operation, so chains work left to right. Division by zero or a non-finite result shows E and
 * blocks operators, percent and equals until a digit, the point or Cancel.
 */
#include "CalculatorModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace mm {
namespace {

const QString kCleared = QStringLiteral("       0");

// Trailing zeros of a fraction go, and so does a bare point.
void trimFraction(std::string& s) {
    if (s.find('.') == std::string::npos) return;
    // The point guarantees this loop stops before the string empties: "1.500000" becomes "1.5" and
    // "3.000" becomes "3".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
}

// "1.500000e+08" -> "1.5E8", "2e-05" -> "2E-5"; a text without exponent only loses its trailing zeros.
std::string compact(std::string s) {
    const size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    trimFraction(mantissa);
    if (e == std::string::npos) return mantissa;
    std::string exponent;
    size_t i = e + 1;
    if (s[i] == '-') exponent = "-";
    if (s[i] == '-' || s[i] == '+') ++i;
    // Leading zeros of the exponent go, but its last digit stays, so "1e+00" ends as "1E0".
    while (i + 1 < s.size() && s[i] == '0')
        ++i;
    return mantissa + "E" + exponent + s.substr(i);
}

std::string toChars(double v, std::chars_format format, int precision) {
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision);
    return std::string(buffer, r.ptr);
}

bool isScientific(const std::string& s) {
    return s.find('e') != std::string::npos;
}

// `digits` significant digits in the style printf's %g does not choose for them.
std::string otherStyle(double v, int digits, bool scientificChosen) {
    if (!scientificChosen) return compact(toChars(v, std::chars_format::scientific, digits - 1));
    const std::string sci = toChars(v, std::chars_format::scientific, digits - 1);
    // The scientific exponent decides how many fraction digits fixed form needs for the same
    // significant digits: 1.234e-5 with 4 digits gives precision 4 - 1 + 5 = 8, that is
    // "0.00001234".
    const int exponent = std::stoi(sci.substr(sci.find('e') + 1));
    return compact(toChars(v, std::chars_format::fixed, std::max(0, digits - 1 - exponent)));
}

} // namespace

QString CalculatorModel::fitDisplay(const QString& text) {
    return text.left(kDisplayWidth).rightJustified(kDisplayWidth, QLatin1Char(' '));
}

QString CalculatorModel::formatNumber(double value) {
    if (value == 0) return QStringLiteral("0"); // also -0
    // Whole numbers below 1e8 show all their digits when they fit in the display width.
    if (std::nearbyint(value) == value && std::fabs(value) < 1e8) {
        const QString whole = QString::number(static_cast<long long>(value));
        if (whole.size() <= kDisplayWidth) return whole;
    }
    // Fewer and fewer significant digits are tried, each in the style %g chooses and then in the
    // other, until one fits. The last resort is a single digit with an exponent.
    for (int digits = 7; digits >= 1; --digits) {
        const std::string general = toChars(value, std::chars_format::general, digits);
        const std::string chosen = compact(general);
        if (int(chosen.size()) <= kDisplayWidth) return QString::fromStdString(chosen);
        const std::string other = otherStyle(value, digits, isScientific(general));
        if (int(other.size()) <= kDisplayWidth) return QString::fromStdString(other);
    }
    return QString::fromStdString(compact(toChars(value, std::chars_format::scientific, 0)));
}

void CalculatorModel::reset() {
    display_ = kCleared;
    state_ = State::First;
    error_ = false;
    accumulator_ = 0;
    operand_ = 0;
    op_ = 0;
}

QString CalculatorModel::displayDigits() const {
    QString t = display_;
    t.remove(QLatin1Char(' '));
    return t;
}

double CalculatorModel::readDisplay() const {
    const std::string t = displayDigits().toStdString();
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() ? v : 0;
}

QString CalculatorModel::operatorText() const {
    return op_ ? QString(QLatin1Char(op_)) : QString();
}

void CalculatorModel::press(int code) {
    if (code >= 0 && code <= 9) return digit(code);
    switch (code) {
    case Cancel:
        return reset();
    case Point:
        return point();
    case Percent:
        if (error_) return;
        operand_ = readDisplay() / 100;
        return showNumber(operand_);
    case Divide:
        return operatorKey('/');
    case Multiply:
        return operatorKey('x');
    case Minus:
        return operatorKey('-');
    case Plus:
        return operatorKey('+');
    case Equals:
        return equals();
    default:
        return;
    }
}

// A result on the display, or an operator just pressed, gives way to a new number; so does a number in
// exponent form.
void CalculatorModel::startNumberIfNeeded() {
    if (state_ == State::Result) {
        display_ = kCleared;
        state_ = State::First;
        error_ = false;
    } else if (state_ == State::OperatorPressed) {
        display_ = kCleared;
        state_ = State::Second;
    } else if (display_.contains(QLatin1Char('E'))) {
        display_ = kCleared;
    }
}

void CalculatorModel::digit(int d) {
    startNumberIfNeeded();
    const QString t = displayDigits();
    // After a point, digits are appended as text so that zeros such as "0.50" survive. Without a
    // point, the number is rebuilt by integer arithmetic, which keeps the sign: 12 then 3 gives
    // 123.
    if (t.contains(QLatin1Char('.'))) return show(t + QChar(u'0' + d));
    const long long v = t.toLongLong();
    show(QString::number(v * 10 + (v < 0 ? -d : d)));
}

void CalculatorModel::point() {
    startNumberIfNeeded();
    // The point goes after the display's number reformatted, so the cleared display becomes "0.".
    // A second point is ignored.
    if (!display_.contains(QLatin1Char('.'))) show(formatNumber(readDisplay()) + QLatin1Char('.'));
}

void CalculatorModel::operatorKey(char op) {
    if (error_) return;
    // Another operator pressed right after one replaces it without computing anything.
    if (state_ == State::OperatorPressed && op != op_) op_ = op;
    if (state_ == State::First || state_ == State::Result) {
        accumulator_ = readDisplay();
        op_ = op;
        state_ = State::OperatorPressed;
    } else if (state_ == State::Second) {
        operand_ = readDisplay();
        if (!compute()) return showError();
        op_ = op;
        state_ = State::OperatorPressed;
        showNumber(accumulator_);
    }
}

void CalculatorModel::equals() {
    if (error_ || state_ == State::OperatorPressed || state_ == State::Result) return;
    operand_ = readDisplay();
    // With no pending operation, equals only reformats the entered number: "5." shows 5, and the
    // state stays First.
    if (state_ == State::First) return showNumber(operand_);
    if (!compute()) return showError();
    op_ = 0;
    state_ = State::Result;
    showNumber(accumulator_);
}

bool CalculatorModel::compute() {
    double result = operand_;
    switch (op_) {
    case '+':
        result = accumulator_ + operand_;
        break;
    case '-':
        result = accumulator_ - operand_;
        break;
    case 'x':
        result = accumulator_ * operand_;
        break;
    case '/':
        if (operand_ == 0) return false;
        result = accumulator_ / operand_;
        break;
    }
    // An overflow such as 1e308 x 10 gives infinity and counts as an error, just like division by
    // zero.
    if (!std::isfinite(result)) return false;
    accumulator_ = result;
    return true;
}

void CalculatorModel::showError() {
    show(QStringLiteral("E"));
    error_ = true;
    // In the Result state, the next digit or point clears the display and the error.
    state_ = State::Result;
    accumulator_ = 0;
    operand_ = 0;
    op_ = 0;
}

} // namespace mm
