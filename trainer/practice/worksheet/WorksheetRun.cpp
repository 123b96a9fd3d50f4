/*
 * Keeps the state of one run: the questions, the current question number, the limit, and the start
 * and end ticks. start fills the questions and sets current to 1. typeDigit, backspace and enter
 * edit and advance only while answering. Enter on question 20, or a tick past the limit, calls
 * finish. After that, mark scores the answers and takes each reaction time from consecutive answer
 * ticks.
 */
#include "WorksheetRun.h"

#include "Stopwatch.h"

#include <cmath>

namespace worksheet {

QString Marks::totalSecondsText() const {
    return QString::number(double(totalMs) / 1000.0, 'f', 2);
}

QString Marks::averageText() const {
    return QString::number(std::llround(averageMs));
}

QString normalisedAnswer(const QString& digits) {
    if (digits.isEmpty()) return digits;
    return QString::number(digits.toInt());
}

void WorksheetRun::start(const TableSelection& selected, Order order, int timeLimitItem, qint64 now,
                         const RandomInt& random) {
    order_ = order;
    generateQuestions(questions_, selected, order, random);
    limitSeconds_ = timeLimitSeconds(timeLimitItem);
    startTick_ = now;
    endTick_ = now;
    finished_ = false;
    current_ = 1;
}

QString WorksheetRun::startText() const {
    return stopwatchText(qint64(limitSeconds_) * 1000, timeLimited());
}

QString WorksheetRun::shownQuestion(int n) const {
    QString shown = questions_[n - 1].question + " = ";
    // Masking applies only in random order and only to questions after the current one.
    if (order_ == Order::Random && n > current_)
        for (QChar& c : shown)
            if (c != 'x' && c != '=' && c != ' ') c = '?';
    return shown;
}

WorksheetRun::KeyResult WorksheetRun::typeDigit(int digit) {
    if (!answering() || digit < 0 || digit > 9) return KeyResult::Ignored;
    QString& answer = questions_[current_ - 1].answer;
    if (answer.size() >= 3) return KeyResult::Ignored;
    // Appending and then normalising drops leading zeros: "0" followed by 7 gives "7".
    answer = normalisedAnswer(answer + QChar('0' + digit));
    return KeyResult::Edited;
}

WorksheetRun::KeyResult WorksheetRun::backspace() {
    if (!answering()) return KeyResult::Ignored;
    QString& answer = questions_[current_ - 1].answer;
    if (answer.isEmpty()) return KeyResult::Ignored;
    // Normalising after the chop turns "10" into "1"; chopping "5" leaves an empty answer.
    answer = normalisedAnswer(answer.chopped(1));
    return KeyResult::Edited;
}

WorksheetRun::KeyResult WorksheetRun::enter(qint64 now) {
    if (!answering()) return KeyResult::Ignored;
    tquestion& q = questions_[current_ - 1];
    // Enter on an empty answer is ignored, so every answered question has a tick.
    if (q.answer.isEmpty()) return KeyResult::Ignored;
    q.answerTick = now;
    ++current_;
    if (current_ > QuestionCount) {
        finish(now);
        return KeyResult::Finished;
    }
    return KeyResult::Advanced;
}

WorksheetRun::Tick WorksheetRun::tick(qint64 now) {
    const qint64 elapsed = now - startTick_;
    if (!timeLimited()) return {stopwatchText(elapsed, false), false};
    const qint64 remaining = qint64(limitSeconds_) * 1000 - elapsed;
    // remaining below 1 covers both the exact limit and any overshoot. finished_ makes the
    // time-out happen once, and later ticks only report that the time expired.
    if (remaining < 1) {
        if (!finished_) {
            // An answer still being typed counts as it stands, timed up to now.
            if (answering() && !questions_[current_ - 1].answer.isEmpty())
                questions_[current_ - 1].answerTick = now;
            // Setting current to 21 makes answering() false, so no further keys are taken.
            current_ = QuestionCount + 1;
            finish(now);
        }
        return {stopwatchText(0, true), true};
    }
    return {stopwatchText(remaining, true), false};
}

void WorksheetRun::abandon() {
    // Setting current to 0 stops key handling and timer ticks for a run left midway.
    if (answering()) current_ = 0;
}

void WorksheetRun::finish(qint64 now) {
    finished_ = true;
    endTick_ = now;
}

Marks WorksheetRun::mark() {
    Marks marks;
    qint64 previousTick = startTick_;
    for (int i = 0; i < QuestionCount; ++i) {
        tquestion& q = questions_[i];
        // An empty answer is scored as -100, so it cannot equal the product.
        const int given = q.answer.isEmpty() ? -100 : q.answer.toInt();
        q.correct = given == q.product;
        if (q.correct) {
            // A reaction time is the gap since the previous question's tick, or since the start
            // for question 1. previousTick moves on after a wrong answer too, so the next correct
            // answer counts only its own time.
            marks.reactionMs[i] = q.answerTick - previousTick;
            ++marks.correct;
        }
        previousTick = q.answerTick;
    }
    marks.wrong = QuestionCount - marks.correct;
    // Integer division: 13 correct gives 65.
    marks.percentage = marks.correct * 100 / QuestionCount;
    marks.totalMs = endTick_ - startTick_;
    // Total time, including the time spent on wrong answers, is divided by the correct count:
    // 20000 ms with 10 correct gives 2000.
    marks.averageMs = marks.correct > 0 ? double(marks.totalMs) / marks.correct : 0.0;
    return marks;
}

} // namespace worksheet
