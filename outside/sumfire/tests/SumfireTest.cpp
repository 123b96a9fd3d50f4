/*
 * Tests SumfireRound with seeded randomness: the questions and choices drawn at each level, the
 * countdown of points and the time-out rule, and what the round result carries. Each test drives
 * the round only through choose and timeOut and reads its counts afterwards.
 */
#include "common/RandomInt.h"
#include "outside/sumfire/SumfireRound.h"

#include <gtest/gtest.h>
#include <set>

using namespace sumfire;

TEST(SumfireRound, TenDifferentQuestionsOfTheLevelWithOneRightRocketEach) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        for (unsigned seed = 0; seed < 50; ++seed) {
            SumfireRound round(difficulty, mm::seededRandom(seed));
            const Level& l = round.level();
            std::set<std::pair<int, int>> pairs;
            for (const Question& q : round.questions()) {
                pairs.insert({q.first, q.second});
                // The first number must be one of the level's tables.
                EXPECT_NE(std::find(l.tables.begin(), l.tables.end(), q.first), l.tables.end());
                EXPECT_TRUE(q.second >= l.minMultiplier && q.second <= l.maxMultiplier);
                const std::set<int> distinct(q.choices.begin(), q.choices.end());
                EXPECT_EQ(distinct.size(), 4u) << q.first << "x" << q.second;
                EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), q.product()), 1);
                // The set is ordered, so its first and last elements are the smallest and largest
                // choice.
                EXPECT_GE(*distinct.begin(), 1);
                EXPECT_LE(*distinct.rbegin(), 255);
                ASSERT_GE(q.rightChoice(), 0);
            }
            EXPECT_EQ(pairs.size(), size_t(SumfireRound::kQuestions));
        }
    }
    // The smallest and the largest products still find three wrong answers.
    RandomInt random = mm::seededRandom(3);
    // Products 2, 144 and 10 sit at the edges of the levels' ranges, where there are fewest near
    // numbers to draw wrong answers from.
    for (auto [a, b] : {std::pair{2, 1}, std::pair{12, 12}, std::pair{10, 1}}) {
        const auto choices = makeChoices(a, b, random);
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 4u) << a << "x" << b;
    }
}

TEST(SumfireRound, PointsCountDownAndOnlyRightAnswersInTimeScore) {
    SumfireRound round(2, mm::seededRandom(1)); // Medium: 15 s a question, 200 points down to 20
    // Medium counts down from 200 to 20 over 15 s: after 7500 ms, 200 - 180 × 7500 / 15000 = 110.
    EXPECT_EQ(round.pointsAt(0), 200);
    EXPECT_EQ(round.pointsAt(7500), 110);
    EXPECT_EQ(round.pointsAt(15000), 20);

    struct Step {
        bool right;
        qint64 ms;
        int points;
    };
    // A right answer at 15000 ms is at the limit and scores 0 as a time-out. One millisecond
    // earlier it still earns the 20-point floor. A wrong answer at 16000 ms also becomes a
    // time-out.
    const Step steps[] = {{true, 0, 200},   {true, 7500, 110}, {false, 100, 0},
                          {true, 15000, 0}, {true, 14999, 20}, {false, 16000, 0}};
    int score = 0;
    for (const Step& s : steps) {
        const Question q = round.current();
        const int choice = s.right ? q.rightChoice() : (q.rightChoice() + 1) % kChoices;
        const auto& answer = round.choose(choice, s.ms);
        score += s.points;
        EXPECT_EQ(answer.points, s.points);
        // Every right answer in these steps scores at least 20, so scoring points and being right
        // coincide.
        EXPECT_EQ(answer.correct, s.points > 0);
        // The number on the rocket, or none when the time ran out.
        EXPECT_EQ(answer.chosen, s.ms >= 15000 ? 0 : q.choices[size_t(choice)]);
    }
    // The remaining four questions time out, leaving 3 right (steps 1, 2 and 5) and 7 wrong.
    while (!round.finished())
        round.timeOut();
    EXPECT_EQ(round.score(), score);
    EXPECT_EQ(round.correctCount(), 3);
    EXPECT_EQ(round.wrongCount(), 7);
    // Once all ten are answered, choose adds nothing and returns the last answer.
    EXPECT_EQ(round.choose(0, 0).question.first, round.answers().back().question.first)
        << "nothing after ten";
    EXPECT_EQ(round.answers().size(), 10u);
}

TEST(SumfireRound, TheResultCarriesTheQuestionAndTheRocketChosen) {
    SumfireRound round(3, mm::seededRandom(9));
    for (int i = 0; i < SumfireRound::kQuestions; ++i) {
        if (i == 4) {
            round.timeOut();
            continue;
        }
        const int right = round.current().rightChoice();
        // Questions 0, 3, 6 and 9 get the wrong rocket, question 4 times out, and the other five
        // are answered right after 2 s.
        round.choose(i % 3 == 0 ? (right + 1) % kChoices : right, 2000);
    }
    const outside::RoundResult r = round.result();
    EXPECT_EQ(r.difficulty, 3);
    EXPECT_EQ(r.correct, round.correctCount());
    EXPECT_EQ(r.wrong, round.wrongCount());
    EXPECT_EQ(r.reactionMs, -1);
    EXPECT_EQ(r.score, round.score());
    ASSERT_EQ(r.answers.size(), 10u);
    for (size_t i = 0; i < r.answers.size(); ++i) {
        const auto& played = round.answers()[i];
        EXPECT_EQ(r.answers[i].first, played.question.first);
        EXPECT_EQ(r.answers[i].second, played.question.second);
        EXPECT_EQ(r.answers[i].correct, played.correct);
        const std::array<quint8, 5> further{quint8(played.question.first), quint8(played.question.second),
                                            quint8(played.chosen), 0, 0};
        EXPECT_EQ(r.answers[i].further, further);
    }
    // The timed-out question's chosen number in the further numbers is 0.
    EXPECT_EQ(r.answers[4].further[2], 0) << "no answer when the time ran out";
}
