#pragma once

#include "games/numberword/Puzzle.h"

#include <QString>
#include <string>

// A solution grid with known letter counts: vowels A 9, E 12, I 4, O 4, U 1; seventeen consonants,
// B C D F G once, H J K L M twice, N P R S T three times, V four and W five times. Cross 1 holds U
// (top), T (left), N (crossing), E (right) and W (below).
inline numberword::Grid countedGrid() {
    using namespace numberword;
    std::string pool;
    const auto add = [&](const char* letters, int times) {
        for (const char* p = letters; *p; ++p)
            pool.append(size_t(times), *p);
    };
    add("a", 9), add("e", 12), add("io", 4), add("u", 1);
    add("bcdfg", 1), add("hjklm", 2), add("nprst", 3), add("v", 4), add("w", 5);
    const std::pair<Cell, char> cross1[] = {
        {{1, 2}, 'u'}, {{2, 1}, 't'}, {{2, 2}, 'n'}, {{2, 3}, 'e'}, {{3, 2}, 'w'}};
    Grid grid;
    for (const auto& [cell, letter] : cross1) {
        grid.set(cell, letter);
        pool.erase(pool.find(letter), 1);
    }
    size_t next = 0;
    for (const Cell& c : letterCells())
        if (grid.at(c) == ' ') grid.set(c, pool.at(next++));
    return grid;
}

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
