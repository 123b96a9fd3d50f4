#pragma once

#include "common/RandomInt.h"

#include <QtGlobal>
#include <array>
#include <vector>

// The chart drill's question lists, drawn from the tables the child chose.
namespace chart {

inline constexpr int TableCount = 12;
inline constexpr int QuestionCount = 1000;
inline constexpr int MultiplesCount = 125;
inline constexpr int StepsPerEntry = 8;
// A drawn cell differs from the cells of this many entries before it.
inline constexpr int NoRepeatSpan = 3;

using mm::RandomInt;
// selected[t - 1] is true when table t is chosen.
using TableSelection = std::array<bool, TableCount>;

enum class Kind { Multiplication, Multiples };

// One cell of the chart: its row is the table, its column the multiplier.
struct Cell {
    int table = 0;
    int multiplier = 0;
    int product() const { return table * multiplier; }
    bool operator==(const Cell&) const = default;
};

// Eight cells of one table's row, multipliers ascending.
struct MultiplesEntry {
    int table = 0;
    std::array<int, StepsPerEntry> multipliers{};
};

// Why the lists cannot be built.
enum class StartRefusal {
    None,
    NoTable,      // no table chosen
    OnlyTableOne, // "Multiples" with table 1 alone: the 1x row has no multiples to find
};
StartRefusal checkStart(const TableSelection& selected, Kind kind);

// 1000 cells of the chosen tables; none equals one of the three before it.
std::vector<Cell> buildQuestionList(const TableSelection& selected, const RandomInt& random);

// 125 entries of the chosen tables other than table 1; when more than three such tables are chosen no
// entry's table equals one of the three before it. Needs a table other than 1 (checkStart).
std::vector<MultiplesEntry> buildMultiplesList(const TableSelection& selected, const RandomInt& random);

} // namespace chart
