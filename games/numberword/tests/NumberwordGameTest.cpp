/*
 * Exercises NumberwordGame on a fixed puzzle: the countdown of points per level, typing and
 * clearing letters, running cross sums and the red mark on a wrong complete cross, paid clues, the
 * final solve, and the text shown on the bottom line. Each game starts from the counted grid with
 * every letter given except the cells of crosses 1 and 20. This leaves a small, known set of open
 * cells. Tests type into those cells with the solution's own letters, switched to upper case, or
 * with a chosen wrong letter.
 */
#include "games/numberword/NumberwordGame.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

using namespace numberword;

namespace {

// The counted grid with every letter given except the five cells of cross 1 and of cross 20.
Puzzle fixturePuzzle() {
    // Letter values and cross sums are computed from the solution, so every cross sum matches the
    // full solution. Only the given grid has cells blanked.
    Puzzle p;
    p.solution = countedGrid();
    p.values = AssignLetterValues(p.solution);
    p.sums = ComputeCrossSums(p.solution, p.values);
    p.given = p.solution;
    for (int k : {1, 20})
        for (const Cell& c : crossCells(k))
            p.given.set(c, ' ');
    return p;
}

// findLevel is dereferenced unchecked, so callers must pass a level that exists (36, 34 or 32).
NumberwordGame started(int level) {
    NumberwordGame game;
    game.start(fixturePuzzle(), *findLevel(level));
    return game;
}

// Solution letters are stored in lower case; this gives the upper-case form a player would type.
QChar upperSolution(const NumberwordGame& g, Cell c) {
    return QChar(g.puzzle().solution.at(c)).toUpper();
}

void fillCross(NumberwordGame& g, int k) {
    for (const Cell& c : crossCells(k))
        g.typeLetter(c, upperSolution(g, c));
}

} // namespace

TEST(NumberwordGame, LevelsAndTheCountdown) {
    EXPECT_EQ(findLevel(35), nullptr);
    struct Case {
        int level;
        int afterTenSeconds;
    };
    // Each tick takes 5 points from level 36's starting 20000 and 10 from level 34's 27000, so ten
    // ticks leave 19950 and 26900.
    for (const Case c : {Case{36, 19950}, Case{34, 26900}, Case{32, 34900}}) {
        NumberwordGame g = started(c.level);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(g.tick(), NumberwordGame::Tick::Counted);
        EXPECT_EQ(g.points(), c.afterTenSeconds) << c.level;
    }
    NumberwordGame easy = started(36);
    easy.setPoints(7);
    // 7 - 5 = 2 is still counted. The next tick would go below zero, so it reports TimeUp and the
    // points become -1.
    EXPECT_EQ(easy.tick(), NumberwordGame::Tick::Counted);
    EXPECT_EQ(easy.points(), 2);
    EXPECT_EQ(easy.tick(), NumberwordGame::Tick::TimeUp);
    EXPECT_EQ(easy.points(), -1);

    NumberwordGame hard = started(32);
    hard.setPoints(0); // Shift+F3
    EXPECT_EQ(hard.tick(), NumberwordGame::Tick::TimeUp);
}

TEST(NumberwordGame, TypingIntoCellsAndWinningWithTheLastRightLetter) {
    NumberwordGame g = started(36);
    EXPECT_EQ(g.typeLetter({5, 5}, 'a'), NumberwordGame::Entry::Refused);         // black square
    EXPECT_EQ(g.typeLetter({2, 5}, 'a'), NumberwordGame::Entry::Refused);         // given
    EXPECT_EQ(g.typeLetter({0, 2}, 'a'), NumberwordGame::Entry::Refused);         // outside
    EXPECT_EQ(g.typeLetter({1, 2}, '7'), NumberwordGame::Entry::Refused);         // not a letter
    EXPECT_EQ(g.typeLetter({1, 2}, QChar(0xEA)), NumberwordGame::Entry::Refused); // ê
    EXPECT_EQ(g.typeLetter({1, 2}, 'u'), NumberwordGame::Entry::Placed);
    // Typed letters are kept in upper case, while a given cell keeps the solution's lower-case
    // letter.
    EXPECT_EQ(g.player().at(1, 2), 'U');
    EXPECT_EQ(g.clearCell({1, 2}), NumberwordGame::Entry::Placed);
    EXPECT_EQ(g.player().at(1, 2), ' ');
    EXPECT_EQ(g.clearCell({2, 5}), NumberwordGame::Entry::Refused);
    EXPECT_EQ(g.player().at(2, 5), g.puzzle().solution.at(2, 5));

    fillCross(g, 1);
    for (const Cell& c : crossCells(20))
        if (!(c == Cell{9, 10})) g.typeLetter(c, upperSolution(g, c));
    const Cell last{9, 10};
    // Picks a letter that is certain to be wrong: Z, or Y when the answer is Z.
    const QChar wrong = upperSolution(g, last) == 'Z' ? 'Y' : 'Z';
    EXPECT_EQ(g.typeLetter(last, wrong), NumberwordGame::Entry::Placed);
    EXPECT_FALSE(g.solved());
    // A lower-case right letter also wins, so the check ignores case.
    EXPECT_EQ(g.typeLetter(last, upperSolution(g, last).toLower()), NumberwordGame::Entry::Won);
}

TEST(NumberwordGame, CurrentSumsAndTheRedNumberOfAWrongCompleteCross) {
    NumberwordGame g = started(36);
    EXPECT_EQ(g.currentSum(1), 91); // nothing typed: the cross sum
    EXPECT_FALSE(g.complete(1));
    g.typeLetter({1, 2}, 'T'); // 3 in place of U's 60; the empty cells count their solution letters
    // 91 - 60 + 3 = 34. The typed T's value replaces U's, while the four empty cells still count
    // their solution letters.
    EXPECT_EQ(g.currentSum(1), 91 - 60 + 3);
    EXPECT_FALSE(g.showsWrong(1));
    fillCross(g, 1);
    g.typeLetter({2, 2}, 'W'); // W 1 in place of N 7
    EXPECT_TRUE(g.complete(1));
    // 91 - 7 + 1 = 85. The cross is complete but wrong, so its number shows red until N is typed
    // back.
    EXPECT_EQ(g.currentSum(1), 85);
    EXPECT_TRUE(g.showsWrong(1));
    g.typeLetter({2, 2}, 'N');
    EXPECT_FALSE(g.showsWrong(1));
    // Cross 7 has no open cells. The sums are indexed from zero, so cross k is sums[k - 1].
    EXPECT_EQ(g.currentSum(7), g.puzzle().sums[6]); // all given
}

TEST(NumberwordGame, CluesByEmptyCellsAndTheirPricePaidOnce) {
    NumberwordGame g = started(36);
    EXPECT_EQ(g.clue(1).kind, Clue::Kind::NotAvailable); // five empty
    g.typeLetter({1, 2}, 'U');
    g.typeLetter({2, 1}, 'T');
    g.typeLetter({3, 2}, 'W');
    // N 7 and E 20 are missing: every pair worth 27 is listed, E+N among them.
    const Clue clue = g.clue(1);
    EXPECT_EQ(clue.kind, Clue::Kind::Pairs);
    EXPECT_TRUE(clue.chargeable);
    EXPECT_TRUE(clue.pairs.contains("E+N")) << clue.pairs.toStdString();
    // Each listed pair is written as "X+Y", so characters 0 and 2 are its two letters.
    for (const QString& item : clue.pairs.split(", ")) {
        EXPECT_EQ(g.puzzle().values.value(char(item[0].unicode())) +
                      g.puzzle().values.value(char(item[2].unicode())),
                  27)
            << item.toStdString();
    }
    // The easy level charges 250 once, and paying for the same cross again returns false and costs
    // nothing.
    EXPECT_TRUE(g.payClue(1));
    EXPECT_EQ(g.points(), 20000 - 250);
    EXPECT_FALSE(g.payClue(1));
    EXPECT_EQ(g.points(), 20000 - 250);

    // With a wrong letter already in the cross, no pair of the missing letters can reach the
    // remaining sum, so the list is empty and cannot be charged.
    g.typeLetter({3, 2}, 'V'); // a wrong filled letter: no pairs, nothing to pay for
    EXPECT_EQ(g.clue(1).kind, Clue::Kind::Pairs);
    EXPECT_TRUE(g.clue(1).pairs.isEmpty());
    EXPECT_FALSE(g.clue(1).chargeable);
    g.typeLetter({2, 2}, 'N');
    EXPECT_EQ(g.clue(1).kind, Clue::Kind::LookAtValues);
    g.typeLetter({2, 3}, 'E');
    EXPECT_EQ(g.clue(1).kind, Clue::Kind::None);

    NumberwordGame poor = started(34);
    // Ticks until fewer points remain than level 34's clue price of 500. The clue is then marked
    // paid without taking points, and a second payment is still refused.
    while (poor.points() >= 500)
        poor.tick();
    const int before = poor.points();
    EXPECT_TRUE(poor.payClue(20)); // shown for free, but paid
    EXPECT_EQ(poor.points(), before);
    EXPECT_FALSE(poor.payClue(20));
}

TEST(NumberwordGame, SolvingChargesWrongLettersAndNeedsEveryCellFilled) {
    NumberwordGame medium = started(34);
    fillCross(medium, 1);
    fillCross(medium, 20);
    medium.typeLetter({1, 2}, 'T');
    medium.typeLetter({9, 10}, upperSolution(medium, {9, 10}) == 'Z' ? 'Y' : 'Z');
    const NumberwordGame::Reveal reveal = medium.solve();
    EXPECT_EQ(reveal.wrongLetters, 2);
    EXPECT_TRUE(reveal.result);
    // Level 34 charges 1500 for each wrong letter: 27000 - 2 × 1500.
    EXPECT_EQ(medium.points(), 27000 - 3000);

    NumberwordGame gaps = started(36);
    fillCross(gaps, 1);
    const NumberwordGame::Reveal none = gaps.solve();
    EXPECT_FALSE(none.result);
    // Solving with empty cells fails and sets the points to -1.
    EXPECT_EQ(gaps.points(), -1);

    NumberwordGame broke = started(32);
    fillCross(broke, 1);
    fillCross(broke, 20);
    broke.typeLetter({1, 2}, 'T');
    // Ticks until at most 1500 points remain on level 32, where the charge for one wrong letter
    // leaves less than 1, so the solve fails.
    while (broke.points() > 1500)
        broke.tick();
    EXPECT_FALSE(broke.solve().result); // one wrong letter takes the points below 1
    EXPECT_EQ(broke.points(), -1);
}

TEST(NumberwordGame, TheBottomLineWhilePointingAndAfterARightClick) {
    const Level& easy = *findLevel(36);
    const Level& medium = *findLevel(34);
    const Level& hard = *findLevel(32);
    const Clue pairs{Clue::Kind::Pairs, "A+T, E+S", true};
    const Clue wrongPairs{Clue::Kind::Pairs, "", false};
    const Clue one{Clue::Kind::LookAtValues, "", false};
    const Clue many{Clue::Kind::NotAvailable, "", false};
    const Clue full{Clue::Kind::None, "", false};
    const QString notOnHard = "> Clues are NOT available on this level of difficulty!";
    const QString lookAt = "> Look at the letter values to find the remaining letter.";
    struct Case {
        Clue clue;
        const Level* level;
        QString pointing;
        QString rightClick;
    };
    // Each line begins with a space. On level 32, a cross with nothing left to find shows nothing
    // while pointing, yet a right-click still says clues are unavailable. Pairs that cannot be
    // charged still advertise the price while pointing but show nothing on a right-click.
    const Case cases[] = {
        {pairs, &easy, " Right-click with your mouse for a clue - (minus 250 points)", " Clue = A+T, E+S"},
        {pairs, &medium, " Right-click with your mouse for a clue - (minus 500 points)", " Clue = A+T, E+S"},
        {wrongPairs, &easy, " Right-click with your mouse for a clue - (minus 250 points)", ""},
        {one, &easy, " " + lookAt, " " + lookAt},
        {many, &medium, " No clues available", " Clue = No clues available"},
        {full, &easy, "", ""},
        {pairs, &hard, " " + notOnHard, " " + notOnHard},
        {one, &hard, " " + notOnHard, " " + notOnHard},
        {full, &hard, "", " " + notOnHard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointing.toStdString() + " / " + c.rightClick.toStdString());
        EXPECT_EQ(selectionLine(c.clue, *c.level), c.pointing);
        EXPECT_EQ(clueLine(clueText(c.clue, *c.level)), c.rightClick);
    }
}
