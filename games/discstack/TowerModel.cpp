/*
 * Solves three letter pegs by the recursive optimal method, logging each move's source and target,
 * and turns the stacks into a DiscBoard; reset prepares what moveTower, move and toBoard use.
 */
#include "TowerModel.h"

namespace discstack {

void TowerModel::reset(int n) {
    for (auto& peg : pegs_)
        peg.fill(' ');
    heights_ = {n, 0, 0};
    for (int j = 0; j < n; ++j)
        pegs_[0][size_t(j)] = char('A' + (n - j) - 1);
    sources_.clear();
    targets_.clear();
    // The optimal solution takes 2^n - 1 moves, 63 for n = 6.
    sources_.reserve(size_t((1 << n) - 1));
    targets_.reserve(size_t((1 << n) - 1));
}

void TowerModel::moveTower(int k, int from, int to, int via, const std::function<void(int)>& afterMove) {
    if (k <= 0) return;
    moveTower(k - 1, from, via, to, afterMove);
    move(from, to);
    if (afterMove) afterMove(moveCount());
    moveTower(k - 1, via, to, from, afterMove);
}

void TowerModel::move(int from, int to) {
    int& top = heights_[size_t(from)];
    const char disc = pegs_[size_t(from)][size_t(top - 1)];
    pegs_[size_t(from)][size_t(--top)] = ' ';
    pegs_[size_t(to)][size_t(heights_[size_t(to)]++)] = disc;
    sources_.push_back(from);
    targets_.push_back(to);
}

DiscBoard TowerModel::toBoard() const {
    constexpr std::array<int, 3> shownPeg = {0, 2, 1};
    DiscBoard board;
    for (int peg = 0; peg < 3; ++peg)
        for (int j = 0; j < heights_[size_t(peg)]; ++j) {
            const int disc = pegs_[size_t(peg)][size_t(j)] - 'A' + 1;
            board.setPos(disc, discPlace(disc, shownPeg[size_t(peg)], j));
        }
    return board;
}

} // namespace discstack
