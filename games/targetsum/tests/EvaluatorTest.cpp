/*
 * Tests evaluate on the text of board lines, where a space stands for a blank operator. The tests
 * check operator precedence, left-to-right order, signs after operators and real division. They
 * also check the single error for unreadable text, and the whole-number checks reachesTarget and
 * isWholeIn.
 */
#include "games/targetsum/Evaluator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace targetsum;

TEST(Evaluator, ReadsTheLinesOfTheBoard) {
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {"12+5*3 4/2", 97}, // a blank operator joins 3 and 4 into 34
        {"3 4+5", 39},
        {" 8 ", 8},
        {"2+3*4", 14}, // '*' before '+'
        {"2-3*4/6", 0},
        {"20-5-3", 12}, // left to right
        {"100/5/2", 10},
        {"7/2", 3.5L}, // real division
        {"7/2*2", 7},
        {"12+-99", -87},   // '-' after an operator is a sign
        {"-99*5+3", -492}, // the sign binds to the number
        {"5--3", 8},
        {"5*-2", -10},
        {"-99-99-99-99-99", -495},
        {"99 99 99 99 99", 9999999999.0L},
    };
    for (const auto& c : cases) {
        const Evaluation e = evaluate(c.text);
        EXPECT_TRUE(e.ok()) << c.text;
        EXPECT_EQ(e.value, c.value) << c.text;
    }
}

TEST(Evaluator, RejectsWhatItCannotRead) {
    // A number of 6000 digits is rejected rather than read.
    const std::string huge(6000, '9');
    for (const std::string& text :
         std::vector<std::string>{"", " ", "+5", "5+", "5**3", "5*/3", "--5", "5 -", "5+ +3", "a", "5.5",
                                  "1e5", "(5)", "5/0", "5/-0", "3+5/0*2", "0/0", huge, huge + "-" + huge}) {
        const Evaluation e = evaluate(text);
        EXPECT_FALSE(e.ok()) << text.substr(0, 20);
        // Every rejected input carries the same message.
        EXPECT_STREQ(e.error, "Error in Expression");
    }
}

TEST(Evaluator, ALineReachesItsTargetOnlyWithAWholeEqualValue) {
    EXPECT_TRUE(reachesTarget(evaluate("5+2"), 7));
    // 15/2 is 7.5, so neither rounding down nor rounding up reaches a target.
    EXPECT_FALSE(reachesTarget(evaluate("15/2"), 7)); // 7.5 is neither 7 nor 8
    EXPECT_FALSE(reachesTarget(evaluate("15/2"), 8));
    EXPECT_FALSE(reachesTarget(evaluate("5+"), 0)); // an unreadable line is never right
    EXPECT_TRUE(reachesTarget(evaluate("-99+106"), 7));

    // Both bounds count: 200 passes, while 201, 0 and 1.5 fail.
    EXPECT_TRUE(isWholeIn(evaluate("100*2"), 1, 200));
    EXPECT_FALSE(isWholeIn(evaluate("201"), 1, 200));
    EXPECT_FALSE(isWholeIn(evaluate("1-1"), 1, 200));
    EXPECT_FALSE(isWholeIn(evaluate("3/2"), 1, 200));
}
