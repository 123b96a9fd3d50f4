/*
 * Turns stored answers or game sessions into day-by-day chart points. Each record inside the range
 * is added to the totals of its day (and, for games, of its difficulty); collect then walks those
 * days in order and emits an accuracy point for each day with at least one answer and a reaction
 * point for each day with at least one measured time. Days without data give no point, so a series
 * can be shorter than the range and have gaps.
 */
#include "ProgressSeries.h"

namespace reports {
namespace {

// The sums of one day.
struct DayTotals {
    qint64 correct = 0;
    qint64 wrong = 0;
    qint64 reactionSum = 0;
    qint64 reactionCount = 0;
};

// Percentages and averages of the days that have them, in day order.
void collect(const std::vector<DayTotals>& days, int firstDay, std::vector<DayPoint>& accuracy,
             std::vector<DayPoint>& reaction) {
    // Index i is the day's place in the range, so with firstDay 40000 the third entry (i 2)
    // becomes day 40002.
    for (size_t i = 0; i < days.size(); ++i) {
        const DayTotals& d = days[i];
        const int day = firstDay + int(i);
        // For example, 3 correct and 1 wrong give 3 * 100 / 4 = 75 per cent.
        if (d.correct + d.wrong >= 1)
            accuracy.push_back({day, double(d.correct) * 100.0 / double(d.correct + d.wrong)});
        if (d.reactionCount >= 1) reaction.push_back({day, double(d.reactionSum) / double(d.reactionCount)});
    }
}

} // namespace

TableProgress tableProgress(const std::vector<store::ttableanswer>& history, const DayRange& range) {
    // A range with last before first gives zero days; indexOf then returns -1 for every timestamp,
    // so the empty vector is never indexed.
    std::vector<DayTotals> days(size_t(std::max(range.days(), 0)));
    for (const store::ttableanswer& a : history) {
        const int i = range.indexOf(a.timestamp);
        if (i < 0) continue;
        DayTotals& d = days[size_t(i)];
        // Exactly one of the two counters is incremented, chosen by the answer's outcome.
        ++(a.correct ? d.correct : d.wrong);
        // Wrong answers carry no reaction time.
        if (a.correct && a.reactionMs >= 0) {
            d.reactionSum += a.reactionMs;
            ++d.reactionCount;
        }
    }
    TableProgress progress;
    collect(days, range.first, progress.accuracy, progress.reaction);
    return progress;
}

// Only the accuracy series are looked at, across all difficulties.
bool GameProgress::hasData() const {
    for (const auto& series : accuracy)
        if (!series.empty()) return true;
    return false;
}

GameProgress gameProgress(const std::vector<store::tprogress>& sessions, int kind, const DayRange& range) {
    std::array<std::vector<DayTotals>, kDifficulties> days;
    for (auto& level : days)
        level.resize(size_t(std::max(range.days(), 0)));
    for (const store::tprogress& s : sessions) {
        const int i = range.indexOf(s.timestamp);
        // Difficulty 1..kDifficulties maps to index 0..kDifficulties-1; any other kind, difficulty
        // or day outside the range is skipped.
        if (s.kind != kind || s.difficulty < 1 || s.difficulty > kDifficulties || i < 0) continue;
        // Negative counts are dropped so every accuracy value stays between 0 and 100.
        if (s.correct < 0 || s.wrong < 0) continue;
        DayTotals& d = days[size_t(s.difficulty - 1)][size_t(i)];
        d.correct += s.correct;
        d.wrong += s.wrong;
        // -1: the game measures no reaction time.
        if (s.reactionMs >= 0) {
            d.reactionSum += s.reactionMs;
            ++d.reactionCount;
        }
    }
    GameProgress progress;
    for (int level = 0; level < kDifficulties; ++level)
        collect(days[size_t(level)], range.first, progress.accuracy[size_t(level)],
                progress.reaction[size_t(level)]);
    return progress;
}

} // namespace reports
