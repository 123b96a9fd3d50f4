#pragma once

#include "ProgressSeries.h"
#include "ReportDays.h"
#include "TablesSummary.h"
#include "trainer/store/ResultStore.h"

#include <vector>

namespace reports {

// What the report window shows, read through the result store. Every call is one sequential pass over
// each file it needs (the summary reads the session file as well, as the store's tally does); the day
// by day views put each record into its day as it passes, so nothing is read again per day.
class ReportQueries {
public:
    explicit ReportQueries(store::ResultStore& store) : store_(store) {}

    // The days with worksheet answers (the tables views) or with sessions (the log views), ascending.
    std::vector<int> worksheetDays(qint64 userKey);
    std::vector<int> sessionDays(qint64 userKey);

    TablesSummary tablesSummary(qint64 userKey, const DayRange& range);
    TableProgress tableProgress(int table, qint64 userKey, const DayRange& range);
    // The sessions that can be shown, in file order.
    std::vector<store::tprogress> resultLog(qint64 userKey, const DayRange& range);
    GameProgress gameProgress(int kind, qint64 userKey, const DayRange& range);
    // The questions of a log entry: the answers of its kind and session key on its day.
    std::vector<store::tanswer> sessionAnswers(const store::tprogress& entry, qint64 userKey);

private:
    store::ResultStore& store_;
};

} // namespace reports
