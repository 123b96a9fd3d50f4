/*
 * Builds a Mouse Trail round and applies the player's steps to it. makeGrid lays out the trail
 * with a randomised depth-first walk and fills every other tile with trap numbers. TrailRound then
 * checks each step against the next trail tile. A wrong tile only remembers the first trap of that
 * step, while a right tile or a timeout records the step in the tally and moves the mouse on.
 */
#include "TrailRound.h"

#include <algorithm>
#include <array>

namespace mousetrail {

namespace {

// One tile for the start, one per question, and one for the cheese.
constexpr int kTrailTiles = outside::kRoundQuestions + 2; // the start, ten multiples and the cheese

// Depth-first search for a self-avoiding path of kTrailTiles tiles. It extends path in place and
// undoes each dead-end tile with pop_back, so on success path holds the whole trail from the start
// tile.
bool walk(std::vector<QPoint>& path, RandomInt& random) {
    if (int(path.size()) == kTrailTiles) return true;
    std::array<QPoint, 4> moves{QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    // Fisher–Yates shuffle of the four moves, so each branch of the search tries the directions in
    // a random order.
    for (int i = 3; i > 0; --i)
        std::swap(moves[size_t(i)], moves[size_t(random(0, i))]);
    for (const QPoint& m : moves) {
        const QPoint next = path.back() + m;
        if (!inGrid(next) || std::find(path.begin(), path.end(), next) != path.end()) continue;
        path.push_back(next);
        if (walk(path, random)) return true;
        path.pop_back();
    }
    return false;
}

} // namespace

Grid makeGrid(int table, RandomInt& random) {
    Grid grid;
    grid.table = table;
    // The start is in column 0 on a random row, drawn with bounds 0..kRows - 1 inclusive.
    std::vector<QPoint> path{QPoint(0, random(0, kRows - 1))};
    walk(path, random); // a 7 x 5 grid always holds a path of twelve tiles from its left edge
    grid.start = path.front();
    grid.cheese = path.back();
    // The trail keeps only the tiles between the start and the cheese, ten of them.
    grid.trail.assign(path.begin() + 1, path.end() - 1);
    // Traps: numbers up to the tenth multiple and a little beyond that are no multiples of the table,
    // the ones next to the multiples first.
    std::vector<int> traps;
    // Every number from 1 to 11 × table that the table doesn't divide; for table 3 that is the 22
    // numbers 1, 2, 4, 5, … 32.
    for (int n = 1; n <= table * 11; ++n)
        if (n % table != 0) traps.push_back(n);
    grid.numbers.assign(size_t(kColumns * kRows), 0);
    for (size_t i = 0; i < grid.trail.size(); ++i)
        grid.numbers[size_t(grid.trail[i].y() * kColumns + grid.trail[i].x())] = table * int(i + 1);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const QPoint tile(x, y);
            // The start and the cheese keep 0, and trail tiles already hold their multiple; trap
            // numbers may repeat across tiles.
            if (tile == grid.start || tile == grid.cheese || grid.numberAt(tile) != 0) continue;
            grid.numbers[size_t(y * kColumns + x)] = traps[size_t(random(0, int(traps.size()) - 1))];
        }
    return grid;
}

TrailRound::TrailRound(int difficulty, RandomInt random) : level_(outside::level(difficulty)) {
    // The table is drawn from 2 to maxTable inclusive; for example, maxTable 5 gives 2 + 0..3.
    grid_ = makeGrid(2 + random(0, level_.maxTable - 2), random);
    mouse_ = grid_.start;
}

TrailRound::Step TrailRound::step(QPoint tile, qint64 elapsedMs) {
    if (finished() || !inGrid(tile) || !neighbours(tile, mouse_) || tile == grid_.start) return Step::Ignored;
    // Trail tiles before this one have already been walked, so the mouse can't step back onto
    // them.
    const auto walked = grid_.trail.begin() + steps();
    if (std::find(grid_.trail.begin(), walked, tile) != walked) return Step::Ignored;
    // The time is checked only after the tile passes the checks above, so even a late but valid
    // tap ends the step as a timeout.
    if (elapsedMs >= level_.limitMs()) {
        timeOut();
        return Step::Ignored;
    }
    const int number = grid_.numberAt(tile);
    if (tile != grid_.trail[size_t(steps())]) {
        // Only the first wrong tile of a step is kept, and the mouse stays where it is. The cheese
        // has number 0, so it is stored as -1 to mark the step as tried, and max(-1, 0) later
        // records it as 0.
        if (firstTry_ == 0) firstTry_ = number == 0 ? -1 : number; // the cheese counts as a trap too
        return Step::Trap;
    }
    // A step right at the first try records the multiple and its countdown points. After a trap it
    // records the first trap's number and no points, so it counts wrong.
    moveOn(firstTry_ == 0 ? number : std::max(firstTry_, 0), firstTry_ == 0 ? level_.pointsAt(elapsedMs) : 0,
           elapsedMs);
    return Step::Right;
}

bool TrailRound::timeOut() {
    if (finished()) return false;
    // Records whatever trap was hit this step, or 0 if none; in both cases the step counts wrong,
    // with zero points, at the full limit.
    moveOn(std::max(firstTry_, 0), 0, level_.limitMs());
    return true;
}

void TrailRound::moveOn(int chosen, int points, qint64 elapsedMs) {
    // Read before tally_.add, because steps() grows by one when the row is added.
    const int multiple = nextMultiple();
    tally_.add({grid_.table, steps() + 1, chosen == multiple, {quint8(chosen)}}, points, elapsedMs);
    // steps() - 1 now indexes the trail tile of the step just recorded.
    mouse_ = grid_.trail[size_t(steps() - 1)];
    firstTry_ = 0;
    if (finished()) mouse_ = grid_.cheese;
}

} // namespace mousetrail
