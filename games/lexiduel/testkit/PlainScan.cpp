/*
 * Answers the word-list questions by scanning the WordList's places in order on each call.
 * CheckWordRoom decides whether a longer word can still be finished through a new letter.
 * UpdateBlocks lends isOpen to lexiduel::UpdateBlocks as its test for whether a run can still
 * grow. ComputerMove fills candidates' letters through candidateLetters and places the first
 * usable one. fits and covered hold the shared rule: a word matches its pattern cell by cell, and
 * any letter it still lacks must come from a supply.
 */
#include "PlainScan.h"

#include "games/lexiduel/WordList.h"

#include <algorithm>

namespace lexiduel::plain {
namespace {

// Words this short never keep room open, so on "cat" only words of four or more letters count.
constexpr size_t kShortWord = 3;

int countOf(std::string_view s, char c) {
    return int(std::count(s.begin(), s.end(), c));
}

// Every position of w lies on an empty cell or on its own letter, and the cell after w is empty or
// beyond the pattern.
bool fits(std::string_view w, std::string_view pattern) {
    if (w.size() > pattern.size()) return false;
    for (size_t k = 0; k < w.size(); ++k)
        if (pattern[k] != kEmpty && pattern[k] != w[k]) return false;
    // An empty cell or the pattern's end must follow w, so "cats" fails on "cat x" but fits "cat
    // x".
    return w.size() == pattern.size() || pattern[w.size()] == kEmpty;
}

// The letters of w from `from` on are alphabet letters that `available` plus the same letters already
// in the pattern over that stretch cover.
template <class Available>
bool covered(std::string_view w, std::string_view pattern, size_t from, Available available) {
    const std::string_view rest = w.substr(from);
    const std::string_view onBoard = pattern.substr(from, w.size() - from);
    for (const char c : rest) {
        if (letterNumber(c) == 0) return false;
        // Each letter is checked against its whole count. For "catch" from 3 on "cat h", the c
        // must come from the supply, while the h is met by the h already on the board.
        if (available(letterNumber(c)) + countOf(onBoard, c) < countOf(rest, c)) return false;
    }
    return true;
}

bool isOpen(const Board& board, const TCompwords& run, Direction d, const Supply& supply,
            const WordList& words) {
    const std::string pattern = readPattern(board, run.row, run.column, d);
    const std::string_view tail = std::string_view(pattern).substr(size_t(run.length));
    for (int i = 0; i < words.placeCount(); ++i) {
        const std::string_view w = words.place(i);
        if (w.empty() || !w.starts_with(run.text) || w.size() <= run.text.size()) continue;
        const std::string_view rest = w.substr(run.text.size());
        if (tail.size() < rest.size() || (tail.size() > rest.size() && tail[rest.size()] != kEmpty)) continue;
        bool cellsOk = true;
        for (size_t k = 0; k < rest.size(); ++k)
            cellsOk = cellsOk && (tail[k] == kEmpty || tail[k] == rest[k]);
        if (!cellsOk) continue;
        if (covered(w, pattern, run.text.size(),
                    [&](int l) { return supply.count(Side::Player, l) + supply.count(Side::Computer, l); }))
            return true;
    }
    return false;
}

bool passesFilter(std::string_view w, const std::vector<TCompShortlist>& candidates) {
    for (const TCompShortlist& c : candidates) {
        // A word passes if some candidate can take it by its first letter, or by its second letter
        // where that candidate's pattern begins empty.
        if (!c.pattern.empty() && w[0] == c.pattern[0]) return true;
        if (c.pattern.size() > 1 && c.pattern[0] == kEmpty && w[1] == c.pattern[1]) return true;
    }
    return false;
}

} // namespace

bool isListWord(const WordList& words, std::string_view word) {
    for (int i = 0; i < words.placeCount(); ++i)
        if (!words.place(i).empty() && words.place(i) == word) return true;
    return false;
}

WordRoom CheckWordRoom(const Board& work, int row, int column, const Supply& supply, bool endPhase,
                       const WordList& words) {
    const RunLine line = decidingLine(work, row, column);
    // reason only rises, from kNoWordBegins to kNoSpace to kNotEnoughLetters. Once a word fits but
    // lacks letters, later words that do not fit can't lower it.
    int reason = kNoWordBegins;
    for (int i = 0; i < words.placeCount(); ++i) {
        const std::string_view w = words.place(i);
        if (w.size() <= kShortWord || !w.starts_with(line.run) || int(w.size()) > line.room) continue;
        if (!fits(w, line.pattern)) {
            if (reason == kNoWordBegins) reason = kNoSpace;
            continue;
        }
        if (covered(w, line.pattern, line.run.size(), [&](int l) {
                // In the end phase only the player's letters count.
                return supply.count(Side::Player, l) + (endPhase ? 0 : supply.count(Side::Computer, l));
            }))
            return {true, kNoWordBegins};
        reason = kNotEnoughLetters;
    }
    return {false, reason};
}

void UpdateBlocks(Board& board, const Supply& supply, const WordList& words) {
    lexiduel::UpdateBlocks(board, [&](const Board& b, const TCompwords& run, Direction d) {
        return isOpen(b, run, d, supply, words);
    });
}

std::string candidateLetters(const TCompShortlist& candidate, const Supply& supply, const WordList& list,
                             const std::vector<TCompShortlist>* filter) {
    const WordList& words = list.computerWords();
    std::string letters;
    const std::string_view pattern = candidate.pattern;
    // index is 1-based in the pattern, so index 3 on "ab a" reads w[2].
    const size_t at = size_t(candidate.index - 1);
    for (int i = 0; i < words.placeCount(); ++i) {
        const std::string_view w = words.place(i);
        if (w.empty() || (filter != nullptr && !passesFilter(w, *filter))) continue;
        if (pattern.size() < w.size()) continue;
        bool same = true;
        for (size_t k = 0; k < w.size(); ++k)
            same = same && (pattern[k] == kEmpty || pattern[k] == w[k]);
        if (!same || (pattern.size() > w.size() && pattern[w.size()] != kEmpty)) continue;
        if (w.size() < size_t(candidate.index)) continue;
        const char x = w[at];
        // The target letter must be in the computer's hand. covered then checks the rest of the
        // word from that cell on.
        if (letterNumber(x) == 0 || supply.count(Side::Computer, letterNumber(x)) <= 0) continue;
        if (!covered(w, pattern, at, [&](int l) { return supply.count(Side::Computer, l); })) continue;
        // Distinct letters come in list order, so "tame, tile, tape" after a t gives "ai".
        if (letters.find(x) == std::string::npos) letters.push_back(x);
    }
    return letters;
}

ComputerMoveResult ComputerMove(Board& board, const Runs& runs, const Supply& supply, const WordList& words,
                                CreatedWords& created, ComputerMemory& memory, const mm::RandomInt& random) {
    std::vector<TCompShortlist> candidates = collectCandidates(board, runs, created);
    orderCandidates(candidates);
    if (candidates.empty()) return {};

    const TCompShortlist* chosen = nullptr;
    // When memory names a run, only the first candidate whose tags contain those tags is tried,
    // without the filter. If it offers no letter, the full pass below takes over.
    if (!memory.lastRunTags.empty())
        for (TCompShortlist& c : candidates)
            if (c.tags.find(memory.lastRunTags) != std::string::npos) {
                c.letters = plain::candidateLetters(c, supply, words);
                if (!c.letters.empty()) chosen = &c;
                break;
            }
    if (chosen == nullptr) {
        for (TCompShortlist& c : candidates)
            c.letters = plain::candidateLetters(c, supply, words, &candidates);
        for (const TCompShortlist& c : candidates) {
            if (!c.letters.empty()) {
                chosen = &c;
                break;
            }
            // Each candidate before the chosen one, or every candidate when none offers a letter,
            // goes to creditPassedOver. It is flagged when its run is a full-list word of more
            // than three letters.
            creditPassedOver(board, c, c.run.size() > 3 && isListWord(words, c.run), created);
        }
    }
    if (chosen == nullptr) return {};
    return placeChosen(board, *chosen, memory, random);
}

} // namespace lexiduel::plain
