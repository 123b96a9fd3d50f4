/*
 * Builds and scores a Sky Float round. The constructor draws the round's pairs and gives each
 * question its balloons with start times, rise times and sway. heightAt turns elapsed time into a
 * height, where 1 means the balloon has gone off the top. pop and timeOut both end in record. Each
 * recorded answer adds one to the tally, and that count moves current() on to the next question.
 */
#include "SkyfloatRound.h"

#include <algorithm>

namespace skyfloat {

// Gives the index of the balloon that carries the product, or -1 when no balloon has it.
int Question::rightBalloon() const {
    for (size_t i = 0; i < balloons.size(); ++i)
        if (balloons[i].number == pair.product()) return int(i);
    return -1;
}

int balloonCount(int difficulty) {
    // Difficulty is clamped to 1..3, which gives 4, 5 or 6 balloons.
    return 3 + std::clamp(difficulty, 1, 3);
}

SkyfloatRound::SkyfloatRound(int difficulty, RandomInt random) : level_(outside::level(difficulty)) {
    const int count = balloonCount(difficulty);
    const qint64 limit = level_.limitMs();
    // At difficulty 2 the wind is 40, so each balloon's sway is 20 plus a draw from random(0, 40).
    const int wind = 10 + 15 * level_.difficulty; // stronger winds at higher levels
    for (const outside::Pair& pair : outside::pickPairs(level_, outside::kRoundQuestions, random)) {
        Question q{pair, {}};
        for (int number :
             outside::choicesAround(pair.product(), outside::nearProducts(pair), count, random)) {
            Balloon b;
            b.number = number;
            // Leave the meadow within the first fifth of the time, one after another.
            b.startMs = limit * random(0, 20) / 100;
            const qint64 flight = limit - b.startMs;
            // The right balloon rises over the whole rest of the time, so it reaches height 1
            // exactly at the limit. The others take 80% to 120% of that: a flight of 8500 ms with
            // a draw of 10 gives 7650 ms.
            b.riseMs = number == pair.product() ? flight : flight * (80 + random(0, 40)) / 100;
            b.sway = wind / 2 + random(0, wind);
            q.balloons.push_back(b);
        }
        questions_.push_back(q);
    }
}

double SkyfloatRound::heightAt(int balloon, qint64 elapsedMs) const {
    const Balloon& b = current().balloons[size_t(balloon)];
    // The result is negative before startMs and reaches 1 at startMs + riseMs.
    return double(elapsedMs - b.startMs) / double(b.riseMs);
}

bool SkyfloatRound::inSky(int balloon, qint64 elapsedMs) const {
    if (finished() || balloon < 0 || balloon >= int(current().balloons.size())) return false;
    const double h = heightAt(balloon, elapsedMs);
    return h < 1;
}

const SkyfloatRound::Answer* SkyfloatRound::pop(int balloon, qint64 elapsedMs) {
    // The limit is checked first, so any pop at or after the limit records a time-out, whichever
    // balloon was asked for.
    if (elapsedMs >= level_.limitMs()) return timeOut();
    if (!inSky(balloon, elapsedMs)) return nullptr;
    const int chosen = current().balloons[size_t(balloon)].number;
    // Only the product scores, and it scores the level's countdown points at that moment; every
    // other number gets 0.
    return record(chosen, chosen == current().pair.product() ? level_.pointsAt(elapsedMs) : 0, elapsedMs);
}

const SkyfloatRound::Answer* SkyfloatRound::timeOut() {
    if (finished()) return nullptr;
    // A time-out stores chosen 0 and the full limit as its time.
    return record(0, 0, level_.limitMs());
}

const SkyfloatRound::Answer* SkyfloatRound::record(int chosen, int points, qint64 elapsedMs) {
    const outside::Pair pair = current().pair;
    // The answer is kept in last_, so the returned pointer stays valid until the next record.
    last_ = {pair, chosen, chosen == pair.product(), points};
    tally_.add({pair.table, pair.multiplier, last_.correct, {quint8(chosen)}}, points, elapsedMs);
    return &last_;
}

} // namespace skyfloat
