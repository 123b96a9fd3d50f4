/*
 * Runs the chart drill without any screen. start builds the question lists. nextQuestion moves to
 * the next cell and, in a Multiples row, hides the cells still to be asked. typeDigit, backspace
 * and enter edit the typed answer until check judges it right or wrong. The screen then calls
 * showProduct or clearText for what the box shows and, once readOutDue holds, beginReadOut. The
 * counts, the shown grid and the position (question index, or entry and step) live in the object
 * and are reset only by start.
 */
#include "ChartDrill.h"

namespace chart {

namespace {
// Decimal digits of a value: 144 gives 3. An answer is judged once it has this many digits.
int digitCount(int value) {
    return int(QString::number(value).size());
}
} // namespace

ChartDrill::ChartDrill(QChar language) : language_(language) {
    showAllCells();
}

void ChartDrill::showAllCells() {
    for (auto& row : shown_)
        row.fill(true);
}

StartRefusal ChartDrill::start(const TableSelection& selected, Kind kind, const RandomInt& random) {
    // A refusal returns before any member changes, so an earlier drill stays as it was.
    const StartRefusal refusal = checkStart(selected, kind);
    if (refusal != StartRefusal::None) return refusal;
    kind_ = kind;
    questions_ = buildQuestionList(selected, random);
    multiples_ =
        kind == Kind::Multiples ? buildMultiplesList(selected, random) : std::vector<MultiplesEntry>{};
    correct_ = wrong_ = 0;
    showAllCells();
    // The positions start one before the first question, so the first nextQuestion lands on
    // question 1, or on step 1 of entry 1.
    questionIndex_ = 0;
    entry_ = 1;
    step_ = 0;
    started_ = true;
    return StartRefusal::None;
}

QString ChartDrill::nextQuestion() {
    if (!started_) return {};
    QString clip;
    if (kind_ == Kind::Multiplication) {
        ++questionIndex_;
        // Past 1000, or when not yet positive, the index goes back to 1.
        if (questionIndex_ > QuestionCount || questionIndex_ <= 0) questionIndex_ = 1;
        current_ = questions_[size_t(questionIndex_ - 1)];
        clip = questionClip(current_);
    } else {
        ++step_;
        // After step 8 the next entry begins at step 1, and entry 125 wraps to entry 1.
        if (step_ > StepsPerEntry) {
            ++entry_;
            if (entry_ > MultiplesCount) entry_ = 1;
            step_ = 1;
        }
        const MultiplesEntry& e = multiples_[size_t(entry_ - 1)];
        current_ = {e.table, e.multipliers[size_t(step_ - 1)]};
        showAllCells();
        // Hides the current cell and the cells of later steps in the row, so earlier steps stay
        // shown. At step 3, the cells of multipliers[2] to [7] are hidden.
        for (int s = step_; s <= StepsPerEntry; ++s)
            shown_[size_t(e.table - 1)][size_t(e.multipliers[size_t(s - 1)] - 1)] = false;
        // Steps 2 to 8 return no clip.
        if (step_ == 1) clip = promptClip(language_, e.table);
    }
    text_.clear();
    waiting_ = true;
    return clip;
}

ChartDrill::KeyResult ChartDrill::typeDigit(int digit) {
    if (!waiting_ || digit < 0 || digit > 9) return KeyResult::Ignored;
    if (text_.size() >= digitCount(current_.product())) return KeyResult::Ignored;
    // Going through toInt drops a leading zero: "0" then 5 gives "5", not "05", so a zero does not
    // use up a digit of the answer.
    text_ = QString::number((text_ + QChar(u'0' + digit)).toInt());
    return check();
}

ChartDrill::KeyResult ChartDrill::backspace() {
    if (!waiting_ || text_.isEmpty()) return KeyResult::Ignored;
    text_.chop(1);
    return KeyResult::Edited;
}

ChartDrill::KeyResult ChartDrill::enter() {
    if (!waiting_ || text_.isEmpty()) return KeyResult::Ignored;
    const KeyResult result = check();
    // Enter cannot submit a partial answer, because a still-Edited result is reported as Ignored.
    return result == KeyResult::Edited ? KeyResult::Ignored : result;
}

ChartDrill::KeyResult ChartDrill::check() {
    // Judged as soon as the value matches: for 24, typing 2 stays Edited and 4 then gives Right. A
    // wrong value counts as wrong only once it reaches the product's digit count.
    if (text_.toInt() == current_.product()) {
        waiting_ = false;
        ++correct_;
        return KeyResult::Right;
    }
    if (text_.size() >= digitCount(current_.product())) {
        waiting_ = false;
        ++wrong_;
        return KeyResult::Wrong;
    }
    return KeyResult::Edited;
}

void ChartDrill::showProduct() {
    text_ = QString::number(current_.product());
}

void ChartDrill::clearText() {
    text_ = QStringLiteral(" ");
}

bool ChartDrill::readOutDue() const {
    // True from the asking of step 8 until the next nextQuestion moves the step on.
    return started_ && kind_ == Kind::Multiples && step_ == StepsPerEntry;
}

QString ChartDrill::beginReadOut() {
    waiting_ = false;
    showAllCells();
    return readOutClip(language_, current_.table);
}

QString ChartDrill::questionClip(const Cell& cell) {
    // The multiplier comes first: table 8, multiplier 3 gives "3x8.wav".
    return QStringLiteral("%1x%2.wav").arg(cell.multiplier).arg(cell.table);
}

QString ChartDrill::promptClip(QChar language, int table) {
    // Language 'A' picks its own name, and any other letter picks the default.
    return (language == u'A' ? QStringLiteral("Gee veelv_%1.wav") : QStringLiteral("Mult_%1.wav")).arg(table);
}

QString ChartDrill::readOutClip(QChar language, int table) {
    return (language == u'A' ? QStringLiteral("V_%1.wav") : QStringLiteral("M_%1.wav")).arg(table);
}

} // namespace chart
