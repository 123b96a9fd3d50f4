#pragma once

#include "games/lexiduel/Alphabet.h"

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexiduel {

// Which words of the list a line of board cells can still become. Cells hold letter numbers; 0 is an
// empty cell. A word matches when:
// - its length lies in shortest..longest (longest never beyond length);
// - every letter of the word lies on an empty cell or on a cell holding that letter;
// - the cell right after the word is empty or beyond the pattern;
// - with useSupply, the letters it needs on the empty cells from supplyFrom on are all in the
//   alphabet and, letter by letter, no more than the supply holds.
struct PatternQuery {
    std::array<std::uint8_t, kBoardSize> cells{};
    int length = 0;
    int shortest = 0;
    int longest = 0;
    int supplyFrom = 0;
    bool useSupply = true;
    std::array<int, kLetterCount + 1> supply{}; // by letter number
};

// The words of a list as a trie over letter numbers, built once, answering pattern questions without
// a pass over the whole list. Symbol 31 stands for every character outside the alphabet. Words
// longer than the board can never lie on it and are left out.
class WordIndex {
public:
    static constexpr int kNoPlace = INT_MAX;

    WordIndex() = default;
    // Words by their place in the list; empty places are skipped.
    explicit WordIndex(const std::vector<std::string_view>& places);

    bool anyMatch(const PatternQuery& query) const;
    // For every letter: the first place in the list of a matching word that has this letter at
    // position `at` (an empty cell from supplyFrom on); kNoPlace when there is none.
    std::array<int, kLetterCount + 1> firstPlacesAt(const PatternQuery& query, int at) const;
    // True when a word of the list begins with prefix (letter numbers) and is at most maxLength long.
    bool anyWithPrefix(std::span<const std::uint8_t> prefix, int maxLength) const;
    // True when the word, made of alphabet letters, is in the list.
    bool contains(std::string_view word) const;

private:
    struct Node {
        std::uint32_t firstChild = 0;            // children are consecutive, in the order of their symbols
        std::uint32_t childMask = 0;             // bit s set when a child has symbol s
        std::int32_t place = -1;                 // first place of the word ending here; -1 when none
        std::int32_t firstPlaceBelow = kNoPlace; // smallest place in this subtree
        std::uint8_t shortest = UINT8_MAX;       // shortest word length in this subtree
        std::uint8_t symbol = 0;
    };
    struct Entry {
        std::string symbols;
        int place;
    };
    class Search;

    void build(const std::vector<Entry>& entries, size_t lo, size_t hi, int depth, std::uint32_t node);
    // The child of node with symbol, or 0 when none (the root is never a child).
    std::uint32_t child(std::uint32_t node, int symbol) const;

    std::vector<Node> nodes_;
};

} // namespace lexiduel
