/*
 * Checks generateQuestions, which fills a Questions list from a table selection, an order and a
 * RandomInt. The helpers build a selection from 1-based table numbers, script the random numbers
 * handed out, and reduce a list to its question texts so whole lists can be compared. The cases
 * cover one table in sequence, random draws that take turns between tables and drop repeats, two
 * tables in both orders, and a second generation over a list that already holds answers.
 */
#include "trainer/practice/worksheet/WorksheetQuestions.h"
#include "common/RandomInt.h"

#include <deque>
#include <gtest/gtest.h>
#include <set>

using namespace worksheet;

namespace {

// Table t sets index t - 1, so tables({7}) ticks only s[6].
TableSelection tables(std::initializer_list<int> ticked) {
    TableSelection s{};
    for (int t : ticked)
        s[t - 1] = true;
    return s;
}

// Hands out the given numbers in turn, then 1 for ever (so the "Random" order's swaps keep the list).
RandomInt scripted(std::vector<int> numbers) {
    // The queue lives in a shared_ptr so every copy of the returned callable takes from the same
    // numbers; each call consumes one.
    auto queue = std::make_shared<std::deque<int>>(numbers.begin(), numbers.end());
    return [queue](int lo, int hi) {
        int n = 1;
        if (!queue->empty()) {
            n = queue->front();
            queue->pop_front();
        }
        // Every number handed out must lie in the range the caller asked for, so a script with a
        // value outside it fails the test.
        EXPECT_GE(n, lo);
        EXPECT_LE(n, hi);
        return n;
    };
}

std::vector<QString> texts(const Questions& qs) {
    std::vector<QString> out;
    for (const tquestion& q : qs)
        out.push_back(q.question);
    return out;
}

} // namespace

TEST(WorksheetQuestions, OneTableGivesTwelvePlusEightReversedInSequence) {
    // Several seeds: the in-sequence layout must hold whichever reversed questions the draws pick.
    for (unsigned seed : {1u, 2u, 3u, 42u, 2024u}) {
        Questions qs;
        generateQuestions(qs, tables({7}), Order::InSequence, mm::seededRandom(seed));
        std::set<int> forward, reversed;
        for (const tquestion& q : qs) {
            EXPECT_EQ(q.table, 7);
            EXPECT_EQ(q.product, 7 * q.multiplier);
            EXPECT_TRUE(q.answer.isEmpty());
            // A question is either the forward "m x 7" or the reversed "7 x m"; the reversed form
            // never has m = 7, which would repeat 7 x 7.
            if (q.left == q.multiplier && q.right == 7) {
                forward.insert(q.multiplier);
                EXPECT_EQ(q.question, QString("%1 x 7").arg(q.multiplier));
            } else {
                ASSERT_EQ(q.left, 7);
                EXPECT_EQ(q.right, q.multiplier);
                EXPECT_EQ(q.question, QString("7 x %1").arg(q.multiplier));
                EXPECT_NE(q.multiplier, 7);
                reversed.insert(q.multiplier);
            }
        }
        // All twelve forward questions plus eight reversed ones make the 20.
        EXPECT_EQ(forward.size(), 12u);
        EXPECT_EQ(reversed.size(), 8u);

        // 1 x 7, 7 x 1, 2 x 7, 7 x 2, ... for the reversed ones that exist.
        std::vector<QString> expected;
        for (int m = 1; m <= 12; ++m) {
            expected.push_back(QString("%1 x 7").arg(m));
            // Each reversed question comes straight after its forward partner.
            if (reversed.count(m)) expected.push_back(QString("7 x %1").arg(m));
        }
        EXPECT_EQ(texts(qs), expected) << "seed " << seed;
    }
}

TEST(WorksheetQuestions, RandomPhaseTakesTurnsAndSkipsRepeats) {
    // Tables 3 and 8: draws alternate 3, 8, 3, 8...; the third draw repeats 5 x 3 and is dropped.
    std::vector<int> draws{5, 5, 5, 6};
    // The dropped draw still uses up table 3's turn, so the 6 goes to table 8; each pair m, m then
    // gives m x 3 and m x 8, and the last 6 falls to table 3: 3 + 16 + 1 = 20 questions.
    for (int m : {1, 2, 3, 4, 7, 8, 9, 10})
        draws.insert(draws.end(), {m, m});
    draws.push_back(6);
    Questions qs;
    generateQuestions(qs, tables({3, 8}), Order::Random, scripted(draws));
    std::vector<QString> expected{"5 x 3", "5 x 8", "6 x 8"};
    for (int m : {1, 2, 3, 4, 7, 8, 9, 10})
        expected.insert(expected.end(), {QString("%1 x 3").arg(m), QString("%1 x 8").arg(m)});
    expected.push_back("6 x 3");
    EXPECT_EQ(texts(qs), expected);
    EXPECT_EQ(qs[0].table, 3);
    EXPECT_EQ(qs[0].left, 5);
    EXPECT_EQ(qs[0].right, 3);
    EXPECT_EQ(qs[1].product, 40);

    // All twelve tables: the second pass stops before table 9.
    Questions all;
    // Twelve draws of 1 give 1 x t for tables 1 to 12 in turn; eight draws of 2 then cover tables
    // 1 to 8, so the 20th question is 2 x 8.
    std::vector<int> passes(12, 1);
    passes.insert(passes.end(), 8, 2);
    generateQuestions(all, tables({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), Order::Random, scripted(passes));
    for (int i = 0; i < QuestionCount; ++i)
        EXPECT_EQ(all[i].table, i % 12 + 1);
    EXPECT_EQ(all[19].question, "2 x 8");
}

TEST(WorksheetQuestions, TwoTablesGiveTwentyDistinctQuestionsInBothOrders) {
    for (unsigned seed : {5u, 6u, 7u}) {
        Questions inOrder, shuffled;
        generateQuestions(inOrder, tables({2, 9}), Order::InSequence, mm::seededRandom(seed));
        generateQuestions(shuffled, tables({2, 9}), Order::Random, mm::seededRandom(seed));
        std::vector<QString> a = texts(inOrder), b = texts(shuffled);
        // Twenty distinct texts: no question repeats.
        EXPECT_EQ(std::set<QString>(a.begin(), a.end()).size(), 20u);
        for (int i = 1; i < QuestionCount; ++i) {
            const auto &p = inOrder[i - 1], &q = inOrder[i];
            // In sequence sorts by table first, then by multiplier.
            EXPECT_TRUE(p.table < q.table || (p.table == q.table && p.multiplier < q.multiplier));
        }
        EXPECT_NE(a, b); // same draws, then shuffled
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
}

TEST(WorksheetQuestions, RegeneratingClearsEveryAnswer) {
    Questions qs;
    generateQuestions(qs, tables({4}), Order::InSequence, mm::seededRandom(9));
    for (tquestion& q : qs)
        q.answer = "12";
    // A different selection and order over the filled list; the leftover "12" answers must not
    // survive.
    generateQuestions(qs, tables({4, 6}), Order::Random, mm::seededRandom(10));
    for (const tquestion& q : qs)
        EXPECT_TRUE(q.answer.isEmpty()) << q.question.toStdString();
}
