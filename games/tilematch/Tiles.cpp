/*
 * Makes the tile sets for a game. candidateTiles builds nine tiles that fit together when tile t
 * lies in cell t, and generateTiles keeps drawing sets until one has no two equal tiles, uses
 * every number of the level and allows no other fitting arrangement. Arrangements are counted
 * either by a bitmask backtracking search that stops at the second find or by checking every order
 * of the nine tiles. findLevel maps a level number to its fixed parameters.
 */
#include "Tiles.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace tilematch {
namespace {

constexpr std::array<Level, 3> kLevels = {{
    {9, 6000, 10},
    {6, 12000, 20},
    {4, 15000, 20},
}};

// The nine low bits set, one per tile index 0..8.
constexpr uint16_t kAllTiles = (1u << kTiles) - 1;

Tile& tile(TileSet& tiles, int t) {
    return tiles[size_t(t - 1)];
}

void drawUnset(int& edge, int maxValue, const mm::RandomInt& random) {
    // Zero marks an edge not yet set; an edge already copied from a neighbour is kept, which is
    // what makes neighbours match.
    if (edge == 0) edge = random(1, maxValue);
}

void drawUnsetEdges(Tile& t, int maxValue, const mm::RandomInt& random) {
    drawUnset(t.top, maxValue, random);
    drawUnset(t.left, maxValue, random);
    drawUnset(t.right, maxValue, random);
    drawUnset(t.bottom, maxValue, random);
}

// For each tile a, the tiles b that may lie right of it and below it (bit b - 1).
struct Neighbours {
    std::array<uint16_t, kTiles> right{};
    std::array<uint16_t, kTiles> below{};

    explicit Neighbours(const TileSet& tiles) {
        for (size_t a = 0; a < kTiles; ++a)
            for (size_t b = 0; b < kTiles; ++b) {
                // Bit b of right[a] is set when b's left edge equals a's right edge, so b may lie
                // directly right of a.
                if (tiles[a].right == tiles[b].left) right[a] |= uint16_t(1u << b);
                if (tiles[a].bottom == tiles[b].top) below[a] |= uint16_t(1u << b);
            }
    }
};

struct Search {
    const Neighbours& fits;
    int limit;
    int count = 0;
    std::array<int, kTiles> placed{}; // tile index per cell

    // Fills cell (0-based) and the ones after it with unused tiles that fit; false once the limit is hit.
    bool place(int cell, uint16_t used) {
        // A full board adds one arrangement. With limit 2, the first find gives count 1 and the
        // search goes on; the second gives 2 and stops it.
        if (cell == kTiles) return ++count < limit;
        uint16_t candidates = uint16_t(kAllTiles & ~used);
        // A cell not in the first column must fit its left neighbour, and a cell below the first
        // row must fit the one above.
        if (cell % kSide > 0) candidates &= fits.right[size_t(placed[size_t(cell - 1)])];
        if (cell >= kSide) candidates &= fits.below[size_t(placed[size_t(cell - kSide)])];
        while (candidates) {
            const int t = std::countr_zero(candidates);
            // Takes the lowest candidate bit and clears it, so the candidates are tried in tile
            // order.
            candidates &= uint16_t(candidates - 1);
            placed[size_t(cell)] = t;
            if (!place(cell + 1, uint16_t(used | (1u << t)))) return false;
        }
        return true;
    }
};

bool matches(const TileSet& tiles, const std::array<int, kTiles>& order) {
    for (int cell = 0; cell < kTiles; ++cell) {
        const Tile& here = tiles[size_t(order[size_t(cell)])];
        if (cell % kSide > 0 && tiles[size_t(order[size_t(cell - 1)])].right != here.left) return false;
        if (cell >= kSide && tiles[size_t(order[size_t(cell - kSide)])].bottom != here.top) return false;
    }
    return true;
}

} // namespace

const Level* findLevel(int level) {
    // Levels 1 to 3 map to the table's entries; any other value gives nullptr.
    return level >= 1 && level <= int(kLevels.size()) ? &kLevels[size_t(level - 1)] : nullptr;
}

TileSet candidateTiles(int maxValue, const mm::RandomInt& random) {
    TileSet t{};
    // The centre is drawn first, its edges are copied into the four middle tiles, and those edges
    // are then copied into the corners, so every inner edge is set once and shared by both tiles.
    drawUnsetEdges(tile(t, 5), maxValue, random);
    tile(t, 2).bottom = tile(t, 5).top;
    tile(t, 8).top = tile(t, 5).bottom;
    tile(t, 4).right = tile(t, 5).left;
    tile(t, 6).left = tile(t, 5).right;
    for (int m : {2, 4, 6, 8})
        drawUnsetEdges(tile(t, m), maxValue, random);
    tile(t, 1).right = tile(t, 2).left;
    tile(t, 1).bottom = tile(t, 4).top;
    tile(t, 3).left = tile(t, 2).right;
    tile(t, 3).bottom = tile(t, 6).top;
    tile(t, 7).top = tile(t, 4).bottom;
    tile(t, 7).right = tile(t, 8).left;
    tile(t, 9).top = tile(t, 6).bottom;
    tile(t, 9).left = tile(t, 8).right;
    for (int c : {1, 3, 7, 9})
        drawUnsetEdges(tile(t, c), maxValue, random);
    return t;
}

bool hasIdenticalTiles(const TileSet& tiles) {
    for (size_t a = 0; a < kTiles; ++a)
        for (size_t b = a + 1; b < kTiles; ++b)
            if (tiles[a] == tiles[b]) return true;
    return false;
}

bool usesEveryValue(const TileSet& tiles, int maxValue) {
    // For maxValue 4, each of 1, 2, 3 and 4 must appear on some edge of some tile.
    for (int v = 1; v <= maxValue; ++v) {
        const bool used = std::any_of(tiles.begin(), tiles.end(), [v](const Tile& t) {
            return t.top == v || t.left == v || t.right == v || t.bottom == v;
        });
        if (!used) return false;
    }
    return true;
}

int countArrangements(const TileSet& tiles, int limit) {
    // A limit of 0 or less returns 0 without searching.
    if (limit <= 0) return 0;
    const Neighbours fits(tiles);
    Search search{fits, limit};
    search.place(0, 0);
    return search.count;
}

int countAllOrders(const TileSet& tiles) {
    std::array<int, kTiles> order;
    // Tile indices 0..8 in sorted order, so next_permutation visits all 9! = 362880 orders before
    // returning false.
    std::iota(order.begin(), order.end(), 0);
    int count = 0;
    do {
        count += matches(tiles, order) ? 1 : 0;
    } while (std::next_permutation(order.begin(), order.end()));
    return count;
}

TileSet generateTiles(int maxValue, const mm::RandomInt& random, Counting counting) {
    for (;;) {
        const TileSet tiles = candidateTiles(maxValue, random);
        if (hasIdenticalTiles(tiles) || !usesEveryValue(tiles, maxValue)) continue;
        const int arrangements =
            counting == Counting::Backtracking ? countArrangements(tiles, 2) : countAllOrders(tiles);
        // The home order always fits, so a count of at most 1 means it is the only arrangement.
        if (arrangements <= 1) return tiles;
    }
}

} // namespace tilematch
