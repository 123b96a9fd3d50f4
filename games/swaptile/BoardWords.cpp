/*
 * Finds the list words lying on a swaptile board and the moves still open to the player.
 * wordsInLine runs through every start and length in one row or column. It packs the letters into
 * a code of five bits per letter, which the word list looks up. wordsOnBoard, hintWord and
 * makesWord filter those finds by vowels and position. tripleExchange tries each swap of
 * neighbours on a copy of the board, and anyMoveLeft combines both kinds of move.
 */
#include "BoardWords.h"

#include "WordList.h"

#include <algorithm>

namespace swaptile {
namespace {

// yCounts makes Y a vowel. makesWord passes true and wordsOnBoard passes false, so a swap can keep
// a word that cannot be claimed.
bool hasVowel(const Board& board, const Span& span, bool yCounts) {
    for (int i = 0; i < span.length; ++i) {
        const char c = board.at(span.at(i));
        if (c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || (yCounts && c == 'Y')) return true;
    }
    return false;
}

Cell lineCell(Orientation orientation, int line, int i) {
    return orientation == Orientation::Horizontal ? Cell{line, i} : Cell{i, line};
}

// Calls found(span, list index) for every list word within the line, by start then length.
template <class Found>
void wordsInLine(const Board& board, const WordList& words, Orientation orientation, int line, Found found) {
    // Letters are coded 1..26, never 0. Leading letters therefore never vanish from a code, and
    // codes of different lengths stay distinct. Example: A is 1 and AB is 1<<5|2 = 34.
    std::array<std::uint64_t, kSize> letters{};
    for (int i = 1; i <= kSize; ++i)
        letters[size_t(i - 1)] = std::uint64_t(board.at(lineCell(orientation, line, i)) - 'A' + 1);
    // Starts stop where a word of kMinWord letters still fits in the line.
    for (int start = 1; start + kMinWord - 1 <= kSize; ++start) {
        std::uint64_t code = 0;
        for (int length = 1; length <= kMaxWord && start + length - 1 <= kSize; ++length) {
            // start + length - 2 is the 0-based index of the newest letter. Example: start 1 and
            // length 1 give index 0.
            code = code << 5 | letters[size_t(start + length - 2)];
            // Shorter prefixes still build up the code but are not looked up.
            if (length < kMinWord) continue;
            const int index = words.indexOfCode(code);
            if (index >= 0) found(Span{lineCell(orientation, line, start), orientation, length}, index);
        }
    }
}

} // namespace

std::vector<PlacedWord> wordsOnBoard(const Board& board, const WordList& words, int limit) {
    std::vector<PlacedWord> out;
    for (const Orientation o : {Orientation::Horizontal, Orientation::Vertical})
        for (int line = 1; line <= kSize; ++line)
            wordsInLine(board, words, o, line, [&](const Span& span, int index) {
                if (!hasVowel(board, span, false)) return;
                // A word is kept at its first place, rows before columns and top line first; later
                // copies are dropped by list index.
                const bool seen = std::any_of(out.begin(), out.end(),
                                              [index](const PlacedWord& w) { return w.index == index; });
                if (!seen) out.push_back({index, span});
            });
    std::stable_sort(out.begin(), out.end(),
                     [](const PlacedWord& a, const PlacedWord& b) { return a.index < b.index; });
    // A negative limit leaves the result empty.
    if (int(out.size()) > limit) out.resize(size_t(std::max(limit, 0)));
    return out;
}

std::optional<PlacedWord> hintWord(const Board& board, const WordList& words) {
    std::optional<PlacedWord> best;
    for (const PlacedWord& w : wordsOnBoard(board, words))
        if (!best || w.span.length > best->span.length) best = w;
    return best;
}

bool makesWord(const Board& board, const WordList& words, Cell a, Cell b) {
    bool made = false;
    const auto search = [&](Orientation o, int line) {
        wordsInLine(board, words, o, line, [&](const Span& span, int) {
            // Once a word is found, later finds change nothing.
            if (!made && (span.covers(a) || span.covers(b)) && hasVowel(board, span, true)) made = true;
        });
    };
    search(Orientation::Horizontal, a.row);
    search(Orientation::Vertical, a.column);
    // The line the two cells share is searched only once. The search order does not affect the
    // result.
    if (b.row != a.row) search(Orientation::Horizontal, b.row);
    if (b.column != a.column) search(Orientation::Vertical, b.column);
    return made;
}

std::optional<Cell> tripleExchange(const Board& board) {
    // Each swap is undone right after the test, so every try starts from the original board.
    Board trial = board;
    for (int row = 1; row <= kSize; ++row)
        for (int column = 1; column <= kSize; ++column) {
            const Cell cell{row, column};
            // Each pair of neighbours is tried from both of its cells. The first cell in row order
            // that makes a triple is returned.
            for (const Cell other : {Cell{row - 1, column}, Cell{row + 1, column}, Cell{row, column - 1},
                                     Cell{row, column + 1}}) {
                if (!other.onBoard()) continue;
                trial.exchange(cell, other);
                const bool triple = trial.hasTriple();
                trial.exchange(cell, other);
                if (triple) return cell;
            }
        }
    return std::nullopt;
}

bool anyMoveLeft(const Board& board, const WordList& words) {
    // A limit of 1 is enough to tell whether any claimable word exists.
    return !wordsOnBoard(board, words, 1).empty() || tripleExchange(board).has_value();
}

} // namespace swaptile
