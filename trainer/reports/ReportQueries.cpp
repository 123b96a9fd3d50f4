/*
 * Answers the report window's questions from the ChildResults held in memory: each method filters
 * the stored answers or sessions by a DayRange and hands them to the summary or progress builders.
 */
#include "ReportQueries.h"

#include "ResultLog.h"

#include <cmath>

namespace reports {

TablesSummary ReportQueries::tablesSummary(const DayRange& range) const {
    // Index t holds the right and wrong counts of the answers stored under table index t.
    std::array<store::ResultStore::TableCount, kTableCount> tally{};
    for (size_t t = 0; t < tally.size(); ++t)
        for (const store::ttableanswer& a : results_.tableAnswers[t])
            if (range.contains(a.timestamp)) ++(a.correct ? tally[t].correct : tally[t].wrong);
    return reports::tablesSummary(tally);
}

TableProgress ReportQueries::tableProgress(int table, const DayRange& range) const {
    // A table outside 1..kTableCount gets empty progress, whose hasData is false.
    if (table < 1 || table > kTableCount) return {};
    return reports::tableProgress(results_.tableAnswers[size_t(table - 1)], range);
}

std::vector<store::tprogress> ReportQueries::resultLog(const DayRange& range) const {
    std::vector<store::tprogress> shown;
    for (const store::tprogress& s : results_.sessions)
        if (range.contains(s.timestamp) && shownInLog(s)) shown.push_back(s);
    return shown;
}

GameProgress ReportQueries::gameProgress(int kind, const DayRange& range) const {
    return reports::gameProgress(results_.sessions, kind, range);
}

std::vector<store::tanswer> ReportQueries::sessionAnswers(const store::tprogress& entry) const {
    // Matching also on the floored day keeps answers with the same session key from another day
    // out of the entry.
    const double day = std::floor(entry.timestamp);
    std::vector<store::tanswer> found;
    for (const store::tanswer& a : results_.answers)
        if (a.kind == entry.kind && a.sessionKey == entry.sessionKey && std::floor(a.timestamp) == day)
            found.push_back(a);
    return found;
}

} // namespace reports
