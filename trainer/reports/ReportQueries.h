#pragma once

#include "ChildResults.h"
#include "ProgressSeries.h"
#include "ReportDays.h"
#include "TablesSummary.h"

#include <vector>

namespace reports {

// What the report window shows, from the results read once; no call reads a file.
class ReportQueries {
public:
    explicit ReportQueries(ChildResults results = {}) : results_(std::move(results)) {}

    qint64 userKey() const { return results_.userKey; }
    const QStringList& damagedFiles() const { return results_.damagedFiles; }

    // The days with worksheet answers (the tables views) or with sessions (the log views), ascending.
    const std::vector<int>& worksheetDays() const { return results_.worksheetDays; }
    const std::vector<int>& sessionDays() const { return results_.sessionDays; }

    TablesSummary tablesSummary(const DayRange& range) const;
    TableProgress tableProgress(int table, const DayRange& range) const;
    // The sessions that can be shown, in file order.
    std::vector<store::tprogress> resultLog(const DayRange& range) const;
    GameProgress gameProgress(int kind, const DayRange& range) const;
    // The questions of a log entry: the answers of its kind and session key on its day.
    std::vector<store::tanswer> sessionAnswers(const store::tprogress& entry) const;

private:
    ChildResults results_;
};

} // namespace reports
