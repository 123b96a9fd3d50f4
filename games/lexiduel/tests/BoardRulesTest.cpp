/*
 * Checks the board rules on small hand-built boards: where a letter may go, how runs are listed,
 * why a word has no room, which cells get blocked, how made words are credited, and that refused
 * player moves change nothing. The table-driven tests build a fresh Board per case with the
 * CraftedBoards helpers, so no case inherits another's letters. The player-move test goes through
 * LexiduelGame, so it also pins each refusal's verdict and the score, supply and phase after a
 * letter is placed.
 */
#include "games/lexiduel/LexiduelGame.h"
#include "games/lexiduel/tests/CraftedBoards.h"

#include <gtest/gtest.h>

using namespace lexiduel;
using namespace lexiduel::testing;

// From the cases, a target must touch one letter by an edge, or sit between two letters in one row
// or column with no third neighbour. A diagonal alone, two neighbours at a corner, or an extra
// crosswise letter make it invalid, while an empty board accepts (0, 0).
TEST(CheckPosition, TouchingOneLetterOrFillingAGap) {
    struct Case {
        const char* what;
        std::vector<Cell> letters;
        Cell target;
        bool valid;
    };
    const Case cases[] = {
        {"empty board", {}, {0, 0}, true},
        {"one neighbour", {{5, 5}}, {5, 6}, true},
        {"one neighbour above", {{5, 5}}, {6, 5}, true},
        {"only a diagonal", {{5, 5}}, {6, 6}, false},
        {"board edge next to nothing", {{5, 5}}, {0, 0}, false},
        {"board edge next to a letter", {{0, 4}}, {0, 5}, true},
        {"left and above", {{5, 5}, {4, 6}}, {5, 6}, false},
        {"gap in a row", {{5, 5}, {5, 7}}, {5, 6}, true},
        {"gap in a row with a letter above", {{5, 5}, {5, 7}, {4, 6}}, {5, 6}, false},
        {"gap in a column", {{4, 5}, {6, 5}}, {5, 5}, true},
        {"gap in a column with a letter left", {{4, 5}, {6, 5}, {5, 4}}, {5, 5}, false},
    };
    for (const Case& c : cases) {
        Board board;
        for (const Cell& l : c.letters)
            board.place(l.row, l.column, 'a', false);
        EXPECT_EQ(board.CheckPosition(c.target.row, c.target.column), c.valid) << c.what;
    }
}

TEST(FindRuns, RowsThenColumnsWithSingleLetters) {
    Board board;
    put(board, 2, 3, "cat");
    put(board, 3, 5, "x");
    // Rows come first, then columns, and single letters are runs in both lists. So "x" is a row
    // run of its own and joins "t" in the column run "tx".
    const Runs runs = board.FindRuns();
    EXPECT_EQ(runs.rowRuns, (std::vector<TCompwords>{{"cat", 2, 3, 3}, {"x", 3, 5, 1}}));
    EXPECT_EQ(runs.colRuns, (std::vector<TCompwords>{{"c", 2, 3, 1}, {"a", 2, 4, 1}, {"tx", 2, 5, 2}}));
}

TEST(CheckWordRoom, ReasonsOnCraftedBoards) {
    const auto list = listOf("cats\ncatch\ndogs\n");
    struct Case {
        const char* what;
        std::function<void(Board&)> setUp;
        Cell letter; // the letter just put on the work board
        Supply supply;
        bool endPhase;
        WordRoom expected;
    };
    const auto catAt5 = [](Board& b) { put(b, 5, 5, "cat"); };
    // Reasons are compared only when a case expects no room. The reason is 0 when no word begins
    // with the run or every such word runs past the room, 100 when words begin so but none fits
    // the pattern, and 250 when one fits but letters are lacking. "catch" fits "cat h" with one c
    // because its h is already there, while "cats" cannot end right before that h.
    const Case cases[] = {
        {"a word can still be made", catAt5, {5, 7}, supplyOf("s", ""), false, {true, 0}},
        {"the computer's letters count too", catAt5, {5, 7}, supplyOf("", "s"), false, {true, 0}},
        {"but not in the end phase", catAt5, {5, 7}, supplyOf("", "s"), true, {false, 250}},
        {"words fit, letters lacking", catAt5, {5, 7}, supplyOf("x", "x"), false, {false, 250}},
        {"words begin so but none fits",
         [](Board& b) { put(b, 5, 5, "cat.x"); },
         {5, 7},
         supplyOf("sch", ""),
         false,
         {false, 100}},
        {"no word begins so",
         [](Board& b) { put(b, 5, 5, "dox"); },
         {5, 7},
         supplyOf("s", ""),
         false,
         {false, 0}},
        {"a letter beside the next cell ends the room",
         [](Board& b) { put(b, 5, 5, "cat"), put(b, 4, 8, "q"); },
         {5, 7},
         supplyOf("sch", ""),
         false,
         {false, 0}},
        {"a blocked cell ends the pattern",
         [](Board& b) { put(b, 5, 5, "cat"), b.block(5, 9); },
         {5, 7},
         supplyOf("sch", ""),
         false,
         {true, 0}},
        {"the pattern ends at the board edge",
         [](Board& b) { put(b, 5, 42, "cat"); },
         {5, 44},
         supplyOf("s", ""),
         false,
         {false, 0}},
        {"a letter already in the word's span counts",
         [](Board& b) { put(b, 5, 5, "cat.h"); },
         {5, 7},
         supplyOf("c", ""),
         false,
         {true, 0}},
        {"the longer run decides: the column",
         [](Board& b) { put(b, 3, 7, "dog", Direction::Column); },
         {5, 7},
         supplyOf("s", ""),
         false,
         {true, 0}},
        {"on equal length the row",
         [](Board& b) { put(b, 3, 7, "do", Direction::Column), put(b, 5, 5, "cag"); },
         {5, 7},
         supplyOf("s", ""),
         false,
         {false, 0}},
    };
    for (const Case& c : cases) {
        Board work;
        c.setUp(work);
        // The deciding line through the letter is the longer of its row and column runs, and the
        // row when they are equal, as the last two cases show.
        const WordRoom room = CheckWordRoom(work, c.letter.row, c.letter.column, c.supply, c.endPhase, *list);
        EXPECT_EQ(room.valid, c.expected.valid) << c.what;
        if (!c.expected.valid) {
            EXPECT_EQ(room.reason, c.expected.reason) << c.what;
        }
    }
}

TEST(UpdateBlocks, CornersRunStartsAndRunsThatCannotGrow) {
    // "catsup" lets a "cats" run grow only while a u and a p are available and two more cells are
    // free.
    const auto list = listOf("cats\ncatsup\ndogs\n");
    Board board;
    put(board, 5, 5, "a");
    put(board, 4, 6, "b");
    put(board, 10, 10, "cats");                  // can grow to catsup
    put(board, 20, 10, "dogs");                  // cannot grow
    put(board, 0, 0, "cats", Direction::Column); // at the top edge
    put(board, 30, 10, "cats");
    // "catsup" from (30, 10) would end on this blocked cell.
    board.block(30, 15); // catsup no longer fits
    UpdateBlocks(board, supplyOf("up", ""), *list);

    // (5, 6) and (4, 5) each touch both the a and the b, at the two corners of their diagonal,
    // while (5, 4) touches only the a.
    EXPECT_TRUE(board.isBlocked(5, 6)) << "a corner between two letters";
    EXPECT_TRUE(board.isBlocked(4, 5));
    EXPECT_FALSE(board.isBlocked(5, 4)) << "next to one letter";
    // The cell in front of a run of several letters is blocked even while the run can still grow
    // at its end.
    EXPECT_TRUE(board.isBlocked(10, 9));
    EXPECT_FALSE(board.isBlocked(10, 14));
    EXPECT_TRUE(board.isBlocked(20, 9));
    EXPECT_TRUE(board.isBlocked(20, 14));
    EXPECT_FALSE(board.isBlocked(4, 0)) << "catsup still fits below";
    EXPECT_TRUE(board.isBlocked(30, 14));

    Board noLetters;
    put(noLetters, 10, 10, "cats");
    UpdateBlocks(noLetters, supplyOf("u", "u"), *list);
    // Both sides hold a u but neither holds a p, so "catsup" can't be finished and the end is
    // blocked.
    EXPECT_TRUE(noLetters.isBlocked(10, 14)) << "no p left for catsup";
}

TEST(CreditWords, RowAndColumnWordsOnceEach) {
    const auto list = listOf("cats\ndogs\n");
    Board board;
    put(board, 5, 5, "cats");
    put(board, 2, 8, "dog", Direction::Column); // dogs down through the s
    CreatedWords created;
    // The s at (5, 8) completes "cats" across and "dogs" down, and both go to the side named in
    // the call, the row word first.
    EXPECT_TRUE(CreditWords(board, 5, 8, Side::Computer, *list, created));
    EXPECT_EQ(created.computerWords(), (std::vector<std::string>{"cats", "dogs"}));
    EXPECT_TRUE(created.playerWords().empty());

    // The same word made again elsewhere is still a list word but credited to nobody.
    put(board, 20, 5, "cats");
    EXPECT_TRUE(CreditWords(board, 20, 8, Side::Player, *list, created));
    EXPECT_TRUE(created.playerWords().empty());
    EXPECT_TRUE(created.IsCreatedWord("cats"));
    put(board, 30, 5, "cat");
    // "cat" is not in the list, so nothing is credited and the call returns false.
    EXPECT_FALSE(CreditWords(board, 30, 7, Side::Player, *list, created));
}

TEST(PlayerMove, RefusalsLeaveEverythingAsItWas) {
    const auto list = listOf("atom\ncats\n");
    Board board;
    put(board, 5, 6, "at"); // a run of two
    put(board, 8, 6, "t");  // a single letter
    put(board, 12, 5, "a");
    put(board, 11, 6, "b"); // corner at (12, 6)
    board.block(20, 20);
    LexiduelGame game(mm::seededRandom(1));
    // The player holds a, c, o and m and the computer an s. The five letters on the board are what
    // every refusal must leave as they are.
    game.setPosition(board, supplyOf("acom", "s"), list);
    const int score = game.score(Side::Player);

    struct Case {
        const char* what;
        Cell cell;
        char letter;
        MoveVerdict verdict;
    };
    const Case refused[] = {
        {"in front of a run of two", {5, 5}, 'c', MoveVerdict::BeforeRun},
        {"beside two letters not in a line", {12, 6}, 'a', MoveVerdict::InvalidPosition},
        {"next to nothing", {30, 30}, 'a', MoveVerdict::InvalidPosition},
        {"no word begins so", {5, 8}, 'c', MoveVerdict::NoWordRoom},
        {"on a letter", {5, 6}, 'a', MoveVerdict::Ignored},
        {"on a blocked cell", {20, 20}, 'a', MoveVerdict::Ignored},
        {"off the board", {45, 3}, 'a', MoveVerdict::Ignored},
        {"a letter not in hand", {8, 5}, 'z', MoveVerdict::Ignored},
    };
    // One game takes every refusal in turn, so each one must also keep the player's turn for the
    // next.
    for (const Case& c : refused) {
        EXPECT_EQ(game.playerMove(c.cell.row, c.cell.column, c.letter).verdict, c.verdict) << c.what;
        EXPECT_EQ(game.board().letterCount(), 5) << c.what;
        EXPECT_EQ(game.score(Side::Player), score) << c.what;
        EXPECT_EQ(game.phase(), Phase::PlayerToMove) << c.what;
    }

    // In front of a single letter is allowed: "at" can still become "atom".
    const PlayerMoveResult placed = game.playerMove(8, 5, 'a');
    EXPECT_EQ(placed.verdict, MoveVerdict::Placed);
    EXPECT_EQ(game.board().at(8, 5), 'a');
    EXPECT_FALSE(game.board().isComputerPlaced(8, 5));
    EXPECT_EQ(game.markedCell(), (Cell{8, 5}));
    // The player's only a is used up, the score drops and the turn passes to the computer.
    EXPECT_EQ(game.supply().count(Side::Player, letterNumber('a')), 0);
    EXPECT_LT(game.score(Side::Player), score);
    EXPECT_EQ(game.phase(), Phase::ComputerToMove);
    EXPECT_EQ(game.playerMove(8, 7, 'o').verdict, MoveVerdict::Ignored) << "the computer's turn";
}
