/*
 * Builds an Ore-Quest round of ten division layers and records each nugget pick or timeout. The
 * constructor picks the pairs and, for each layer, a form and the nuggets offered. pick and
 * timeOut both go through record, which adds a tally row, appends to the gold flags and returns
 * the stored Answer.
 */
#include "OrequestRound.h"

#include <algorithm>

namespace orequest {

int Layer::rightNugget() const {
    // The nugget's index holding the answer, or -1 if no nugget holds it.
    const auto it = std::find(nuggets.begin(), nuggets.end(), pair.multiplier);
    return it == nuggets.end() ? -1 : int(it - nuggets.begin());
}

int nuggetCount(int difficulty) {
    // Difficulties outside 1..3 are clamped, so 0 gives 3 nuggets and 7 gives 5.
    return 2 + std::clamp(difficulty, 1, 3);
}

OrequestRound::OrequestRound(int difficulty, RandomInt random) : level_(outside::level(difficulty)) {
    for (const outside::Pair& pair : outside::pickPairs(level_, outside::kRoundQuestions, random)) {
        Layer layer{pair, random(0, 1) == 0 ? Form::Division : Form::MissingFactor, {}};
        // The answers a child mixes up: the neighbours of the answer, the divisor and the number divided
        // by one more or one less.
        const int m = pair.multiplier, t = pair.table;
        // Wrong answers to choose from around m; for 42 ÷ 6 that is 6, 8, 5, 9, 6, 17 and 14.
        const std::vector<int> near{m - 1, m + 1, m - 2, m + 2, t, m + 10, m * 2};
        layer.nuggets = outside::choicesAround(m, near, nuggetCount(difficulty), random);
        layers_.push_back(layer);
    }
}

const OrequestRound::Answer* OrequestRound::pick(int nugget, qint64 elapsedMs) {
    // An index out of range, or a pick after the round is over, is rejected before the time is
    // checked.
    if (finished() || nugget < 0 || nugget >= int(current().nuggets.size())) return nullptr;
    // Once the limit is reached, the pick is ignored and the layer is recorded as timed out.
    if (elapsedMs >= level_.limitMs()) return timeOut();
    const int chosen = current().nuggets[size_t(nugget)];
    return record(chosen, chosen == current().pair.multiplier ? level_.pointsAt(elapsedMs) : 0, elapsedMs);
}

const OrequestRound::Answer* OrequestRound::timeOut() {
    if (finished()) return nullptr;
    return record(0, 0, level_.limitMs());
}

const OrequestRound::Answer* OrequestRound::record(int chosen, int points, qint64 elapsedMs) {
    const Layer& layer = current();
    const outside::Pair& p = layer.pair;
    // last_ is overwritten by every record, so a returned pointer only describes the latest
    // answer.
    last_ = {layer, chosen, chosen == p.multiplier, points};
    gold_.push_back(last_.correct);
    tally_.add(
        {p.product(), p.table, last_.correct, {quint8(p.multiplier), quint8(chosen), quint8(layer.form)}},
        points, elapsedMs);
    return &last_;
}

} // namespace orequest
