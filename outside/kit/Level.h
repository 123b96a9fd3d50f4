#pragma once

#include <QtGlobal>

namespace outside {

// The three levels the outside games share: the tables asked (1 up to maxTable, times 1 up to
// maxMultiplier), the seconds a question may take, and the points a question is worth when answered
// at once.
struct Level {
    int difficulty; // 1 Easy, 2 Medium, 3 Hard
    int maxTable;
    int maxMultiplier;
    int secondsPerQuestion;
    int topPoints;

    qint64 limitMs() const { return qint64(secondsPerQuestion) * 1000; }
    // The points of a right answer after elapsedMs: the top points counting down with the time taken
    // to a tenth of them at the limit and after it.
    int pointsAt(qint64 elapsedMs) const;
};

// The points of a right answer worth topPoints at once: counting down with the time taken to a tenth of
// them at limitMs and after it.
int countdownPoints(int topPoints, qint64 limitMs, qint64 elapsedMs);

// The level of a difficulty 1..3; anything else is clamped into that range.
const Level& level(int difficulty);

inline constexpr int kRoundQuestions = 10;

} // namespace outside
