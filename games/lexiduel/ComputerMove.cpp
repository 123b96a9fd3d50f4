/*
 * Chooses and plays the computer's letter. Every row and column run offers the cells where a
 * letter could lengthen it: its end, and also its front when the run is a single letter.
 * Candidates are ranked by run length and then by the letters already in their pattern. A
 * candidate that continues last turn's run is preferred; otherwise the first candidate the word
 * index allows any letter for is chosen, and a random allowed letter goes on its cell. Passed-over
 * candidates whose run is a list word longer than three letters are credited to a side as created
 * words.
 */
#include "ComputerMove.h"

#include "games/lexiduel/WordList.h"

#include <algorithm>
#include <utility>

namespace lexiduel {
namespace {

constexpr int kShortestPattern = 4;
constexpr int kLongestUncredited = 3; // runs this short are never credited when passed over

// Tags of a run's cells: "R[row][column]R" for a row run lengthened in front, "R(row)(column)R" at
// its end; "C" in place of "R" for column runs.
std::string makeTags(const TCompwords& run, Direction d, bool inFront) {
    // Example: lengthening at its end a two-letter row run at row 3, column 5 gives
    // "R(3)(5)RR(3)(6)R". Once that letter is placed, the run is three long and its end tags begin
    // with the same text, which is how the next turn finds the run again.
    const char kind = d == Direction::Row ? 'R' : 'C';
    const char open = inFront ? '[' : '(';
    const char close = inFront ? ']' : ')';
    std::string tags;
    for (int i = 0; i < run.length; ++i) {
        const int r = d == Direction::Row ? run.row : run.row + i;
        const int c = d == Direction::Row ? run.column + i : run.column;
        tags += kind;
        tags += open + std::to_string(r) + close + open + std::to_string(c) + close;
        tags += kind;
    }
    return tags;
}

void addCandidates(const Board& board, const TCompwords& run, Direction d, const CreatedWords& created,
                   std::vector<TCompShortlist>& out) {
    // dr and dc are the step along the run: one column for a row run, one row for a column run.
    const int dr = d == Direction::Row ? 0 : 1;
    const int dc = 1 - dr;
    const auto usable = [&](int r, int c) {
        return onBoard(r, c) && !board.isBlocked(r, c) && board.CheckPosition(r, c);
    };
    // index is the 1-based place of the new letter in its pattern: 1 in front of the run, length +
    // 1 at its end.
    const auto add = [&](int row, int column, int index, std::string pattern, bool inFront) {
        TCompShortlist c;
        c.run = run.text;
        c.pattern = std::move(pattern);
        c.row = row;
        c.column = column;
        c.index = index;
        c.tags = makeTags(run, d, inFront);
        c.direction = d;
        out.push_back(std::move(c));
    };

    const int frontRow = run.row - dr;
    const int frontColumn = run.column - dc;
    // Only a single letter is lengthened in front, and only when the cell beyond the new one is
    // empty as well.
    if (run.length == 1 && usable(frontRow, frontColumn) &&
        !board.hasLetter(frontRow - dr, frontColumn - dc)) {
        std::string pattern = readPattern(board, frontRow, frontColumn, d);
        // A run already recorded as a created word is never lengthened.
        if (int(pattern.size()) >= kShortestPattern && !created.IsCreatedWord(run.text))
            add(frontRow, frontColumn, 1, std::move(pattern), true);
    }

    const int endRow = run.row + run.length * dr;
    const int endColumn = run.column + run.length * dc;
    if (usable(endRow, endColumn)) {
        std::string pattern = readPattern(board, run.row, run.column, d);
        // The pattern must have at least one place beyond the run and at least four places in all.
        if (int(pattern.size()) >= std::max(kShortestPattern, run.length + 1) &&
            !created.IsCreatedWord(run.text))
            add(endRow, endColumn, run.length + 1, std::move(pattern), false);
    }
}

int patternLetters(const TCompShortlist& c) {
    return int(std::count_if(c.pattern.begin(), c.pattern.end(), [](char ch) { return ch != kEmpty; }));
}

} // namespace

void creditPassedOver(const Board& board, const TCompShortlist& c, bool runIsListWord,
                      CreatedWords& created) {
    // Front candidates only come from single letters, so only end candidates pass this test, and
    // their run's last cell lies just before the candidate cell.
    if (int(c.run.size()) <= kLongestUncredited || !runIsListWord) return;
    const int lastRow = c.direction == Direction::Row ? c.row : c.row - 1;
    const int lastColumn = c.direction == Direction::Row ? c.column - 1 : c.column;
    // The run is credited to whoever placed its last letter.
    created.AddCreatedWord(c.run,
                           board.isComputerPlaced(lastRow, lastColumn) ? Side::Computer : Side::Player);
}

ComputerMoveResult placeChosen(Board& board, const TCompShortlist& chosen, ComputerMemory& memory,
                               const mm::RandomInt& random) {
    // Callers only pass a candidate with at least one letter, so the index range is never empty.
    const char letter = chosen.letters[size_t(random(0, int(chosen.letters.size()) - 1))];
    board.place(chosen.row, chosen.column, letter, true);
    memory.lastComputerCell = {chosen.row, chosen.column};
    // The stored tags steer the next turn toward the same run.
    memory.lastRunTags = chosen.tags;
    return {true, memory.lastComputerCell, letter};
}

std::vector<TCompShortlist> collectCandidates(const Board& board, const Runs& runs,
                                              const CreatedWords& created) {
    std::vector<TCompShortlist> out;
    for (const TCompwords& run : runs.rowRuns)
        addCandidates(board, run, Direction::Row, created, out);
    for (const TCompwords& run : runs.colRuns)
        addCandidates(board, run, Direction::Column, created, out);
    return out;
}

// Ranks candidates from high to low: a longer run first, then more filled places in the pattern.
// letters is swapped along with candidates so the counts stay aligned. A swap can carry a
// candidate past its equals, so tied candidates need not keep their collection order.
void orderCandidates(std::vector<TCompShortlist>& candidates) {
    const size_t n = candidates.size();
    std::vector<int> letters(n);
    for (size_t i = 0; i < n; ++i)
        letters[i] = patternLetters(candidates[i]);
    const auto ranksLower = [&](size_t a, size_t b) {
        const size_t la = candidates[a].run.size();
        const size_t lb = candidates[b].run.size();
        return la < lb || (la == lb && letters[a] < letters[b]);
    };
    for (size_t m = 0; m < n; ++m)
        for (size_t f = n - 1; f > m; --f)
            if (ranksLower(m, f)) {
                std::swap(candidates[m], candidates[f]);
                std::swap(letters[m], letters[f]);
            }
}

std::string candidateLetters(const TCompShortlist& candidate, const Supply& supply, const WordList& words) {
    PatternQuery q = patternQuery(candidate.pattern);
    // at is the 0-based place of the new letter. Setting shortest to index keeps only words that
    // reach that place, and the computer's supply is given from that place onward.
    const int at = candidate.index - 1;
    q.shortest = candidate.index;
    q.supplyFrom = at;
    q.supply = supply.counts(Side::Computer);
    const auto places = words.computerWords().index().firstPlacesAt(q, at);

    std::vector<std::pair<int, char>> found;
    for (int letter = 1; letter <= kLetterCount; ++letter)
        if (places[size_t(letter)] != WordIndex::kNoPlace)
            found.emplace_back(places[size_t(letter)], letterByte(letter));
    // Sorting the pairs orders the letters by the place firstPlacesAt reported for them, with the
    // byte value breaking ties. An empty result means no word fits.
    std::sort(found.begin(), found.end());
    std::string letters;
    for (const auto& f : found)
        letters.push_back(f.second);
    return letters;
}

ComputerMoveResult ComputerMove(Board& board, const Runs& runs, const Supply& supply, const WordList& words,
                                CreatedWords& created, ComputerMemory& memory, const mm::RandomInt& random) {
    std::vector<TCompShortlist> candidates = collectCandidates(board, runs, created);
    orderCandidates(candidates);
    // With no candidate there is no move, and the result is default-constructed.
    if (candidates.empty()) return {};

    TCompShortlist* chosen = nullptr;
    // A candidate whose tags contain last turn's tags lengthens the same run again. Only the first
    // such candidate in rank order is tried.
    if (!memory.lastRunTags.empty()) {
        const auto again = std::find_if(candidates.begin(), candidates.end(), [&](const TCompShortlist& c) {
            return c.tags.find(memory.lastRunTags) != std::string::npos;
        });
        // The assignment inside the condition stores the letters on the candidate, where
        // placeChosen reads them.
        if (again != candidates.end() && !(again->letters = candidateLetters(*again, supply, words)).empty())
            chosen = &*again;
    }
    // Later candidates are never chosen once one has letters, so their letters are not needed.
    for (size_t i = 0; chosen == nullptr && i < candidates.size(); ++i) {
        TCompShortlist& c = candidates[i];
        c.letters = candidateLetters(c, supply, words);
        if (!c.letters.empty())
            chosen = &c;
        else
            creditPassedOver(board, c, words.isListWord(c.run), created);
    }
    // Every candidate came up empty, so nothing is placed.
    if (chosen == nullptr) return {};
    return placeChosen(board, *chosen, memory, random);
}

} // namespace lexiduel
