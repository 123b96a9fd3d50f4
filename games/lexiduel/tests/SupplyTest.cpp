/*
 * Checks how Supply::MakeSupply turns letter tallies drawn from a word list into per-level piece
 * counts and values, and how take changes one side's counts and score. A random source that always
 * returns its lower bound, or one that replays scripted values, fixes which lines are drawn.
 */
#include "games/lexiduel/Supply.h"
#include "games/lexiduel/WordList.h"
#include "games/lexiduel/tests/CraftedBoards.h"

#include <gtest/gtest.h>

using namespace lexiduel;
using lexiduel::testing::listOf;
using lexiduel::testing::scripted;

namespace {

// Letter numbers as Supply indexes them, a to z as 1 to 26 and ê after them.
constexpr int a = 1, b = 2, c = 3, z = 26, eCircumflex = 27;

struct Piece {
    int letter;
    int count;
    int value;
};

// Both sides must hold the same count of each letter, and the value is one per letter for both.
void expectPieces(const Supply& s, std::initializer_list<Piece> pieces, const char* what) {
    for (const Piece& p : pieces) {
        EXPECT_EQ(s.count(Side::Player, p.letter), p.count) << what << " letter " << p.letter;
        EXPECT_EQ(s.count(Side::Computer, p.letter), p.count) << what << " letter " << p.letter;
        EXPECT_EQ(s.value(p.letter), p.value) << what << " letter " << p.letter;
    }
}

} // namespace

TEST(Supply, CountsAndValuesFollowTheLetterFrequencies) {
    // One word, drawn 30001 times: tallies a 4, b 3, c 1 and ê 1 per draw; the other letters none.
    const auto list = listOf("aaaabbbc\xEA\n");
    const mm::RandomInt first = [](int lo, int) { return lo; };
    expectPieces(Supply::MakeSupply(*list, 1, first),
                 {{a, 20, 1}, {b, 15, 6}, {c, 5, 16}, {eCircumflex, 5, 16}, {z, 0, 0}}, "level 1");
    expectPieces(Supply::MakeSupply(*list, 2, first), {{a, 12, 1}, {b, 9, 4}, {c, 3, 10}, {z, 0, 0}},
                 "level 2");
    expectPieces(Supply::MakeSupply(*list, 3, first), {{a, 4, 1}, {b, 3, 2}, {c, 1, 4}, {z, 0, 0}},
                 "level 3");

    const Supply s = Supply::MakeSupply(*list, 3, first);
    // The score sums count times value, ê included though not listed above: 4 + 6 + 4 + 4 = 18;
    // the total counts pieces, 4 + 3 + 1 + 1 = 9.
    EXPECT_EQ(s.score(Side::Player), 4 * 1 + 3 * 2 + 1 * 4 + 1 * 4);
    EXPECT_EQ(s.total(Side::Computer), 9);
}

TEST(Supply, HalvesRoundToEvenAndLettersSeenOftenGetOnePiece) {
    // Tally a 8, b 1 per draw: b gets 20/8 = 2.5 -> 2, 12/8 = 1.5 -> 2, 4/8 = 0.5 -> 0, raised to 1.
    const auto list = listOf("aaaaaaaab\n");
    const mm::RandomInt first = [](int lo, int) { return lo; };
    expectPieces(Supply::MakeSupply(*list, 1, first), {{b, 2, 19}}, "level 1");
    expectPieces(Supply::MakeSupply(*list, 2, first), {{b, 2, 11}}, "level 2");
    expectPieces(Supply::MakeSupply(*list, 3, first), {{b, 1, 4}}, "level 3");

    // z seen in 10 and in 11 draws out of 30001: none below 11, one piece from 11 on. The rejected
    // line keeps a place that adds nothing.
    const auto rare = listOf("aaaa\naaaz\ntwo words\n");
    EXPECT_EQ(Supply::MakeSupply(*rare, 3, scripted(std::vector<int>(10, 1))).count(Side::Player, z), 0);
    EXPECT_EQ(Supply::MakeSupply(*rare, 3, scripted(std::vector<int>(11, 1))).count(Side::Player, z), 1);
    // With all 30001 draws landing on the rejected line nothing is tallied, and no side gets any
    // piece.
    EXPECT_EQ(Supply::MakeSupply(*rare, 3, scripted(std::vector<int>(30001, 2))).total(Side::Player), 0);
}

TEST(Supply, TakingALetterLowersOnlyThatSidesScore) {
    Supply s;
    // Arguments here are letter, player count, computer count and value, as the scores below bear
    // out.
    s.set(a, 2, 2, 3);
    s.set(b, 1, 0, 5);
    EXPECT_TRUE(s.take(Side::Player, a));
    // Player: one a left at 3 plus one b at 5 gives 8; the computer keeps two a, 2 * 3 = 6.
    EXPECT_EQ(s.score(Side::Player), 3 + 5);
    EXPECT_EQ(s.score(Side::Computer), 6);
    EXPECT_FALSE(s.take(Side::Computer, b)); // none in hand
    EXPECT_FALSE(s.take(Side::Player, 0));   // outside the alphabet
    EXPECT_FALSE(s.take(Side::Player, 31));
    EXPECT_EQ(s.count(Side::Computer, b), 0);
    // The refused takes changed no score.
    EXPECT_EQ(s.score(Side::Player), 8);
}
