/*
 * Collects the letter cells once, row by row, into a static array that every call returns by
 * reference; the 44 even-row cells and the 25 odd-row, even-column cells fill its 69 slots.
 */
#include "games/numberword/Grid.h"

namespace numberword {

const std::array<Cell, kLetterCells>& letterCells() {
    static const auto cells = [] {
        std::array<Cell, kLetterCells> out{};
        int n = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                if (isLetterCell(r, c)) out[size_t(n++)] = {r, c};
        return out;
    }();
    return cells;
}

} // namespace numberword
