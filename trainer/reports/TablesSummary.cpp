/*
 * Turns correct and wrong counts into truncated percentages, their text and bar heights, and
 * copies the store's per-table tally into the summary array; 2 of 3 correct gives 66, "66%" and a
 * bar of 99.
 */
#include "TablesSummary.h"

namespace reports {

int TableStats::percent() const {
    const qint64 n = total();
    // n counts all answers, so no answers give -1, which percentText shows as "---".
    if (n <= 0) return -1;
    // Whole numbers, so that 29 of 100 is 29 and not 28.999...
    return int(qint64(correct) * 100 / n);
}

QString TableStats::percentText() const {
    const int p = percent();
    return p < 0 ? QStringLiteral("---") : QString::number(p) + u'%';
}

int TableStats::barHeight() const {
    const int p = percent();
    // 66 % gives 66 * 3 / 2 = 99 pixels; 0 % and no answers both give no bar.
    return p <= 0 ? 0 : p * 3 / 2;
}

TablesSummary tablesSummary(const std::array<store::ResultStore::TableCount, kTableCount>& tally) {
    TablesSummary summary;
    for (int t = 0; t < kTableCount; ++t)
        summary[size_t(t)] = {tally[size_t(t)].correct, tally[size_t(t)].wrong};
    return summary;
}

} // namespace reports
