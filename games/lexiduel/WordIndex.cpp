/*
 * Builds a trie of the list's words over letter numbers and answers pattern questions by walking
 * it. Each node's children form one consecutive block in symbol order, so child() finds a child by
 * the rank of its bit in childMask. Each node also keeps the smallest place and the shortest
 * length below it, which Search uses to cut whole subtrees. Search lends supply letters to a
 * branch only while that branch is being visited.
 */
#include "WordIndex.h"

#include <algorithm>
#include <bit>

namespace lexiduel {
namespace {

// Words holding such a byte stay in the trie, but contains never reaches them and cells that take
// from the supply never accept them.
constexpr std::uint8_t kOther = kLetterCount + 1; // any character outside the alphabet

std::uint8_t symbolOf(char byte) {
    const int n = letterNumber(byte);
    return n != 0 ? std::uint8_t(n) : kOther;
}

} // namespace

// One question put to the trie; holds the supply as it is used up along a word.
class WordIndex::Search {
public:
    Search(const WordIndex& index, const PatternQuery& query)
        : index_(index), nodes_(index.nodes_), q_(query), supply_(query.supply) {}

    bool any(std::uint32_t node, int depth) {
        const Node& n = nodes_[node];
        if (n.shortest > q_.longest) return false;
        if (endsHere(n, depth)) return true;
        if (depth >= q_.longest) return false;
        return eachNext(node, depth, [&](std::uint32_t c, int) { return any(c, depth + 1); });
    }

    // The smallest place of a matching word below node, when smaller than bound; bound otherwise.
    int first(std::uint32_t node, int depth, int bound) {
        const Node& n = nodes_[node];
        // firstPlaceBelow counts every word below, matching or not, so it is only a lower bound:
        // when even it cannot beat bound, nothing below can.
        if (n.firstPlaceBelow >= bound || n.shortest > q_.longest) return bound;
        if (endsHere(n, depth)) bound = std::min(bound, int(n.place));
        if (depth >= q_.longest) return bound;
        // Every allowed child is tried, since children come in symbol order, not place order.
        eachNext(node, depth, [&](std::uint32_t c, int) {
            bound = first(c, depth + 1, bound);
            return false;
        });
        return bound;
    }

    // Goes down to position `at` along every way the pattern allows, then fills places by the letter
    // found there.
    void firstPlacesAt(std::uint32_t node, int depth, int at, std::array<int, kLetterCount + 1>& places) {
        const Node& n = nodes_[node];
        if (n.shortest > q_.longest || depth >= q_.longest) return;
        if (depth == at && q_.cells[size_t(at)] != 0) return; // `at` must be an empty cell
        eachNext(node, depth, [&](std::uint32_t c, int symbol) {
            // No word is taken above `at`, because such a word would have no letter there. At
            // `at`, first() starts from the letter's current best, so several ways reaching the
            // same letter keep the smallest place.
            if (depth < at)
                firstPlacesAt(c, depth + 1, at, places);
            else if (symbol <= kLetterCount)
                places[size_t(symbol)] = first(c, depth + 1, places[size_t(symbol)]);
            return false;
        });
    }

private:
    // Calls visit(child, symbol) for every child the cell at depth allows, the child's letter taken from
    // the supply while the visit runs; stops when visit returns true, and then returns true.
    template <class Visit> bool eachNext(std::uint32_t node, int depth, Visit visit) {
        // A filled cell admits only the child with its letter and takes nothing from the supply;
        // child() returns 0 when there is no such child.
        if (const int cell = q_.cells[size_t(depth)]; cell != 0) {
            const std::uint32_t c = index_.child(node, cell);
            return c != 0 && visit(c, cell);
        }
        const Node& n = nodes_[node];
        const bool takes = q_.useSupply && depth >= q_.supplyFrom;
        const int count = std::popcount(n.childMask);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t c = n.firstChild + std::uint32_t(i);
            const int symbol = nodes_[c].symbol;
            if (takes && (symbol > kLetterCount || supply_[size_t(symbol)] <= 0)) continue;
            // The letter is lent for the visit and given back after it, so each sibling sees the
            // supply as it stood at this cell. Example: with one E in the supply, a branch needing
            // E on two empty cells fails at the second.
            if (takes) --supply_[size_t(symbol)];
            const bool stop = visit(c, symbol);
            if (takes) ++supply_[size_t(symbol)];
            if (stop) return true;
        }
        return false;
    }
    bool endsHere(const Node& n, int depth) const {
        // Example: length 5 with position 3 filled; a word ending at depth 3 is refused, because
        // the filled cell would extend it. At depth == length the cells are not read.
        return n.place >= 0 && depth >= q_.shortest && depth <= q_.longest &&
               (depth == q_.length || q_.cells[size_t(depth)] == 0);
    }

    const WordIndex& index_;
    const std::vector<Node>& nodes_;
    const PatternQuery& q_;
    std::array<int, kLetterCount + 1> supply_;
};

WordIndex::WordIndex(const std::vector<std::string_view>& places) {
    std::vector<Entry> entries;
    for (size_t i = 0; i < places.size(); ++i) {
        const std::string_view word = places[i];
        if (word.empty() || word.size() > size_t(kBoardSize)) continue;
        std::string symbols(word.size(), '\0');
        for (size_t k = 0; k < word.size(); ++k)
            symbols[k] = char(symbolOf(word[k]));
        entries.push_back({std::move(symbols), int(i)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.symbols != b.symbols ? a.symbols < b.symbols : a.place < b.place;
    });
    // Of equal words the first in the list stays.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const Entry& a, const Entry& b) { return a.symbols == b.symbols; }),
                  entries.end());
    // The root exists even for an empty list; its shortest then stays UINT8_MAX, and every search
    // stops there.
    nodes_.emplace_back();
    if (!entries.empty()) build(entries, 0, entries.size(), 0, 0);
}

// entries[lo, hi) share their first depth symbols and are never empty. Because they are sorted, a
// word of exactly depth symbols can only be the first, and each next symbol forms one contiguous
// group.
void WordIndex::build(const std::vector<Entry>& entries, size_t lo, size_t hi, int depth,
                      std::uint32_t node) {
    size_t i = lo;
    if (entries[i].symbols.size() == size_t(depth)) nodes_[node].place = entries[i++].place;

    std::vector<std::pair<size_t, size_t>> groups;
    for (size_t j = i; j < hi;) {
        const char symbol = entries[j].symbols[size_t(depth)];
        size_t k = j;
        while (k < hi && entries[k].symbols[size_t(depth)] == symbol)
            ++k;
        groups.emplace_back(j, k);
        j = k;
    }
    // Children are appended as one block before any recursion, which keeps siblings consecutive.
    // The recursion can reallocate nodes_, so nodes are reached by index, not by a held reference.
    const auto first = std::uint32_t(nodes_.size());
    nodes_.resize(nodes_.size() + groups.size());
    std::uint32_t mask = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        const auto symbol = std::uint8_t(entries[groups[g].first].symbols[size_t(depth)]);
        nodes_[first + g].symbol = symbol;
        mask |= 1u << symbol;
    }
    nodes_[node].firstChild = first;
    nodes_[node].childMask = mask;

    int best = nodes_[node].place >= 0 ? nodes_[node].place : kNoPlace;
    int shortest = nodes_[node].place >= 0 ? depth : UINT8_MAX;
    for (size_t g = 0; g < groups.size(); ++g) {
        build(entries, groups[g].first, groups[g].second, depth + 1, first + std::uint32_t(g));
        best = std::min(best, int(nodes_[first + g].firstPlaceBelow));
        shortest = std::min(shortest, int(nodes_[first + g].shortest));
    }
    nodes_[node].firstPlaceBelow = best;
    nodes_[node].shortest = std::uint8_t(shortest);
}

// Example: a mask with bits 2, 5 and 9 and symbol 9 has two set bits below it, so the child is
// firstChild + 2.
std::uint32_t WordIndex::child(std::uint32_t node, int symbol) const {
    const std::uint32_t mask = nodes_[node].childMask;
    if (((mask >> symbol) & 1u) == 0) return 0;
    return nodes_[node].firstChild + std::uint32_t(std::popcount(mask & ((1u << symbol) - 1u)));
}

bool WordIndex::anyMatch(const PatternQuery& query) const {
    return Search(*this, query).any(0, 0);
}

std::array<int, kLetterCount + 1> WordIndex::firstPlacesAt(const PatternQuery& query, int at) const {
    std::array<int, kLetterCount + 1> places;
    places.fill(kNoPlace);
    if (at >= 0 && at < query.length) Search(*this, query).firstPlacesAt(0, 0, at, places);
    return places;
}

bool WordIndex::anyWithPrefix(std::span<const std::uint8_t> prefix, int maxLength) const {
    std::uint32_t node = 0;
    for (const std::uint8_t symbol : prefix)
        if ((node = child(node, symbol)) == 0) return false;
    return nodes_[node].shortest <= maxLength;
}

// A byte outside the alphabet ends the walk, so words stored with kOther symbols are never found.
bool WordIndex::contains(std::string_view word) const {
    std::uint32_t node = 0;
    for (const char byte : word) {
        const int n = letterNumber(byte);
        if (n == 0 || (node = child(node, n)) == 0) return false;
    }
    return !word.empty() && nodes_[node].place >= 0;
}

} // namespace lexiduel
