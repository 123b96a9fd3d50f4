/*
 * Tests the worksheet run and its stopwatch helpers. A WorksheetRun is started with a table
 * selection, an order, a time-limit item, a start tick and a RandomInt; typeDigit, backspace and
 * enter then report a KeyResult, tick(now) gives the stopwatch text and whether the limit has
 * expired, and mark() turns the run into Marks. Every time is a tick passed in by the test, so the
 * cases can trace exact millisecond values through counts, percentages, totals and reaction times.
 */
#include "trainer/practice/worksheet/WorksheetRun.h"
#include "common/RandomInt.h"
#include "trainer/practice/worksheet/Stopwatch.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace worksheet;

namespace {

TableSelection only(int table) {
    TableSelection s{};
    s[table - 1] = true;
    return s;
}

// Each character's digit value goes to typeDigit, so type(run, "567") is three digit presses.
void type(WorksheetRun& run, const QString& digits) {
    for (QChar c : digits)
        run.typeDigit(c.digitValue());
}

} // namespace

TEST(Stopwatch, TextAndLimits) {
    struct Case {
        qint64 ms;
        bool down;
        const char* text;
    };
    // Up to 999000 ms the text is seconds with one decimal, padded to three digits: 12345 ms
    // counting up gives "012.3"; counting down, 59949 gives "059.9" but 59950 gives "060.0". Above
    // 999000 counting up shows whole seconds in five digits, so 1234567 gives "01234", while
    // counting down keeps the decimal form.
    for (const Case& c : {Case{0, false, "000.0"}, Case{12345, false, "012.3"}, Case{59949, true, "059.9"},
                          Case{59950, true, "060.0"}, Case{300000, true, "300.0"}, Case{1, true, "000.0"},
                          Case{999000, false, "999.0"}, Case{999001, false, "00999"},
                          Case{1234567, false, "01234"}, Case{999001, true, "999.0"}})
        EXPECT_EQ(stopwatchText(c.ms, c.down), c.text) << c.ms;

    // Combo items 0 to 6: no limit, then 5, 4, 3, 2 and 1 minutes and 30 seconds; items outside
    // that range give 0 like item 0.
    const int seconds[] = {0, 300, 240, 180, 120, 60, 30};
    for (int item = 0; item < 7; ++item)
        EXPECT_EQ(timeLimitSeconds(item), seconds[item]);
    EXPECT_EQ(timeLimitSeconds(7), 0);
    EXPECT_EQ(timeLimitSeconds(-1), 0);
}

TEST(WorksheetRun, KeyboardEntryRules) {
    WorksheetRun run;
    EXPECT_EQ(run.typeDigit(4), WorksheetRun::KeyResult::Ignored); // before the first start
    // current() is 1-based once a run starts; 0 means no run has started.
    EXPECT_EQ(run.current(), 0);

    // Item 0 means no limit; 1000 is the start tick.
    run.start(only(5), Order::InSequence, 0, 1000, mm::seededRandom(1));
    EXPECT_EQ(run.current(), 1);
    EXPECT_EQ(run.enter(1100), WorksheetRun::KeyResult::Ignored); // empty answer
    EXPECT_EQ(run.current(), 1);

    const QString& answer = run.questions()[0].answer;
    run.typeDigit(0);
    EXPECT_EQ(answer, "0");
    // A leading zero is replaced by the next digit rather than kept.
    run.typeDigit(5);
    EXPECT_EQ(answer, "5"); // 0 then 5 gives 5
    type(run, "67");
    EXPECT_EQ(answer, "567");
    // An answer holds at most three digits.
    EXPECT_EQ(run.typeDigit(8), WorksheetRun::KeyResult::Ignored); // a fourth digit
    EXPECT_EQ(answer, "567");
    run.backspace();
    EXPECT_EQ(answer, "56");
    run.backspace();
    run.backspace();
    EXPECT_EQ(answer, "");
    EXPECT_EQ(run.backspace(), WorksheetRun::KeyResult::Ignored);
    type(run, "00");
    EXPECT_EQ(answer, "0");

    // Enter stamps the current question with the tick it is given and moves to the next.
    EXPECT_EQ(run.enter(1500), WorksheetRun::KeyResult::Advanced);
    EXPECT_EQ(run.questions()[0].answerTick, 1500);
    EXPECT_EQ(run.current(), 2);
    // Questions 2 to 19 are answered here; the Enter on question 20 finishes the run and its tick
    // becomes endTick.
    for (int i = 2; i < QuestionCount; ++i) {
        run.typeDigit(1);
        EXPECT_EQ(run.enter(1500 + i), WorksheetRun::KeyResult::Advanced);
    }
    run.typeDigit(1);
    EXPECT_EQ(run.enter(9000), WorksheetRun::KeyResult::Finished);
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.endTick(), 9000);
    EXPECT_EQ(run.typeDigit(3), WorksheetRun::KeyResult::Ignored); // after the end
}

TEST(WorksheetRun, MarkingCountsPercentageTimesAndReactions) {
    struct Case {
        int correct;
        int percentage;
    };
    for (const Case c : {Case{20, 100}, Case{19, 95}, Case{1, 5}, Case{0, 0}}) {
        WorksheetRun run;
        run.start(only(7), Order::Random, 0, 10000, mm::seededRandom(3));
        // Question i (1-based) is answered at 10000 + 1000 i; the first c of them right.
        for (int i = 1; i <= QuestionCount; ++i) {
            const tquestion& q = run.questions()[i - 1];
            // product + 1 is never the product, so exactly the first c answers are right.
            type(run, QString::number(i <= c.correct ? q.product : q.product + 1));
            // The 20th answer comes 500 ms late: the run lasts 30500 - 10000 = 20500 ms and
            // question 20 takes 1500 ms.
            run.enter(10000 + 1000 * i + (i == 20 ? 500 : 0));
        }
        ASSERT_TRUE(run.finished());
        const Marks m = run.mark();
        EXPECT_EQ(m.correct, c.correct);
        EXPECT_EQ(m.wrong, 20 - c.correct);
        // Each right answer is worth 5 percent: 19 right gives 95.
        EXPECT_EQ(m.percentage, c.percentage);
        EXPECT_EQ(m.totalMs, 20500);
        EXPECT_EQ(m.totalSecondsText(), "20.50");
        for (int i = 1; i <= QuestionCount; ++i) {
            EXPECT_EQ(run.questions()[i - 1].correct, i <= c.correct);
            // Reaction time is the gap since the previous answer (or the start) and is 0 for a
            // wrong answer.
            const qint64 expected = i > c.correct ? 0 : (i == 20 ? 1500 : 1000);
            EXPECT_EQ(m.reactionMs[i - 1], expected) << i;
        }
        if (c.correct == 0) {
            EXPECT_EQ(m.averageMs, 0.0);
            EXPECT_EQ(m.averageText(), "0");
        } else {
            // The average divides the whole run time by the right answers, not the sum of their
            // reactions: with 19 right it is 20500 / 19, not 19000 / 19.
            EXPECT_DOUBLE_EQ(m.averageMs, 20500.0 / c.correct);
        }
    }
    // 20500 / 19 = 1078.9 rounds up.
    Marks m;
    m.averageMs = 20500.0 / 19;
    EXPECT_EQ(m.averageText(), "1079");
}

TEST(WorksheetRun, ThirtySecondLimitRunsOutAndMarksUnansweredWrong) {
    WorksheetRun run;
    // Item 6 is 30 seconds; counting down from tick 5000, 100 ms later the text is "029.9".
    run.start(only(3), Order::InSequence, 6, 5000, mm::seededRandom(4));
    EXPECT_TRUE(run.timeLimited());
    EXPECT_EQ(run.startText(), "030.0");
    EXPECT_EQ(run.tick(5000 + 100).text, "029.9");

    type(run, QString::number(run.questions()[0].product));
    run.enter(6000);
    type(run, "0");
    run.enter(7000);
    // At 29999 ms elapsed the limit still holds; it expires at exactly 30000.
    EXPECT_FALSE(run.tick(5000 + 29999).expired);

    const WorksheetRun::Tick end = run.tick(5000 + 30000);
    EXPECT_TRUE(end.expired);
    EXPECT_EQ(end.text, "000.0");
    EXPECT_TRUE(run.finished());
    // The run sits past its last question, and endTick is the tick at which it expired.
    EXPECT_EQ(run.current(), 21);
    EXPECT_EQ(run.endTick(), 35000);
    EXPECT_EQ(run.typeDigit(1), WorksheetRun::KeyResult::Ignored);

    // Only question 1 is right, 1000 ms after the start; the wrong "0" and the 18 unanswered
    // questions count as wrong with reaction 0, and the average is 30000 / 1.
    const Marks m = run.mark();
    EXPECT_EQ(m.correct, 1);
    EXPECT_EQ(m.wrong, 19);
    EXPECT_EQ(m.reactionMs[0], 1000);
    EXPECT_EQ(m.reactionMs[1], 0);
    EXPECT_EQ(m.reactionMs[2], 0);
    EXPECT_EQ(m.totalMs, 30000);
    EXPECT_DOUBLE_EQ(m.averageMs, 30000.0);
}

// An answer typed but not confirmed with Enter when the time runs out counts as it stands: right when it
// is the product, its reaction time measured up to the time-out. The run before leaves its answer ticks
// behind (they are not cleared), which must not leak into the reaction time.
TEST(WorksheetRun, AnswerBeingTypedAtTheTimeOutIsMarkedAsItStands) {
    for (const bool right : {true, false}) {
        WorksheetRun run;
        run.start(only(3), Order::InSequence, 6, 1000, mm::seededRandom(4));
        for (int n = 1; n <= QuestionCount; ++n) {
            type(run, "1");
            run.enter(1000 + 1000 * n);
        }
        run.mark();

        // The second run on the same object starts at 50000, so its 30-second limit ends at 80000.
        run.start(only(3), Order::InSequence, 6, 50000, mm::seededRandom(5));
        type(run, QString::number(run.questions()[0].product));
        run.enter(52000);
        type(run, QString::number(run.questions()[1].product));
        run.enter(55000);
        const int product = run.questions()[2].product;
        type(run, QString::number(right ? product : product + 1));
        // Question 3 is typed but never entered before the timer expires.
        ASSERT_TRUE(run.tick(80040).expired); // the timer ticks a little after the limit

        const Marks m = run.mark();
        EXPECT_EQ(run.questions()[2].correct, right);
        EXPECT_EQ(m.correct, right ? 3 : 2);
        // Its reaction runs from question 2's answer at 55000 to the expiring tick, 25040 ms; the
        // total is 80040 - 50000 = 30040.
        EXPECT_EQ(m.reactionMs[2], right ? 80040 - 55000 : 0);
        EXPECT_EQ(m.totalMs, 30040);
        // The first run's answer ticks all lie before 50000, so a reaction counted from one of
        // them would fall outside 0..totalMs.
        for (qint64 ms : m.reactionMs) {
            EXPECT_GE(ms, 0);
            EXPECT_LE(ms, m.totalMs);
        }
    }
}

TEST(WorksheetRun, NoLimitCountsUpAndAbandonStopsAnswering) {
    WorksheetRun run;
    run.start(only(12), Order::InSequence, 0, 0, mm::seededRandom(8));
    EXPECT_EQ(run.startText(), "000.0");
    EXPECT_EQ(run.tick(59900).text, "059.9");
    // Without a limit even 5,000,000 ms does not expire.
    EXPECT_FALSE(run.tick(5'000'000).expired);
    run.abandon();
    EXPECT_FALSE(run.answering());
    EXPECT_EQ(run.typeDigit(1), WorksheetRun::KeyResult::Ignored);
}

TEST(WorksheetRun, RandomOrderHidesTheQuestionsStillToCome) {
    for (Order order : {Order::Random, Order::InSequence}) {
        WorksheetRun run;
        run.start(only(9), order, 0, 0, mm::seededRandom(11));
        type(run, "1");
        run.enter(10);
        // shownQuestion is 1-based and appends " = " to the question text.
        const QString second = run.questions()[1].question + " = ";
        EXPECT_EQ(run.shownQuestion(1), run.questions()[0].question + " = ");
        EXPECT_EQ(run.shownQuestion(2), second); // the current one
        QString third = run.questions()[2].question + " = ";
        // In Random order a question not yet reached shows ? in place of every character other
        // than x, = and space.
        if (order == Order::Random) third = QString(third).replace(QRegularExpression("[^x= ]"), "?");
        EXPECT_EQ(run.shownQuestion(3), third);
    }
    WorksheetRun run;
    run.start(only(12), Order::Random, 0, 0, mm::seededRandom(2));
    const QString last = run.shownQuestion(20);
    // With table 12 alone at least one factor of every question is 12, so the masked 20th question
    // has two question marks on at least one side.
    EXPECT_TRUE(last == "?? x ?? = " || last == "? x ?? = " || last == "?? x ? = ") << last.toStdString();
}
