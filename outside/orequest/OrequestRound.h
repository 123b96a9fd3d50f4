#pragma once

#include "outside/kit/Level.h"
#include "outside/kit/Questions.h"
#include "outside/kit/RoundTally.h"

#include <vector>

namespace orequest {

using outside::RandomInt;

// How a layer asks for the missing factor: "42 ÷ 6 = ?" or "? × 6 = 42" (the answer 7 either way).
enum class Form { Division = 1, MissingFactor = 2 };

// One layer of the shaft: the division pair (the table is the divisor, the multiplier the answer), the
// form it is asked in and the nuggets to pick from, one of them the answer.
struct Layer {
    outside::Pair pair;
    Form form = Form::Division;
    std::vector<int> nuggets;
    int rightNugget() const;
};

// The number of nuggets in a layer of a level: 3, 4 or 5.
int nuggetCount(int difficulty);

// One round of Ore-Quest: ten layers down to the treasure, each a division at the difficulty
// (divisors 1..maxTable, answers 1..maxMultiplier) answered by picking a nugget before the time is up.
// Every layer is dug through whatever the pick; a right pick finds its gold and scores the level's
// countdown points.
class OrequestRound {
public:
    struct Answer {
        Layer layer;
        int chosen = 0; // the nugget's number, 0 when the time ran out
        bool correct = false;
        int points = 0;
    };

    OrequestRound(int difficulty, RandomInt random);

    const outside::Level& level() const { return level_; }
    bool finished() const { return tally_.count() == outside::kRoundQuestions; }
    int depth() const { return tally_.count(); } // layers dug, 0..10
    const Layer& current() const { return layers_[size_t(depth())]; }
    const std::vector<Layer>& layers() const { return layers_; }
    // Whether the gold of each layer dug was found.
    const std::vector<bool>& gold() const { return gold_; }

    // Picks nugget i after elapsedMs (the time running out when elapsedMs reaches the limit first);
    // nullptr when the round is over or there is no such nugget.
    const Answer* pick(int nugget, qint64 elapsedMs);
    const Answer* timeOut();

    int score() const { return tally_.score(); }
    const outside::RoundTally& tally() const { return tally_; }
    // The records' numbers: first the number divided, second the divisor; further numbers the answer,
    // the nugget picked (0 for none) and the form (1 division, 2 missing factor).
    outside::RoundResult result() const { return tally_.result(level_.difficulty); }

private:
    const Answer* record(int chosen, int points, qint64 elapsedMs);

    const outside::Level& level_;
    std::vector<Layer> layers_;
    std::vector<bool> gold_;
    outside::RoundTally tally_;
    Answer last_;
};

} // namespace orequest
