#pragma once

#include "common/ScoreCountdown.h"

#include <functional>

class QTimer;

namespace mm {

// Shows one tick of a game's score countdown: with no game running `timer` stops; a score counted down
// is shown; when the time is up the timer stops, 0 is shown and `timeUp` runs.
void showCountdownTick(TickResult tick, QTimer* timer, int score, const std::function<void(int)>& show,
                       const std::function<void()>& timeUp);

} // namespace mm
