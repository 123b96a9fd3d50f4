#pragma once

#include "DiscstackModel.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace discstack {

// The demonstration's model: three pegs of letters ('A' + k - 1 for disc k, blank when empty), their
// heights, and the source and target of every move made.
class TowerModel {
public:
    static constexpr int kPositions = 11;

    // The first peg holds discs n..1 from the bottom, the others are empty; no moves yet.
    void reset(int n);
    // Moves the k top discs from one peg to another through the third, the optimal way. After every
    // single move, afterMove runs with the number of moves made so far.
    void moveTower(int k, int from, int to, int via, const std::function<void(int)>& afterMove);
    // Moves the top disc of one peg onto another.
    void move(int from, int to);

    int height(int peg) const { return heights_[size_t(peg)]; }
    // The letter at position j (0 = bottom) of a peg.
    QChar at(int peg, int j) const { return QChar(pegs_[size_t(peg)][size_t(j)]); }
    int moveCount() const { return int(sources_.size()); }
    const std::vector<int>& sources() const { return sources_; }
    const std::vector<int>& targets() const { return targets_; }

    // The discs as shown: model peg 0 on the left peg, peg 2 in the middle, peg 1 on the right.
    DiscBoard toBoard() const;

private:
    std::array<std::array<char, kPositions>, 3> pegs_{};
    std::array<int, 3> heights_{};
    std::vector<int> sources_, targets_;
};

} // namespace discstack
