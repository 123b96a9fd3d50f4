/*
 * Checks how the computer picks where to play and which letter. It covers which candidate cells
 * are collected around runs and how they are ordered. It covers which letters a candidate offers
 * from the computer's words and supply. It also covers how ComputerMove uses its memory, credits
 * passed-over words and draws among letters. Target reduces a candidate to comparable fields, and
 * move runs ComputerMove on the board's own runs with a scripted draw. One case holds
 * plain::candidateLetters to the same answer as candidateLetters.
 */
#include "games/lexiduel/ComputerMove.h"
#include "games/lexiduel/testkit/PlainScan.h"
#include "games/lexiduel/tests/CraftedBoards.h"

#include <gtest/gtest.h>

using namespace lexiduel;
using namespace lexiduel::testing;

namespace {

// A candidate reduced to its cell, its 1-based pattern index and its tags, so whole orders compare
// at once.
struct Target {
    int row;
    int column;
    int index;
    std::string tags;
    bool operator==(const Target&) const = default;
};

std::vector<Target> targets(const Board& board, const CreatedWords& created = {}) {
    std::vector<TCompShortlist> c = collectCandidates(board, board.FindRuns(), created);
    orderCandidates(c);
    std::vector<Target> out;
    for (const TCompShortlist& s : c)
        out.push_back({s.row, s.column, s.index, s.tags});
    return out;
}

ComputerMoveResult move(Board& board, const Supply& supply, const WordList& list, CreatedWords& created,
                        ComputerMemory& memory, int draw = 0) {
    // The first random draw returns draw, reduced into its range, above the range's low end, and
    // later draws return the low end.
    return ComputerMove(board, board.FindRuns(), supply, list, created, memory, scripted({draw}));
}

} // namespace

TEST(ComputerCandidates, AroundTheOpeningLetterAndInFrontOnlyOfSingleLetters) {
    Board opening;
    opening.place(3, 3, 's', true);
    // Around a lone s, the cell in front along the row has index 1 and square-bracket tags, and
    // the cell after it has index 2 and parenthesised tags. The same pair follows down the column.
    EXPECT_EQ(
        targets(opening),
        (std::vector<Target>{
            {3, 2, 1, "R[3][3]R"}, {3, 4, 2, "R(3)(3)R"}, {2, 3, 1, "C[3][3]C"}, {4, 3, 2, "C(3)(3)C"}}));
    std::vector<TCompShortlist> c = collectCandidates(opening, opening.FindRuns(), {});
    // A pattern runs from the candidate word's first cell to the board edge. From column 2 that is
    // 43 cells, " s" and 41 blanks, and from column 3 it is 42.
    EXPECT_EQ(c[0].pattern, " s" + std::string(41, ' '));
    EXPECT_EQ(c[1].pattern, "s" + std::string(41, ' '));

    // "ab" down with a blocked cell below it; "q" and "x" with one cell between them.
    Board board;
    put(board, 10, 20, "ab", Direction::Column);
    put(board, 30, 5, "q.x");
    board.block(12, 20);
    const std::vector<Target> t = targets(board);
    const auto count = [&](const std::string& tagsStart) {
        return std::count_if(t.begin(), t.end(),
                             [&](const Target& x) { return x.tags.starts_with(tagsStart); });
    };
    EXPECT_EQ(count("R[30][7]R"), 0) << "a letter two cells in front";
    EXPECT_EQ(count("R(30)(5)R"), 1) << "the gap may still be filled from the run before it";
    EXPECT_EQ(count("C(10)(20)C"), 0) << "a blocked cell after the run";
    EXPECT_EQ(count("C[10][20]C"), 0) << "in front only of single letters";
    // Across, the a at (10, 20) is a single letter, so it does get a candidate in front.
    EXPECT_EQ(count("R[10][20]R"), 1);
}

TEST(ComputerCandidates, LongerRunsFirstThenMorePatternLettersByExchanges) {
    const auto make = [](std::string run, std::string pattern) {
        TCompShortlist c;
        c.run = std::move(run);
        c.pattern = std::move(pattern);
        return c;
    };
    // The equal runs "cd" and "ab" are split by pattern letters, three against two. Likewise x,
    // with y in its pattern, comes before a and b.
    std::vector<TCompShortlist> c = {make("a", "a   "), make("b", "b   "),  make("ab", "ab  "),
                                     make("x", "x  y"), make("cd", "cd e"), make("abc", "abc ")};
    orderCandidates(c);
    std::vector<std::string> runs;
    for (const TCompShortlist& s : c)
        runs.push_back(s.run);
    // The exchanges leave the equal a and b the other way round, as a stable sort would not.
    EXPECT_EQ(runs, (std::vector<std::string>{"abc", "cd", "ab", "x", "b", "a"}));
}

// "sto" can become "stone" with an n at (5, 8), and "abcd" down can become "abcdef" with an e at
// (14, 20). Memory and letters decide which.
TEST(ComputerMove, KeepsBuildingItsLastRunOtherwiseTheLongest) {
    const auto list = listOf("stone\nabcdef\n");
    struct Case {
        const char* what;
        std::string lastRunTags;
        std::string computerLetters;
        Cell cell;
        char letter;
    };
    // Without an n the remembered run offers nothing, and the full pass picks the longest run.
    // Bracket tags name a move in front and match no candidate on this board.
    const Case cases[] = {
        {"the run it lengthened last", "R(5)(5)RR(5)(6)R", "nef", {5, 8}, 'n'},
        {"no memory: the longest run", "", "nef", {14, 20}, 'e'},
        {"its last run leads nowhere any more", "R(5)(5)RR(5)(6)R", "ef", {14, 20}, 'e'},
        {"tags of a move in front do not continue", "R[5][6]R", "nef", {14, 20}, 'e'},
    };
    for (const Case& c : cases) {
        Board board;
        put(board, 5, 5, "sto", Direction::Row, true);
        put(board, 10, 20, "abcd", Direction::Column);
        CreatedWords created;
        ComputerMemory memory{c.lastRunTags, {}};
        const ComputerMoveResult r = move(board, supplyOf("", c.computerLetters), *list, created, memory);
        ASSERT_TRUE(r.placed) << c.what;
        EXPECT_EQ(r.cell, c.cell) << c.what;
        EXPECT_EQ(r.letter, c.letter) << c.what;
        EXPECT_EQ(board.at(c.cell.row, c.cell.column), c.letter) << c.what;
        EXPECT_TRUE(board.isComputerPlaced(c.cell.row, c.cell.column)) << c.what;
        EXPECT_EQ(memory.lastComputerCell, c.cell) << c.what;
    }
}

TEST(ComputerMove, MemoryAfterMovesAtTheEndAndInFront) {
    const auto list = listOf("tame\n");
    Board board;
    put(board, 5, 6, "a");
    CreatedWords created;
    ComputerMemory memory;
    // In front of the a (the first candidate in order with a letter): t.
    ASSERT_TRUE(move(board, supplyOf("", "tme"), *list, created, memory).placed);
    EXPECT_EQ(board.at(5, 5), 't');
    EXPECT_EQ(memory.lastRunTags, "R[5][6]R");
    // Then at the end of "ta": m, remembered with the run's cells.
    ASSERT_TRUE(move(board, supplyOf("", "me"), *list, created, memory).placed);
    EXPECT_EQ(board.at(5, 7), 'm');
    // After a move at a run's end, the memory holds tags for every run cell, which ComputerMove
    // looks for among candidates' tags on its next turn.
    EXPECT_EQ(memory.lastRunTags, "R(5)(5)RR(5)(6)R");
}

TEST(ComputerMove, LettersInListOrderAndTheRandomDrawPicksOne) {
    Board board;
    put(board, 5, 5, "t");
    for (const auto& [text, letters] :
         {std::pair("tame\ntile\ntape\n", "ai"), std::pair("tile\ntame\ntape\n", "ia")}) {
        const auto list = listOf(text);
        std::vector<TCompShortlist> c = collectCandidates(board, board.FindRuns(), {});
        orderCandidates(c);
        ASSERT_EQ(c[1].tags, "R(5)(5)R");
        EXPECT_EQ(candidateLetters(c[0], supplyOf("", "aimelp"), *list), "") << "no word has t second";
        EXPECT_EQ(candidateLetters(c[1], supplyOf("", "aimelp"), *list), letters);
        for (int draw = 0; draw < 2; ++draw) {
            Board b = board;
            CreatedWords created;
            ComputerMemory memory;
            const ComputerMoveResult r = move(b, supplyOf("", "aimelp"), *list, created, memory, draw);
            EXPECT_EQ(r.cell, (Cell{5, 6}));
            EXPECT_EQ(r.letter, letters[draw]) << text;
        }
    }
}

// The computer plays toward its own words only ("tame" here); the rules still know every list word,
// and a computer word the list lacks is not one.
TEST(ComputerMove, PlaysTowardItsOwnWordsWhileTheRulesKnowTheWholeList) {
    Board board;
    put(board, 5, 5, "t");
    WordList list = WordList::fromText("tile\ntame\ntape\n");
    // toga is not in the main list, and the checks below show computerWords lacks it as well.
    list.setComputerWords(WordList::fromText("tame\ntoga\n"));
    EXPECT_TRUE(list.isListWord("tile"));
    EXPECT_FALSE(list.isListWord("toga"));
    EXPECT_FALSE(list.computerWords().isListWord("toga"));
    std::vector<TCompShortlist> c = collectCandidates(board, board.FindRuns(), {});
    orderCandidates(c);
    ASSERT_EQ(c[1].tags, "R(5)(5)R");
    // toga would offer an o here with this supply, so the lone "a" shows toga is not among the
    // words scanned.
    EXPECT_EQ(candidateLetters(c[1], supplyOf("", "aimelpog"), list), "a");
    EXPECT_EQ(plain::candidateLetters(c[1], supplyOf("", "aimelpog"), list), "a");
    CreatedWords created;
    ComputerMemory memory;
    EXPECT_EQ(move(board, supplyOf("", "aimelpog"), list, created, memory).letter, 'a');
}

TEST(ComputerMove, CandidateTestCountsLettersOnThePatternAndNeedsAnEmptyCellAfter) {
    const auto list = listOf("abba\n");
    struct Case {
        const char* what;
        const char* row;
        const char* computer;
        const char* letters;
    };
    // "ab" on "ab.a" targets index 3, and the a already on the board completes "abba". An x right
    // after the word, or an a missing from both board and hand, rules it out.
    const Case cases[] = {
        {"the last a already lies there", "ab.a", "b", "b"},
        {"the computer lacks the b", "ab.a", "a", ""},
        {"a letter right after the word", "ab.ax", "b", ""},
        {"needs both b and a", "ab", "b", ""},
        {"has both", "ab", "ba", "b"},
    };
    for (const Case& c : cases) {
        Board board;
        put(board, 5, 5, c.row);
        std::vector<TCompShortlist> cands = collectCandidates(board, board.FindRuns(), {});
        const auto it =
            std::find_if(cands.begin(), cands.end(), [](const TCompShortlist& s) { return s.run == "ab"; });
        ASSERT_NE(it, cands.end()) << c.what;
        EXPECT_EQ(it->index, 3);
        EXPECT_EQ(candidateLetters(*it, supplyOf("", c.computer), *list), c.letters) << c.what;
    }
}

TEST(ComputerMove, CreatedWordsAreNotLengthenedAndPassedOverWordsAreCredited) {
    const auto list = listOf("cats\ncatsup\n");
    struct Case {
        const char* what;
        bool alreadyCreated;
        bool lastByComputer;
        const char* computer;
        bool placed;
        std::vector<std::string> playerWords;
        std::vector<std::string> computerWords;
    };
    // lastByComputer decides who put the s that makes "cats". When the computer can't lengthen it,
    // the passed-over "cats" is credited to that side, and an already created "cats" is neither
    // lengthened nor credited twice.
    const Case cases[] = {
        {"a run still growing", false, true, "up", true, {}, {}},
        {"a created word", true, true, "up", false, {"cats"}, {}},
        {"passed over, the computer put the s", false, true, "", false, {}, {"cats"}},
        {"passed over, the player put the s", false, false, "", false, {"cats"}, {}},
    };
    for (const Case& c : cases) {
        Board board;
        put(board, 5, 5, "cat");
        board.place(5, 8, 's', c.lastByComputer);
        CreatedWords created;
        if (c.alreadyCreated) created.AddCreatedWord("cats", Side::Player);
        ComputerMemory memory;
        const ComputerMoveResult r = move(board, supplyOf("", c.computer), *list, created, memory);
        EXPECT_EQ(r.placed, c.placed) << c.what;
        if (c.placed) {
            EXPECT_EQ(r.cell, (Cell{5, 9})) << c.what;
        }
        EXPECT_EQ(created.playerWords(), c.playerWords) << c.what;
        EXPECT_EQ(created.computerWords(), c.computerWords) << c.what;
        EXPECT_EQ(board.letterCount(), c.placed ? 5 : 4) << c.what;
    }
}

TEST(ComputerMove, NoCandidateAtAll) {
    const auto list = listOf("abcd\n");
    Board board;
    put(board, 0, 0, "a");
    board.block(0, 1);
    board.block(1, 0);
    CreatedWords created;
    // The a at (0, 0) is hemmed in by the board edges and two blocked cells, so there is no
    // candidate at all.
    ComputerMemory memory{"R(0)(0)R", {7, 7}};
    EXPECT_FALSE(move(board, supplyOf("", "bcd"), *list, created, memory).placed);
    EXPECT_EQ(board.letterCount(), 1);
    EXPECT_EQ(memory.lastComputerCell, (Cell{7, 7}));
}
