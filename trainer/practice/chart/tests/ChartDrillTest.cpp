#include "trainer/practice/chart/ChartDrill.h"
#include "common/RandomInt.h"

#include <gtest/gtest.h>
#include <memory>

using namespace chart;
using Key = ChartDrill::KeyResult;

namespace {

TableSelection tables(std::initializer_list<int> chosen) {
    TableSelection selected{};
    for (int t : chosen)
        selected[size_t(t - 1)] = true;
    return selected;
}

// A drill whose first "Multiplication" question is the cell with the given product.
ChartDrill drillAt(int product) {
    ChartDrill drill;
    for (unsigned seed = 1;; ++seed) {
        drill.start(tables({product % 7 == 0 ? 7 : 2}), Kind::Multiplication, mm::seededRandom(seed));
        drill.nextQuestion();
        if (drill.current().product() == product) return drill;
    }
}

Key type(ChartDrill& drill, const std::string& keys) {
    Key last = Key::Ignored;
    for (char k : keys)
        last = k == '\b' ? drill.backspace() : k == '\n' ? drill.enter() : drill.typeDigit(k - '0');
    return last;
}

} // namespace

TEST(ChartDrill, AnswersAreCheckedDigitByDigit) {
    struct Case {
        const char* keys; // '\b' Backspace, '\n' Enter
        Key last;
        bool waiting;
        QString text;
        int correct, wrong;
    };
    const Case cases[] = {
        {"5", Key::Edited, true, "5", 0, 0},   // a shorter answer waits
        {"55", Key::Wrong, false, "55", 0, 1}, // as many digits as 56, and not 56
        {"56", Key::Right, false, "56", 1, 0},
        {"5\n", Key::Ignored, true, "5", 0, 0}, // Enter on an incomplete wrong answer does nothing
        {"\n", Key::Ignored, true, "", 0, 0},
        {"5\b56", Key::Right, false, "56", 1, 0}, // Backspace takes the last digit back
        {"056", Key::Right, false, "56", 1, 0},   // the text is kept as its value: "05" is "5"
        {"557", Key::Ignored, false, "55", 0, 1}, // nothing more after the answer was marked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ChartDrill drill = drillAt(56);
        EXPECT_EQ(type(drill, c.keys), c.last);
        EXPECT_EQ(drill.waiting(), c.waiting);
        EXPECT_EQ(drill.text(), c.text);
        EXPECT_EQ(drill.correct(), c.correct);
        EXPECT_EQ(drill.wrong(), c.wrong);
    }

    // A one-digit product: any one digit marks it; more digits are not taken.
    ChartDrill drill = drillAt(4);
    EXPECT_EQ(type(drill, "7"), Key::Wrong);
    EXPECT_EQ(drill.typeDigit(4), Key::Ignored);
    drill.showProduct();
    EXPECT_EQ(drill.text(), "4");
    drill.clearText();
    EXPECT_EQ(drill.text(), " ");
}

TEST(ChartDrill, MultiplicationWalksTheListAndWrapsAfterTheLast) {
    ChartDrill drill;
    ASSERT_EQ(drill.start(tables({3, 9}), Kind::Multiplication, mm::seededRandom(5)), StartRefusal::None);
    EXPECT_EQ(drill.questionIndex(), 0);
    const Cell first = drill.questions()[0];
    EXPECT_EQ(drill.nextQuestion(), ChartDrill::questionClip(first));
    EXPECT_EQ(drill.current(), first);
    EXPECT_TRUE(drill.waiting());
    EXPECT_FALSE(drill.readOutDue());
    for (int i = 2; i <= QuestionCount; ++i)
        drill.nextQuestion();
    EXPECT_EQ(drill.questionIndex(), QuestionCount);
    drill.nextQuestion();
    EXPECT_EQ(drill.questionIndex(), 1);
    EXPECT_EQ(drill.current(), first);
    // Cells stay shown: the answer box covers the asked one.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            ASSERT_TRUE(drill.shown(r, c));
}

TEST(ChartDrill, MultiplesBlankTheRowStepByStepThenReadItOut) {
    for (QChar language : {u'E', u'A'}) {
        ChartDrill drill(language);
        ASSERT_EQ(drill.start(tables({1, 2, 6}), Kind::Multiples, mm::seededRandom(8)), StartRefusal::None);
        const MultiplesEntry& e = drill.multiples()[0];
        for (int step = 1; step <= StepsPerEntry; ++step) {
            const QString clip = drill.nextQuestion();
            EXPECT_EQ(drill.entry(), 1);
            EXPECT_EQ(drill.step(), step);
            EXPECT_EQ(drill.current(), (Cell{e.table, e.multipliers[size_t(step - 1)]}));
            EXPECT_EQ(clip, step == 1 ? ChartDrill::promptClip(language, e.table) : QString());
            // This and the later multipliers of the entry are blank; everything else is shown.
            for (int r = 1; r <= 12; ++r)
                for (int c = 1; c <= 12; ++c) {
                    const auto later = std::find(e.multipliers.begin() + step - 1, e.multipliers.end(), c);
                    ASSERT_EQ(drill.shown(r, c), !(r == e.table && later != e.multipliers.end()))
                        << r << "x" << c << " at step " << step;
                }
            EXPECT_EQ(drill.readOutDue(), step == StepsPerEntry);
            type(drill, std::to_string(drill.current().product()));
        }
        EXPECT_EQ(drill.correct(), 8);
        EXPECT_EQ(drill.beginReadOut(), ChartDrill::readOutClip(language, e.table));
        EXPECT_TRUE(drill.shown(e.table, e.multipliers[0]));
        EXPECT_FALSE(drill.waiting());

        // The next entry starts at step 1 with its prompt; after the 125th the first comes again.
        EXPECT_FALSE(drill.nextQuestion().isEmpty());
        EXPECT_EQ(drill.entry(), 2);
        for (int i = 0; i < (MultiplesCount - 1) * StepsPerEntry; ++i)
            drill.nextQuestion();
        EXPECT_EQ(drill.entry(), 1);
        EXPECT_EQ(drill.step(), 1);
    }
    EXPECT_EQ(ChartDrill::questionClip({3, 7}), "7x3.wav");
    EXPECT_EQ(ChartDrill::promptClip(u'E', 6), "Mult_6.wav");
    EXPECT_EQ(ChartDrill::promptClip(u'A', 6), "Gee veelv_6.wav");
    EXPECT_EQ(ChartDrill::readOutClip(u'E', 6), "M_6.wav");
    EXPECT_EQ(ChartDrill::readOutClip(u'A', 6), "V_6.wav");
}

TEST(ChartDrill, RefusedStartChangesNothing) {
    ChartDrill drill;
    EXPECT_EQ(drill.start(tables({}), Kind::Multiplication, mm::seededRandom(1)), StartRefusal::NoTable);
    EXPECT_EQ(drill.start(tables({1}), Kind::Multiples, mm::seededRandom(1)), StartRefusal::OnlyTableOne);
    EXPECT_FALSE(drill.started());
    EXPECT_TRUE(drill.nextQuestion().isEmpty());
    EXPECT_FALSE(drill.waiting());
    EXPECT_EQ(drill.typeDigit(5), Key::Ignored);

    // A running drill keeps its lists and counts when a new start is refused.
    ASSERT_EQ(drill.start(tables({4}), Kind::Multiplication, mm::seededRandom(1)), StartRefusal::None);
    drill.nextQuestion();
    type(drill, "99");
    EXPECT_EQ(drill.start(tables({1}), Kind::Multiples, mm::seededRandom(2)), StartRefusal::OnlyTableOne);
    EXPECT_EQ(drill.kind(), Kind::Multiplication);
    EXPECT_EQ(drill.wrong(), 1);
    EXPECT_EQ(drill.questionIndex(), 1);
}
