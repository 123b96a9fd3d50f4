#pragma once

namespace mm {

// What one tick of a game's score countdown did: nothing (no game running), counted the score down,
// or found the time up.
enum class TickResult { Stopped, Counted, TimeOut };

// The countdown score of the games: a tick takes `step` off a score that is still above it and
// returns true; otherwise the time is up, the score is left as it is and the game ends itself.
inline bool countDown(int& score, int step) {
    if (step >= score) return false;
    score -= step;
    return true;
}

} // namespace mm
