#pragma once

#include "trainer/store/ResultStore.h"

#include <QString>
#include <array>

namespace reports {

inline constexpr int kTableCount = 12;

// One times table's worksheet answers over the chosen days, as the summary grid and bar show them.
struct TableStats {
    int correct = 0;
    int wrong = 0;

    qint64 total() const { return qint64(correct) + wrong; }
    // Per cent correct, truncated toward zero; -1 when there are no answers.
    int percent() const;
    // "66%", or "---" when there are no answers.
    QString percentText() const;
    // The bar: 1.5 pixels per per cent (150 for 100 %), 0 without answers.
    int barHeight() const;
};

using TablesSummary = std::array<TableStats, kTableCount>;

// The statistics of tables 1..12 (index 0..11) from the store's tally.
TablesSummary tablesSummary(const std::array<store::ResultStore::TableCount, kTableCount>& tally);

} // namespace reports
