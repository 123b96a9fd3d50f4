#pragma once

#include "WorksheetQuestions.h"

#include <QString>
#include <array>

namespace worksheet {

// The marks of a finished run.
struct Marks {
    int correct = 0;
    int wrong = 0;
    int percentage = 0;                             // 5 per correct answer
    qint64 totalMs = 0;                             // end tick - start tick
    double averageMs = 0;                           // total / correct, 0 when none is correct
    std::array<qint64, QuestionCount> reactionMs{}; // per question; 0 when wrong

    QString totalSecondsText() const; // "12.35"
    QString averageText() const;      // the average rounded to whole milliseconds
};

// One worksheet run: the questions, the answers typed so far, the stopwatch and the marking.
// Ticks are millisecond counts from the caller's clock.
class WorksheetRun {
public:
    enum class KeyResult { Ignored, Edited, Advanced, Finished };

    // Generates the questions and starts the stopwatch; current question becomes 1.
    void start(const TableSelection& selected, Order order, int timeLimitItem, qint64 now,
               const RandomInt& random);
    // The key that groups the run's records, drawn at every start.
    void setSessionKey(qint64 key) { sessionKey_ = key; }

    // Keys while answering (current question 1..20); anything else is ignored.
    KeyResult typeDigit(int digit);
    KeyResult backspace();
    // Enter on a non-empty answer stores its tick and moves on; after question 20 the run is finished.
    KeyResult enter(qint64 now);

    // The stopwatch at tick now. With a time limit that has run out the run ends as timed out
    // (current question 21; an answer being typed takes now as its tick) and expired is set.
    struct Tick {
        QString text;
        bool expired = false;
    };
    Tick tick(qint64 now);

    // Ends a run without marking it (the window is left during a run).
    void abandon();

    // Marks every answer and returns the totals; call once the run is finished. An answer still being
    // typed when the time ran out counts as it stands, its reaction time ending at the time-out.
    Marks mark();

    // Question n (1..20) as its line shows it while answering: the question followed by " = "; in random
    // order a question still to come shows "?" for every character but "x", "=" and spaces.
    QString shownQuestion(int n) const;

    // The stopwatch text at the start: "000.0", or the limit ("300.0").
    QString startText() const;

    bool answering() const { return current_ >= 1 && current_ <= QuestionCount && !finished_; }
    bool finished() const { return finished_; }
    int current() const { return current_; } // 0 before the first start, 21 after a time-out
    bool timeLimited() const { return limitSeconds_ > 0; }
    Order order() const { return order_; }
    qint64 endTick() const { return endTick_; }
    qint64 sessionKey() const { return sessionKey_; }
    const Questions& questions() const { return questions_; }

private:
    void finish(qint64 now);

    Questions questions_;
    Order order_ = Order::InSequence;
    int current_ = 0;
    bool finished_ = false;
    int limitSeconds_ = 0;
    qint64 startTick_ = 0;
    qint64 endTick_ = 0;
    qint64 sessionKey_ = 0;
};

// The answer as the child edits it: digits appended up to three, read back as a number so that
// leading zeros go ("0" then "5" gives "5"); an empty answer stays empty.
QString normalisedAnswer(const QString& digits);

} // namespace worksheet
