#pragma once

#include "ReportDays.h"
#include "trainer/store/Records.h"

#include <array>
#include <vector>

namespace reports {

// One point of a progress chart: a day and its value.
struct DayPoint {
    int day = 0;
    double value = 0;

    bool operator==(const DayPoint&) const = default;
};

// One times table day by day: per cent correct on every day with answers, and the average reaction
// time of the correct answers on every day with a correct answer.
struct TableProgress {
    std::vector<DayPoint> accuracy;
    std::vector<DayPoint> reaction;

    bool hasData() const { return !accuracy.empty(); }
};

// Built in one pass over the answers of the table, whatever their order.
TableProgress tableProgress(const std::vector<store::ttableanswer>& history, const DayRange& range);

inline constexpr int kDifficulties = 3; // Easy, Medium, Hard

// One outside game day by day, one line per difficulty (index 0 Easy .. 2 Hard): per cent correct over
// the day's games, and their average reaction time where the game measured one.
struct GameProgress {
    std::array<std::vector<DayPoint>, kDifficulties> accuracy;
    std::array<std::vector<DayPoint>, kDifficulties> reaction;

    bool hasData() const;
};

// Built in one pass over the sessions; sessions of other kinds or difficulties are left out.
GameProgress gameProgress(const std::vector<store::tprogress>& sessions, int kind, const DayRange& range);

} // namespace reports
