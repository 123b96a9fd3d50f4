#pragma once

#include "common/RandomInt.h"

#include <array>

namespace tilematch {

constexpr int kTiles = 9; // on a 3 x 3 board, cells numbered row by row: 1 2 3 / 4 5 6 / 7 8 9
constexpr int kSide = 3;

// The numbers on a tile's four edges; 0 while unset.
struct Tile {
    int top = 0;
    int left = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Tile&) const = default;
};

// Tiles 1..9 at indices 0..8; tile t belongs in cell t.
using TileSet = std::array<Tile, kTiles>;

struct Level {
    int maxValue; // edges carry 1..maxValue
    int startScore;
    int lossPerTick;
};

// Levels 1..3; nullptr for any other number.
const Level* findLevel(int level);

// Two different tiles with the same four edges.
bool hasIdenticalTiles(const TileSet& tiles);
// Every value 1..maxValue stands on some edge.
bool usesEveryValue(const TileSet& tiles, int maxValue);

// The number of arrangements of the nine tiles (never rotated) in which all twelve touching edge pairs
// match, counted up to `limit`: the tiles are placed cell by cell and only those that match their left
// and upper neighbours are tried, so the count stops as soon as it reaches the limit.
int countArrangements(const TileSet& tiles, int limit);
// The same count made by testing each of the 9! orders in full; the fast count is checked against it.
int countAllOrders(const TileSet& tiles);

// A candidate set: the centre tile's edges are drawn, then the free edges of tiles 2, 4, 6 and 8, then
// those of the corner tiles 1, 3, 7 and 9 (each tile top, left, right, bottom); edges that touch in the
// home order copy their neighbour, so the home order always fits.
TileSet candidateTiles(int maxValue, const mm::RandomInt& random);

// How generateTiles tells a unique set: the fast count (the game's) or the count over all orders.
enum class Counting { Backtracking, AllOrders };

// Candidate sets until one has exactly one arrangement (the home order), uses every value 1..maxValue
// and holds no two identical tiles.
TileSet generateTiles(int maxValue, const mm::RandomInt& random, Counting counting = Counting::Backtracking);

} // namespace tilematch
