#pragma once

#include "games/lexiduel/LexiduelGame.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lexiduel::testing {

// Letters laid from (row, column) across or down; '.' leaves a cell as it is.
inline void put(Board& board, int row, int column, std::string_view letters, Direction d = Direction::Row,
                bool byComputer = false) {
    for (size_t i = 0; i < letters.size(); ++i)
        if (letters[i] != '.')
            board.place(d == Direction::Row ? row : row + int(i),
                        d == Direction::Row ? column + int(i) : column, letters[i], byComputer);
}

inline std::shared_ptr<const WordList> listOf(std::string_view text) {
    return std::make_shared<const WordList>(WordList::fromText(text));
}

// Every letter in the given counts for both sides, value 1; the others none.
inline Supply supplyOf(std::string_view player, std::string_view computer) {
    Supply s;
    for (int l = 1; l <= kLetterCount; ++l) {
        const char c = letterByte(l);
        const int p = int(std::count(player.begin(), player.end(), c));
        const int k = int(std::count(computer.begin(), computer.end(), c));
        s.set(l, p, k, 1);
    }
    return s;
}

// A random source that plays back the offsets given from the low end of each range, then the low ends.
inline mm::RandomInt scripted(std::vector<int> offsets) {
    auto next = std::make_shared<size_t>(0);
    return [offsets = std::move(offsets), next](int lo, int hi) {
        const int v = *next < offsets.size() ? offsets[(*next)++] : 0;
        return lo + v % (hi - lo + 1);
    };
}

} // namespace lexiduel::testing
