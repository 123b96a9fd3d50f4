/*
 * Builds the random question lists for the chart drill from the chosen tables. checkStart tells
 * whether a drill can be built at all. buildQuestionList and buildMultiplesList draw through the
 * caller's RandomInt and redraw any pick that repeats one of the last NoRepeatSpan picks. Both
 * return an empty list when no usable table is chosen.
 */
#include "ChartLists.h"

#include <algorithm>

namespace chart {

namespace {

std::vector<int> chosenTables(const TableSelection& selected, bool withTableOne) {
    std::vector<int> tables;
    for (int t = 1; t <= TableCount; ++t)
        if (selected[t - 1] && (withTableOne || t != 1)) tables.push_back(t);
    return tables;
}

int draw(const std::vector<int>& from, const RandomInt& random) {
    // Needs a non-empty list, since an empty one would ask for an index from 0 to -1.
    return from[size_t(random(0, int(from.size()) - 1))];
}

// Whether one of the up to `span` items before index i of the list matches.
template <class List, class Match> bool inPrevious(const List& list, size_t i, Match match) {
    // Near the start fewer items exist: at i = 1 only item 0 is checked.
    for (size_t back = 1; back <= NoRepeatSpan && back <= i; ++back)
        if (match(list[i - back])) return true;
    return false;
}

} // namespace

StartRefusal checkStart(const TableSelection& selected, Kind kind) {
    if (chosenTables(selected, true).empty()) return StartRefusal::NoTable;
    // Multiples leaves table 1 out, so table 1 alone is refused only for that kind.
    if (kind == Kind::Multiples && chosenTables(selected, false).empty()) return StartRefusal::OnlyTableOne;
    return StartRefusal::None;
}

std::vector<Cell> buildQuestionList(const TableSelection& selected, const RandomInt& random) {
    const std::vector<int> tables = chosenTables(selected, true);
    std::vector<Cell> list;
    if (tables.empty()) return list;
    list.reserve(QuestionCount);
    for (size_t j = 0; j < QuestionCount; ++j) {
        Cell cell;
        // Every table has 12 cells and at most three are ruled out, so a fresh draw always exists.
        do {
            cell = {draw(tables, random), random(1, TableCount)};
        } while (inPrevious(list, list.size(), [&](const Cell& before) { return before == cell; }));
        list.push_back(cell);
    }
    return list;
}

std::vector<MultiplesEntry> buildMultiplesList(const TableSelection& selected, const RandomInt& random) {
    // Table 1 never takes part; the tables must vary only when there are enough of them to vary.
    const std::vector<int> tables = chosenTables(selected, false);
    std::vector<MultiplesEntry> list;
    if (tables.empty()) return list;
    // With three or fewer tables, ruling out the last three could leave no table to draw and the
    // loop would not end. With tables 2 and 5 alone, repeats are allowed.
    const bool vary = tables.size() > NoRepeatSpan;
    list.reserve(MultiplesCount);
    for (size_t i = 0; i < MultiplesCount; ++i) {
        MultiplesEntry entry;
        do {
            entry.table = draw(tables, random);
        } while (vary && inPrevious(list, list.size(), [&](const MultiplesEntry& before) {
                     return before.table == entry.table;
                 }));
        for (size_t k = 0; k < StepsPerEntry; ++k) {
            int m;
            // Rejects a multiplier already among the first k. With at most seven taken out of
            // twelve, a free one exists.
            do {
                m = random(1, TableCount);
            } while (std::find(entry.multipliers.begin(), entry.multipliers.begin() + k, m) !=
                     entry.multipliers.begin() + k);
            entry.multipliers[k] = m;
        }
        // Sorting puts the steps in order of column along the row.
        std::sort(entry.multipliers.begin(), entry.multipliers.end());
        list.push_back(entry);
    }
    return list;
}

} // namespace chart
