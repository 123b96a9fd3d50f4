#include "ReportQueries.h"

#include "ResultLog.h"

#include <cmath>

namespace reports {

std::vector<int> ReportQueries::worksheetDays(qint64 userKey) {
    store_.MarkWorksheetDays(userKey);
    return listedDays(store_.dayFlags());
}

std::vector<int> ReportQueries::sessionDays(qint64 userKey) {
    store_.MarkSessionDays(userKey);
    return listedDays(store_.dayFlags());
}

TablesSummary ReportQueries::tablesSummary(qint64 userKey, const DayRange& range) {
    // Without an answer file the tally is all 0.
    store_.CountTableAnswers(userKey, range.start(), range.end());
    return reports::tablesSummary(store_.tableTally());
}

TableProgress ReportQueries::tableProgress(int table, qint64 userKey, const DayRange& range) {
    store_.LoadTableHistory(table, userKey, range.start(), range.end());
    return reports::tableProgress(store_.tableHistory(), range);
}

std::vector<store::tprogress> ReportQueries::resultLog(qint64 userKey, const DayRange& range) {
    store_.LoadSessions(userKey, range.start(), range.end());
    std::vector<store::tprogress> shown;
    shown.reserve(store_.sessions().size());
    for (const store::tprogress& s : store_.sessions())
        if (shownInLog(s)) shown.push_back(s);
    return shown;
}

GameProgress ReportQueries::gameProgress(int kind, qint64 userKey, const DayRange& range) {
    store_.LoadSessions(userKey, range.start(), range.end());
    return reports::gameProgress(store_.sessions(), kind, range);
}

std::vector<store::tanswer> ReportQueries::sessionAnswers(const store::tprogress& entry, qint64 userKey) {
    store_.LoadSessionAnswers(entry.kind, userKey, dayStart(int(std::floor(entry.timestamp))),
                              entry.sessionKey);
    return store_.sessionAnswers();
}

} // namespace reports
