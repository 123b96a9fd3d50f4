/*
 * Checks that the puzzle generator builds complete, consistent puzzles from the shipped English
 * and Afrikaans word lists at each level, and that it behaves the same whether run in one go or in
 * time slices. Word lists are loaded once through a cache and shared by the tests. A deliberately
 * unfillable list shows that generation gives up after its bounded number of grid attempts. Level
 * codes the grid cannot hold are rejected as soon as the generator is built.
 */
#include "Fixtures.h"
#include "games/numberword/NumberwordGame.h"
#include "games/numberword/PuzzleGenerator.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <set>

using namespace numberword;

namespace {

// Caches each loaded list by file name, so a file is read at most once however many tests ask for
// it. The returned reference stays valid because std::map never moves its stored values.
const WordList& shipped(const char* file) {
    static std::map<std::string, WordList> lists;
    auto it = lists.find(file);
    if (it == lists.end())
        it = lists.emplace(file, LoadWordList(QStringLiteral(MM_PROGRAMS_DIR "/") + file)).first;
    return it->second;
}

// The nine words of a solution: columns 2, 4, ..., 10 then rows 2, 4, 6, 8.
std::vector<std::string> slotWords(const Grid& g) {
    // Each column word is kRows letters read top to bottom, and each row word is kColumns letters
    // read left to right.
    std::vector<std::string> out;
    for (int c = 2; c <= 10; c += 2) {
        std::string w;
        for (int r = 1; r <= kRows; ++r)
            w += g.at(r, c);
        out.push_back(w);
    }
    for (int r = 2; r <= 8; r += 2) {
        std::string w;
        for (int c = 1; c <= kColumns; ++c)
            w += g.at(r, c);
        out.push_back(w);
    }
    return out;
}

// Collects every nine- and eleven-letter word, the two lengths the slots use here, so each slot
// word can be looked up by value.
std::set<std::string> allWords(const WordList& list) {
    std::set<std::string> out;
    for (int length : {9, 11})
        for (int i = 0; i < list.count(length); ++i)
            out.insert(std::string(list.word(length, i), size_t(length)));
    return out;
}

} // namespace

TEST(BuildPuzzle, EveryLevelAndLanguageGivesACompleteSoundPuzzleOfListedWords) {
    for (const char* file : {"numberword-en/words_e.txt", "numberword-af/words_a.txt"}) {
        const WordList& list = shipped(file);
        ASSERT_EQ(list.status(), WordList::Status::Ready) << file;
        const std::set<std::string> listed = allWords(list);
        for (int level : {36, 34, 32}) {
            SCOPED_TRACE(std::string(file) + " level " + std::to_string(level));
            // Seeding with the level makes each run repeatable, so a failure reproduces with the
            // same grid.
            PuzzleGenerator generator(list, level, mm::seededRandom(quint32(level)));
            ASSERT_EQ(BuildPuzzle(generator), PuzzleGenerator::State::Done);
            const Puzzle& p = generator.puzzle();

            // Every letter cell must hold a lowercase letter, and the number of givens must equal
            // the level code; for example, level 34 leaves exactly 34 given cells.
            int letters = 0, givens = 0;
            for (const Cell& c : letterCells()) {
                const char s = p.solution.at(c);
                letters += s >= 'a' && s <= 'z';
                if (p.given.at(c) != ' ') {
                    ++givens;
                    EXPECT_EQ(p.given.at(c), s);
                }
            }
            EXPECT_EQ(letters, kLetterCells);
            EXPECT_EQ(givens, level);
            EXPECT_TRUE(GivensAllowed(p.given));
            for (const std::string& w : slotWords(p.solution))
                EXPECT_TRUE(listed.count(w)) << w;
            EXPECT_TRUE(p.values.distinct());
            EXPECT_EQ(p.sums, ComputeCrossSums(p.solution, p.values));

            // The deduction from the givens only ever finds the solution's letters.
            Deduction d(p.solution, p.values, p.sums, p.given);
            // A fixed 100 passes is used instead of running until nothing changes. The check below
            // is soundness only: any cell the deduction fills must match the solution, but cells
            // may be left unknown.
            for (int pass = 0; pass < 100; ++pass)
                d.DeductionPass();
            for (const Cell& c : letterCells()) {
                if (d.known().at(c) != ' ') {
                    EXPECT_EQ(d.known().at(c), p.solution.at(c));
                }
            }
        }
    }
}

TEST(PuzzleGenerator, SlicesGiveTheSamePuzzleAsOneRunAndEachSliceReturns) {
    const WordList& list = shipped("numberword-en/words_e.txt");
    PuzzleGenerator whole(list, 34, mm::seededRandom(77));
    ASSERT_EQ(BuildPuzzle(whole), PuzzleGenerator::State::Done);

    // A clock that moves a millisecond per reading: a 3 ms slice runs a few steps and returns.
    auto t = std::chrono::steady_clock::time_point{};
    // Each call to the clock advances it by 1 ms and returns the new time, so a slice ends after a
    // few readings whatever the real speed. More than 10 slices shows the work really was split,
    // and the same seed must still give the same solution and givens.
    const auto clock = [&t] { return t += std::chrono::milliseconds(1); };
    PuzzleGenerator sliced(list, 34, mm::seededRandom(77));
    int slices = 0;
    while (sliced.runFor(std::chrono::milliseconds(3), clock) == PuzzleGenerator::State::Running)
        ++slices;
    EXPECT_GT(slices, 10);
    EXPECT_EQ(sliced.puzzle().solution, whole.puzzle().solution);
    EXPECT_EQ(sliced.puzzle().given, whole.puzzle().given);
}

TEST(PuzzleGenerator, AListThatCannotFillAGridFailsAfterItsBoundedTries) {
    // Every row word then needs an eleven-letter word with an 'a' where the nine-letter column
    // word crosses it, which cannot happen. The 5 s limit shows the attempts are bounded rather
    // than searched exhaustively.
    WordList list; // row 2 needs an eleven-letter word with 'a' in column 2: there is none
    list.add("aaaaaaaaa", 9);
    list.add("bbbbbbbbbbb", 11);
    list.finish();
    ASSERT_EQ(list.status(), WordList::Status::Ready);
    QElapsedTimer timer;
    timer.start();
    PuzzleGenerator generator(list, 36, mm::seededRandom(5));
    EXPECT_EQ(BuildPuzzle(generator), PuzzleGenerator::State::Failed);
    EXPECT_EQ(generator.stats().gridAttempts, PuzzleGenerator::kMaxGridAttempts);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(generationFailedMessage("words_e.txt").isEmpty());
}

TEST(PuzzleGenerator, RefusesALevelCodeOutsideTheGrid) {
    const WordList& list = shipped("numberword-en/words_e.txt");
    // 0 and -1 are below any valid count of givens and 70 is above it; the generator reports
    // Failed straight from its constructor.
    for (int code : {0, -1, 70})
        EXPECT_EQ(PuzzleGenerator(list, code, mm::seededRandom(1)).state(), PuzzleGenerator::State::Failed)
            << code;
}
