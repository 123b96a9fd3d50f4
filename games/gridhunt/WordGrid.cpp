/*
 * Builds word-search grids. fillGrid picks distinct eight- then six-letter words at random,
 * PlaceWord lays each along one of four directions over empty or matching cells, and the rest is
 * filled with consonants; the grid is kept only if occurrences finds each word exactly once.
 * MakeGrid retries whole grids, and an atomic flag set from another thread stops the work between
 * picks and between grids.
 */
#include "games/gridhunt/WordGrid.h"

#include <algorithm>

namespace gridhunt {
namespace {

// Column and row step of each direction.
constexpr std::array<Cell, 4> kSteps = {{{0, 1}, {1, 0}, {1, 1}, {-1, 1}}};

// Moves n cells along a direction; n = -1 gives the cell just before.
Cell advance(Cell c, Cell step, int n = 1) {
    return {c.row + step.row * n, c.column + step.column * n};
}

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

} // namespace

void Puzzle::clear() {
    for (auto& row : letters_)
        row.fill(' ');
    words_.clear();
}

int Puzzle::occurrences(QByteArrayView word) const {
    const qsizetype n = word.size();
    if (n == 0) return 0;
    QByteArray reversed = word.toByteArray();
    std::reverse(reversed.begin(), reversed.end());
    // A palindrome read backwards is the same reading, so each place counts once, not twice.
    const bool palindrome = reversed == word;
    const auto readsAt = [&](Cell start, Cell step, QByteArrayView letters) {
        for (qsizetype i = 0; i < n; ++i) {
            const Cell c = advance(start, step, int(i));
            if (!inside(c) || at(c) != letters[i]) return false;
        }
        return true;
    };
    int count = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int col = 1; col <= kColumns; ++col)
            for (const Cell step : kSteps) {
                // A single letter reads the same in every direction: count it once.
                if (n == 1 && step != kSteps[0]) continue;
                // Each start and direction is tried forwards and, unless a palindrome, backwards,
                // so a word laid in reverse is counted too.
                if (readsAt({r, col}, step, word)) ++count;
                if (!palindrome && readsAt({r, col}, step, reversed)) ++count;
            }
    return count;
}

char GridMaker::FillLetter() {
    char c;
    do
        c = char('a' + random_(0, 25));
    while (isVowel(c));
    return c;
}

bool GridMaker::PlaceWord(Puzzle& puzzle, QByteArrayView word, Backward backward) {
    // Direction and reversal are chosen once; the attempts below only move the start cell.
    const Cell step = kSteps[size_t(random_(0, 3))];
    bool reverse = random_(0, 1) == 1;
    if (backward == Backward::Never || (backward == Backward::SixLetterWords && word.size() != 6))
        reverse = false;
    QByteArray letters = word.toByteArray();
    if (reverse) std::reverse(letters.begin(), letters.end());
    const int n = int(letters.size());

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Cell start{random_(1, kRows), random_(1, kColumns)};
        const Cell before = advance(start, step, -1);
        const Cell after = advance(start, step, n);
        // The start is inside and every step moves the same way, so an inside last cell means
        // every cell is inside.
        if (!Puzzle::inside(advance(start, step, n - 1))) continue;
        bool fits = true;
        for (int i = 0; i < n && fits; ++i) {
            const char there = puzzle.at(advance(start, step, i));
            fits = there == ' ' || there == letters[i];
        }
        // The cells just before and after must be free, so the word never runs on into letters
        // already in line with it.
        for (const Cell end : {before, after})
            fits = fits && (!Puzzle::inside(end) || puzzle.at(end) == ' ');
        if (!fits) continue;

        // Filling them now means a later word can take those cells only where its letter matches
        // the filler.
        for (const Cell end : {before, after})
            if (Puzzle::inside(end)) puzzle.set(end, FillLetter());
        GameWord placed{QString::fromLatin1(word), {}, false};
        for (int i = 0; i < n; ++i) {
            const Cell c = advance(start, step, i);
            puzzle.set(c, letters[i]);
            placed.cells.push_back(c);
        }
        puzzle.words().push_back(std::move(placed));
        return true;
    }
    return false;
}

bool GridMaker::fillGrid(Puzzle& puzzle, const WordLists& lists, Backward backward,
                         const std::atomic<bool>* cancel) {
    puzzle.clear();
    for (const int length : {8, 6}) {
        const std::vector<QByteArray>& list = lists.words(length);
        std::vector<int> used; // indices of the words of this length in the grid, ascending
        for (int placed = 0; placed < kWordsPerLength; ++placed) {
            bool done = false;
            for (int pick = 0; pick < kPicksPerWord && !done; ++pick) {
                if (cancel && cancel->load(std::memory_order_relaxed)) return false;
                // Uniform among the words not in the grid yet (the list holds each word once): the
                // same as picking from the whole list and skipping those already placed.
                int index = random_(0, int(list.size() - used.size()) - 1);
                for (const int u : used)
                    if (u <= index) ++index;
                done = PlaceWord(puzzle, list[size_t(index)], backward);
                if (done) used.insert(std::upper_bound(used.begin(), used.end(), index), index);
            }
            // A place with no fit after 50 picks abandons this grid; MakeGrid then builds a fresh
            // one.
            if (!done) return false;
        }
    }
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            if (puzzle.at({r, c}) == ' ') puzzle.set({r, c}, FillLetter());
    // A word that can also be read elsewhere would not count when marked there.
    return std::all_of(puzzle.words().begin(), puzzle.words().end(),
                       [&](const GameWord& w) { return puzzle.occurrences(w.word.toLatin1()) == 1; });
}

std::optional<Puzzle> GridMaker::MakeGrid(const WordLists& lists, Backward backward,
                                          const std::atomic<bool>* cancel) {
    // A shortLength of 0 means at least five words of each length, so the draw range in fillGrid
    // is never empty.
    if (lists.shortLength() != 0) return std::nullopt;
    Puzzle puzzle;
    for (int grid = 0; grid < kGridTries; ++grid) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return std::nullopt;
        // fillGrid clears the reused puzzle first, so a failed try leaves nothing behind.
        if (fillGrid(puzzle, lists, backward, cancel)) return puzzle;
    }
    return std::nullopt;
}

} // namespace gridhunt
