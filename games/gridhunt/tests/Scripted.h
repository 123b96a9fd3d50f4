#pragma once

#include "common/RandomInt.h"

#include <deque>
#include <memory>
#include <stdexcept>

namespace gridhunt::test {

// A random generator that returns the given values in turn, then `fallback`'s draws; it counts the draws
// and fails the test when a value lies outside the range asked for.
class Scripted {
public:
    explicit Scripted(std::deque<int> values, mm::RandomInt fallback = mm::seededRandom(1))
        : state_(std::make_shared<State>(State{std::move(values), std::move(fallback), 0})) {}

    mm::RandomInt random() const {
        return [s = state_](int lo, int hi) {
            ++s->draws;
            if (s->values.empty()) return s->fallback(lo, hi);
            const int v = s->values.front();
            s->values.pop_front();
            if (v < lo || v > hi) throw std::out_of_range("scripted value outside the range drawn");
            return v;
        };
    }
    int draws() const { return state_->draws; }
    bool used() const { return state_->values.empty(); }

private:
    struct State {
        std::deque<int> values;
        mm::RandomInt fallback;
        int draws;
    };
    std::shared_ptr<State> state_;
};

} // namespace gridhunt::test
