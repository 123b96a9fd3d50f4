/*
 * Tests for the word-hunt grid maker and puzzle. They cover placing one word under scripted random
 * draws, the filler letters, counting a word's occurrences, and whole grids made from the shipped
 * word list or from lists built so that no grid can work. Scripted hands out fixed draws in order
 * and then falls back to a seeded generator, so a test can pin the first attempt and still let
 * later attempts run. Its draw count shows how many draws the maker used. Cells are compared as
 * row*100+column keys, and show() prints the grid into failure messages.
 */
#include "games/gridhunt/WordGrid.h"
#include "games/gridhunt/GridhuntGame.h"
#include "games/gridhunt/tests/Scripted.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace gridhunt;
using gridhunt::test::Scripted;

namespace {

// Direction codes as the maker draws them, read off the cell lists below: 0 steps one column
// right, 1 one row down, 2 one row down and one column right, 3 one row up and one column right.
constexpr int kRight = 0, kDown = 1, kDownRight = 2, kUpRight = 3;

// True only for the five lowercase vowels, so an uppercase vowel or a blank counts as not a vowel.
bool isVowel(char c) {
    return QByteArrayView("aeiou").contains(c);
}

// Rows and columns run from 1, so the loops go up to kRows and kColumns inclusive; each row ends
// with a newline so the grid prints as a block.
std::string show(const Puzzle& p) {
    std::string s;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c)
            s += p.at({r, c});
        s += '\n';
    }
    return s;
}

// The cells holding a letter.
QSet<int> filled(const Puzzle& p) {
    // A cell is keyed as row*100+column, for example row 2, column 9 as 209, so a QSet can hold
    // cells and compare counts.
    QSet<int> cells;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            if (p.at({r, c}) != ' ') cells.insert(r * 100 + c);
    return cells;
}

// Each case scripts one attempt: the direction, 0 for not reversed, then the start row and column.
// The neighbour just before and just after the word must get a consonant where it lies inside the
// grid. The kDown case runs rows 1 to 8 and lists no fillers, so neither end has a neighbour
// inside the grid.
TEST(PlaceWord, LaysTheWordInEachDirectionWithFillersAtBothEnds) {
    struct Case {
        int direction;
        Cell start;
        const char* word;
        std::vector<Cell> cells;
        std::vector<Cell> fillers; // neighbour cells inside the grid
    };
    const std::vector<Case> cases = {
        {kRight, {2, 3}, "kamers", {{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}}, {{2, 2}, {2, 9}}},
        {kDown, {1, 5}, "olifante", {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}}, {}},
        {kDownRight,
         {2, 8},
         "kamers",
         {{2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}, {7, 13}},
         {{1, 7}, {8, 14}}},
        {kUpRight, {8, 2}, "kamers", {{8, 2}, {7, 3}, {6, 4}, {5, 5}, {4, 6}, {3, 7}}, {{2, 8}}},
        {kRight,
         {5, 8},
         "olifante",
         {{5, 8}, {5, 9}, {5, 10}, {5, 11}, {5, 12}, {5, 13}, {5, 14}, {5, 15}},
         {{5, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + std::to_string(c.direction));
        // The four scripted values are direction, backward choice, start row and start column;
        // script.used() below proves the first attempt was taken.
        Scripted script({c.direction, 0, c.start.row, c.start.column});
        GridMaker maker(script.random());
        Puzzle p;
        ASSERT_TRUE(maker.PlaceWord(p, c.word, Backward::AnyWord));
        EXPECT_TRUE(script.used());
        ASSERT_EQ(p.words().size(), 1u);
        EXPECT_EQ(p.words()[0].word, c.word);
        EXPECT_EQ(p.words()[0].cells, c.cells);
        for (size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(p.at(c.cells[i]), c.word[i]);
        for (const Cell f : c.fillers) {
            EXPECT_NE(p.at(f), ' ');
            EXPECT_FALSE(isVowel(p.at(f)));
        }
        // The count of filled cells must equal the word's cells plus its in-grid end neighbours,
        // so nothing else in the grid was written.
        EXPECT_EQ(filled(p).size(), qsizetype(c.cells.size() + c.fillers.size())) << show(p);
    }
}

// The backward draw only counts where the rule allows it. Never ignores a drawn 1; SixLetterWords
// reverses "kamers" but not the eight-letter "olifante"; AnyWord reverses on 1 and not on 0. A
// reversed word keeps its normal spelling in words() and its first cell at (1,1), but its letters
// run backwards along those cells.
TEST(PlaceWord, BackwardOnlyWhereTheLevelAllows) {
    struct Case {
        Backward rule;
        const char* word;
        int drawn; // the random yes (1) or no (0)
        bool reversed;
    };
    for (const Case c : {Case{Backward::Never, "kamers", 1, false},
                         {Backward::SixLetterWords, "kamers", 1, true},
                         {Backward::SixLetterWords, "olifante", 1, false},
                         {Backward::AnyWord, "olifante", 1, true},
                         {Backward::AnyWord, "kamers", 0, false}}) {
        SCOPED_TRACE(c.word + std::to_string(int(c.rule)));
        // Right, the drawn yes or no, then start cell (1,1).
        Scripted script({kRight, c.drawn, 1, 1});
        GridMaker maker(script.random());
        Puzzle p;
        ASSERT_TRUE(maker.PlaceWord(p, c.word, c.rule));
        const GameWord& w = p.words().at(0);
        EXPECT_EQ(w.word, c.word); // normal letter order
        QString read;
        for (const Cell cell : w.cells)
            read += QChar::fromLatin1(p.at(cell));
        QString want = c.word;
        if (c.reversed) std::reverse(want.begin(), want.end());
        EXPECT_EQ(read, want);
        EXPECT_EQ(w.cells.front(), (Cell{1, 1}));
    }
}

// Key 304 is row 3, column 4, the third cell of "kamers" placed from column 2, which holds 'm'. A
// matching letter there is shared, while any other letter, or a letter on the cell just before
// (301) or just after (308), sends the word elsewhere. Letters on the rows above and below (201,
// 408) do not block it.
TEST(PlaceWord, CellsAndNeighboursMustBeFreeOrMatch) {
    struct Case {
        const char* what;
        std::map<int, char> preset; // row * 100 + column
        bool placedThere;
    };
    // "kamers" to the right from row 3, column 2: cells 2..7, neighbours 1 and 8.
    const std::vector<Case> cases = {
        {"empty", {}, true},
        {"shares an equal letter", {{304, 'm'}}, true},
        {"crosses another letter", {{304, 'x'}}, false},
        {"a letter just before", {{301, 'b'}}, false},
        {"a letter just after", {{308, 'b'}}, false},
        {"letters beside the line", {{201, 'b'}, {408, 'b'}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // When the scripted start is refused, the seeded fallback supplies the later attempts, so
        // PlaceWord still succeeds somewhere else and the test only checks whether the first cell
        // is (3,2).
        Scripted script({kRight, 0, 3, 2}, mm::seededRandom(7));
        GridMaker maker(script.random());
        Puzzle p;
        for (const auto& [at, letter] : c.preset)
            p.set({at / 100, at % 100}, letter);
        ASSERT_TRUE(maker.PlaceWord(p, "kamers", Backward::Never)); // elsewhere when not there
        EXPECT_EQ(p.words().at(0).cells.front() == (Cell{3, 2}), c.placedThere) << show(p);
        for (const auto& [at, letter] : c.preset)
            EXPECT_EQ(p.at({at / 100, at % 100}), letter);
    }
}

// Every cell holds 'z', so no start cell can ever be free or match. The maker draws direction and
// backward once, then a row and a column for each of 1001 attempts: 2 + 2*1001 = 2004 draws. It
// then gives up with no word recorded and the grid unchanged.
TEST(PlaceWord, FailsAfter1001AttemptsAndLeavesTheGridAlone) {
    Scripted script({});
    GridMaker maker(script.random());
    Puzzle p;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            p.set({r, c}, 'z');
    const Puzzle before = p;
    EXPECT_FALSE(maker.PlaceWord(p, "kamers", Backward::AnyWord));
    EXPECT_EQ(script.draws(), 2 + 2 * 1001); // direction, backward, then a start cell per attempt
    EXPECT_TRUE(p.words().empty());
    EXPECT_EQ(show(p), show(before));
}

// 21000 draws over the 21 consonants should give each one about 1000; the 150 margin allows for
// the spread of a seeded generator.
TEST(FillLetter, EveryConsonantAlikeAndNeverAVowel) {
    GridMaker maker(mm::seededRandom(3));
    std::map<char, int> counts;
    for (int i = 0; i < 21000; ++i)
        ++counts[maker.FillLetter()];
    EXPECT_EQ(counts.size(), 21u);
    for (const auto& [letter, n] : counts) {
        EXPECT_FALSE(isVowel(letter)) << letter;
        EXPECT_GE(letter, 'a');
        EXPECT_LE(letter, 'z');
        EXPECT_NEAR(n, 1000, 150) << letter;
    }
}

// occurrences counts a word read in either direction along any line. "sremak" finds the same two
// "kamers" as the word itself, the prefix "kamer" is also found twice, and the palindrome "radar",
// which reads the same both ways, counts once.
TEST(Puzzle, OccurrencesEitherWayRoundAndPalindromesOnce) {
    Puzzle p;
    // Writes the letters from `at` one step of (dr, dc) apart.
    const auto put = [&p](Cell at, int dr, int dc, const char* letters) {
        for (int i = 0; letters[i]; ++i)
            p.set({at.row + dr * i, at.column + dc * i}, letters[i]);
    };
    put({1, 1}, 0, 1, "kamers");
    put({3, 15}, 1, -1, "kamers"); // down-left: reads backwards up-right
    put({8, 1}, -1, 1, "radar");
    EXPECT_EQ(p.occurrences("kamers"), 2);
    EXPECT_EQ(p.occurrences("sremak"), 2);
    EXPECT_EQ(p.occurrences("radar"), 1);
    EXPECT_EQ(p.occurrences("kamer"), 2);
    EXPECT_EQ(p.occurrences("olifant"), 0);
}

// The shipped word list, as the build made it.
const WordLists& shippedLists() {
    // Static, so the shipped list is loaded only once for every test that uses it; the folder
    // comes from the build's MM_PROGRAMS_DIR.
    static const WordLists lists = LoadWordLists(QStringLiteral(MM_PROGRAMS_DIR "/gridhunt/lib7/lang_A.dat"));
    return lists;
}

// For level codes 1 to 3, 200 seeded grids each. Every grid must hide five eight-letter and then
// five six-letter distinct words from the list, each on a straight line and found exactly once in
// the grid. Every cell holds a-z and every vowel lies on a word. Reversed words are counted per
// length: 200 grids times 5 words gives 1000 per length, so about 500 if half are drawn reversed.
TEST(MakeGrid, TenDistinctWordsEachReadableOnlyWhereRecorded) {
    const WordLists& lists = shippedLists();
    ASSERT_EQ(lists.status(), WordLists::Status::Ready);
    for (int code = 1; code <= 3; ++code) {
        const Level& level = *findLevel(code);
        int backwardSix = 0, backwardEight = 0;
        for (quint32 seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(code * 1000 + seed);
            GridMaker maker(mm::seededRandom(seed));
            const std::optional<Puzzle> made = maker.MakeGrid(lists, level.backward);
            ASSERT_TRUE(made);
            const Puzzle& p = *made;
            ASSERT_EQ(p.words().size(), 10u);
            QSet<QString> distinct;
            QSet<int> wordCells;
            for (size_t i = 0; i < 10; ++i) {
                const GameWord& w = p.words()[i];
                distinct.insert(w.word);
                ASSERT_EQ(w.word.size(), i < 5 ? 8 : 6);
                ASSERT_EQ(w.cells.size(), size_t(w.word.size()));
                // One step apart in a straight line, in one of the four directions (or reversed).
                const int dr = w.cells[1].row - w.cells[0].row, dc = w.cells[1].column - w.cells[0].column;
                EXPECT_TRUE((dr == 0 && dc == 1) || (dr == 1 && dc == 0) || (dr == 1 && dc == 1) ||
                            (dr == -1 && dc == 1));
                QString read;
                for (size_t k = 0; k < w.cells.size(); ++k) {
                    EXPECT_EQ(w.cells[k].row, w.cells[0].row + dr * int(k));
                    EXPECT_EQ(w.cells[k].column, w.cells[0].column + dc * int(k));
                    read += QChar::fromLatin1(p.at(w.cells[k]));
                    wordCells.insert(w.cells[k].row * 100 + w.cells[k].column);
                }
                QString backwards = w.word;
                std::reverse(backwards.begin(), backwards.end());
                // A word whose cells do not spell it in normal order must spell it backwards; a
                // palindrome is never counted as reversed, since its two orders cannot be told
                // apart.
                const bool reversed = read != w.word;
                EXPECT_EQ(read, reversed ? backwards : w.word) << show(p);
                if (reversed && w.word != backwards) ++(i < 5 ? backwardEight : backwardSix);
                EXPECT_EQ(p.occurrences(w.word.toLatin1()), 1) << w.word.toStdString() << "\n" << show(p);
                const std::vector<QByteArray>& listed = lists.words(int(w.word.size()));
                EXPECT_NE(std::find(listed.begin(), listed.end(), w.word.toLatin1()), listed.end());
            }
            EXPECT_EQ(distinct.size(), 10);
            // Every vowel belongs to a hidden word; every cell holds a letter.
            for (int r = 1; r <= kRows; ++r)
                for (int c = 1; c <= kColumns; ++c) {
                    const char ch = p.at({r, c});
                    ASSERT_TRUE(ch >= 'a' && ch <= 'z') << show(p);
                    EXPECT_TRUE(!isVowel(ch) || wordCells.contains(r * 100 + c)) << r << "," << c;
                }
        }
        SCOPED_TRACE(code);
        switch (level.backward) {
        case Backward::Never:
            EXPECT_EQ(backwardSix + backwardEight, 0);
            break;
        case Backward::SixLetterWords:
            EXPECT_GT(backwardSix, 300); // about half of 1000
            EXPECT_EQ(backwardEight, 0);
            break;
        case Backward::AnyWord:
            EXPECT_GT(backwardSix, 300);
            EXPECT_GT(backwardEight, 300);
            break;
        }
    }
}

// Each list word is one consonant repeated, so every six-letter run can be read inside the
// eight-letter run of the same letter, and no grid can hold each word only once. The maker must
// try more than kGridTries times, yet stop below a bound built from its tries, the ten words,
// kPicksPerWord and the draws of each placement.
TEST(MakeGrid, GivesUpWithinItsBounds) {
    // Every six-letter word can also be read inside an eight-letter one, so no grid can hide each word
    // once.
    WordLists runs;
    runs.setReadable();
    for (const char c : QByteArrayView("bcdfg")) {
        runs.add(QByteArray(8, c));
        runs.add(QByteArray(6, c));
    }
    ASSERT_EQ(runs.status(), WordLists::Status::Ready);
    Scripted script({});
    GridMaker maker(script.random());
    EXPECT_FALSE(maker.MakeGrid(runs, Backward::AnyWord));
    EXPECT_GT(script.draws(), GridMaker::kGridTries);
    EXPECT_LT(script.draws(), GridMaker::kGridTries * 10 * GridMaker::kPicksPerWord * (3 + 2 * 1001));

    // Too few words: no grid, nothing drawn.
    WordLists few;
    // Four eight-letter and four six-letter words, fewer than the five of each a grid needs:
    // MakeGrid gives up before drawing anything.
    few.setReadable();
    for (int i = 0; i < 4; ++i) {
        few.add(QByteArray("aaaaaaa") + char('a' + i));
        few.add(QByteArray("bbbbb") + char('a' + i));
    }
    Scripted none({});
    EXPECT_FALSE(GridMaker(none.random()).MakeGrid(few, Backward::Never));
    EXPECT_EQ(none.draws(), 0);

    // Cancelled: no grid.
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(GridMaker(mm::seededRandom(1)).MakeGrid(shippedLists(), Backward::Never, &cancel));
}

} // namespace
