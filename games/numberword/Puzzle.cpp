/*
 * Turns a word list into a puzzle's solution, letter values and cross sums, and judges sets of
 * given letters. The grid is filled word by word, each word fitted to the crossings already
 * placed; letters are priced by rarity and each cross sums its five values. A set of givens is
 * checked against spacing rules and then against a simulated player who works only from the sums.
 * The simulation keeps its own copies of its inputs, records candidate letters as 26-bit masks
 * with bit 0 for 'a', and only ever adds letters to its known grid.
 */
#include "games/numberword/Puzzle.h"

#include <algorithm>
#include <bit>

namespace numberword {
namespace {

constexpr bool isVowel(char upper) {
    return upper == 'A' || upper == 'E' || upper == 'I' || upper == 'O' || upper == 'U';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Values the entries rarest first (ties: alphabetically first, the list's order), from `first` down by
// `step`.
void valueRarestFirst(std::vector<LetterValue>& list, int first, int step) {
    // Sorting pointers leaves the list itself in alphabetical order while the values follow
    // rarity.
    std::vector<LetterValue*> order;
    for (LetterValue& e : list)
        order.push_back(&e);
    // stable_sort keeps list order among equal counts, which sends ties to the alphabetically
    // first letter. Example: vowel counts A 10, E 12, O 3 give O 60, A 50, E 40.
    std::stable_sort(order.begin(), order.end(),
                     [](const LetterValue* a, const LetterValue* b) { return a->count < b->count; });
    int v = first;
    for (LetterValue* e : order) {
        e->value = v;
        v -= step;
    }
}

} // namespace

int LetterValues::value(char letter) const {
    // Case-folded so lower-case solution letters find their entries; a letter in neither list is
    // worth 0.
    const char u = upper(letter);
    for (const auto* list : {&vowels, &consonants})
        for (const LetterValue& e : *list)
            if (e.letter == u) return e.value;
    return 0;
}

// Returns the first letter with value v; only when distinct() holds is it the one such letter.
char LetterValues::letterWorth(int v) const {
    for (const auto* list : {&vowels, &consonants})
        for (const LetterValue& e : *list)
            if (e.value == v) return e.letter;
    return 0;
}

bool LetterValues::distinct() const {
    for (const LetterValue& c : consonants)
        for (const LetterValue& v : vowels)
            if (c.value == v.value) return false;
    // The lists can only meet when the vowels reach down into the consonants' range: with all five
    // vowels the last is worth 20, so twenty or more consonants give two letters the value 20.
    return true; // within each list the values step down
}

bool BuildGrid(const WordList& words, const mm::RandomInt& random, Grid* solution) {
    solution->clear();
    // Column 2, row 2, column 4, row 4, ..., column 10: a slot is (is a column, its row or column).
    for (int slot = 0; slot < 9; ++slot) {
        const bool column = slot % 2 == 0;
        const int line = column ? 2 + slot : 2 + slot - 1;
        const int length = column ? kRows : kColumns;
        std::array<Fixed, 5> fixed{};
        int nFixed = 0;
        // Only odd word positions (0-based) lie on even lines and so cross earlier slots; a row
        // has five of them at most, which fits fixed.
        for (int p = 1; p < length; p += 2) {
            const char c = column ? solution->at(p + 1, line) : solution->at(line, p + 1);
            if (c != ' ') fixed[size_t(nFixed++)] = {p, c};
        }
        const int w = words.drawFitting(length, std::span(fixed.data(), size_t(nFixed)), random);
        // On failure the letters placed so far stay; the next call begins with clear().
        if (w < 0) return false;
        const char* letters = words.word(length, w);
        for (int p = 0; p < length; ++p) {
            if (column)
                solution->set(p + 1, line, letters[p]);
            else
                solution->set(line, p + 1, letters[p]);
        }
    }
    return true;
}

LetterValues AssignLetterValues(const Grid& solution) {
    std::array<int, 26> counts{};
    for (const Cell& c : letterCells()) {
        const char u = upper(solution.at(c));
        // Blanks and other characters are not counted.
        if (u >= 'A' && u <= 'Z') ++counts[size_t(u - 'A')];
    }
    LetterValues values;
    for (int i = 0; i < 26; ++i) {
        // Letters absent from the solution get no entry and so the value 0.
        if (counts[size_t(i)] == 0) continue;
        const char letter = char('A' + i);
        (isVowel(letter) ? values.vowels : values.consonants).push_back({letter, counts[size_t(i)], 0});
    }
    valueRarestFirst(values.vowels, 60, 10);
    // Consonants start at their own number: with 18 of them the rarest is worth 18 and the
    // commonest 1.
    valueRarestFirst(values.consonants, int(values.consonants.size()), 1);
    return values;
}

CrossSums ComputeCrossSums(const Grid& solution, const LetterValues& values) {
    CrossSums sums{};
    for (int k = 1; k <= kCrosses; ++k)
        for (const Cell& c : crossCells(k))
            sums[size_t(k - 1)] += values.value(solution.at(c));
    return sums;
}

bool GivensAllowed(const Grid& given) {
    // A run counts consecutive given cells along the whole word, and a third in a row refuses the
    // set.
    const auto runTooLong = [&](bool column, int line, int length) {
        int run = 0;
        for (int p = 1; p <= length; ++p) {
            const bool isGiven = (column ? given.at(p, line) : given.at(line, p)) != ' ';
            run = isGiven ? run + 1 : 0;
            if (run > 2) return true;
        }
        return false;
    };
    for (int column = 2; column <= 10; column += 2)
        if (runTooLong(true, column, kRows)) return false;
    for (int row = 2; row <= 8; row += 2)
        if (runTooLong(false, row, kColumns)) return false;
    for (int k = 1; k <= kCrosses; ++k) {
        const auto cells = crossCells(k);
        // Four or five given cells in one cross refuse the set.
        if (std::count_if(cells.begin(), cells.end(), [&](Cell c) { return given.at(c) != ' '; }) > 3)
            return false;
    }
    return true;
}

Deduction::Deduction(const Grid& solution, const LetterValues& values, const CrossSums& sums,
                     const Grid& given)
    : solution_(solution), sums_(sums), known_(given) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        const int v = values.value(c);
        value_[size_t(c - 'A')] = v;
        // worth_ has room for values 1 to 60, the highest a vowel can get; value-0 letters are
        // left out.
        if (v >= 1 && v < int(worth_.size())) worth_[size_t(v)] = c;
    }
}

Deduction::Pass Deduction::DeductionPass() {
    const auto mark = [&](Cell c) { note(c).solved = true; };
    for (int k = 1; k <= kCrosses; ++k) {
        std::array<Cell, 5> unknown{};
        int u = 0;
        // rest starts at the cross sum and loses the value of each known letter, leaving what the
        // unknown cells must add up to.
        int rest = sums_[size_t(k - 1)];
        for (const Cell& c : crossCells(k)) {
            if (known_.at(c) == ' ')
                unknown[size_t(u++)] = c;
            else
                rest -= value(known_.at(c));
        }
        // rest names the lone unknown cell's letter, so it is marked solved, but known_ is not
        // written and unknown still counts it.
        if (u == 1) {
            mark(unknown[0]);
        } else if (u == 2) {
            // The letters of every pair X + Y worth the rest (each value at least 1).
            unsigned pairs = 0;
            for (char x = 'A'; x <= 'Z'; ++x) {
                const int vx = value(x);
                if (vx < 1 || vx > rest - 1) continue;
                const char y = letterWorth(rest - vx);
                // Both letters of every fitting pair join one mask, as either unknown cell may
                // hold either. Example: rest 62 with A 60, C 2, E 50, K 12 sets the bits of A, C,
                // E and K.
                if (y) pairs |= (1u << (x - 'A')) | (1u << (y - 'A'));
            }
            for (int i = 0; i < 2; ++i) {
                Notes& n = note(unknown[size_t(i)]);
                // A cell keeps the note of the first cross that found it with a partner; every
                // later such cross, in this pass or a later one, overwrites the second. Cells
                // between two crossings belong to two crosses, so their notes can come from both.
                if (n.solved || n.first != 0) {
                    n.second = pairs;
                } else {
                    n.first = pairs;
                    n.second = 0;
                }
            }
        }
    }
    for (const Cell& c : letterCells()) {
        const Notes& n = note(c);
        if (n.solved || n.first == 0 || n.second == 0) continue;
        const unsigned common = n.first & n.second;
        if (std::popcount(common) != 1) continue;
        // The single common bit becomes a lower-case letter, compared with the solution letter as
        // stored.
        const char letter = char('a' + std::countr_zero(common));
        // The cell becomes known only when that letter is its solution letter; otherwise it stays
        // unknown.
        if (letter != solution_.at(c)) continue;
        mark(c);
        known_.set(c, letter);
    }
    Pass pass{0, 0};
    // Both counts run over all letter cells; markedSolved includes cells marked in earlier passes.
    for (const Cell& c : letterCells()) {
        pass.markedSolved += note(c).solved ? 1 : 0;
        pass.unknown += known_.at(c) == ' ' ? 1 : 0;
    }
    return pass;
}

} // namespace numberword
