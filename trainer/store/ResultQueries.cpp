// The report queries of ResultStore: each reads its whole file from the start.
#include "ResultStore.h"

#include "DataFolders.h"
#include "StoreFiles.h"
#include "common/DelphiDateTime.h"

#include <cmath>

namespace store {
namespace {

struct Range {
    double from;
    double to;
    bool contains(double t) const { return from <= t && t <= to; }
};

Range range(const QDateTime& from, const QDateTime& to) {
    return {mm::toDelphiDateTime(from), mm::toDelphiDateTime(to)};
}

void markDay(std::vector<quint8>& flags, double timestamp) {
    if (!(timestamp >= 1 && timestamp < ResultStore::kDayFlags)) return; // also rejects NaN
    const int day = int(timestamp);
    flags[size_t(day - 1)] = 1;
}

QString userFile(qint64 userKey, const char* extension) {
    return DataFolder() + UserFileName(userKey, QLatin1String(extension));
}

} // namespace

void ResultStore::LoadSessions(qint64 userKey, const QDateTime& from, const QDateTime& to) {
    sessions_.clear();
    const Range r = range(from, to);
    ForEachReal<tprogress>(DataFolder() + kSessionFile, kResultBlock, [&](const char* bytes) {
        // Check the key and the time in place before decoding the whole record.
        if (RecordUserKey(bytes) != userKey || !r.contains(RecordTimestamp(bytes))) return;
        sessions_.push_back(tprogress::decode(bytes));
    });
}

void ResultStore::MarkSessionDays(qint64 userKey) {
    std::fill(dayFlags_.begin(), dayFlags_.end(), 0);
    ForEachReal<tprogress>(DataFolder() + kSessionFile, kResultBlock, [&](const char* bytes) {
        if (RecordUserKey(bytes) == userKey) markDay(dayFlags_, RecordTimestamp(bytes));
    });
}

void ResultStore::MarkWorksheetDays(qint64 userKey) {
    std::fill(dayFlags_.begin(), dayFlags_.end(), 0);
    ForEachReal<ttableanswer>(userFile(userKey, ".tdw"), kResultBlock,
                              [&](const char* bytes) { markDay(dayFlags_, RecordTimestamp(bytes)); });
}

bool ResultStore::CountTableAnswers(qint64 userKey, const QDateTime& from, const QDateTime& to) {
    LoadSessions(userKey, from, to);
    tableTally_.fill({});
    const Range r = range(from, to);
    return ForEachReal<ttableanswer>(userFile(userKey, ".tdw"), kResultBlock, [&](const char* bytes) {
        const ttableanswer a = ttableanswer::decode(bytes);
        if (!r.contains(a.timestamp)) return;
        TableCount& count = tableTally_[size_t(a.table - 1)]; // real records hold a table 1..12
        ++(a.correct ? count.correct : count.wrong);
    });
}

bool ResultStore::LoadTableHistory(int table, qint64 userKey, const QDateTime& from, const QDateTime& to) {
    tableHistory_.clear();
    const Range r = range(from, to);
    return ForEachReal<ttableanswer>(userFile(userKey, ".tdw"), kResultBlock, [&](const char* bytes) {
        ttableanswer a = ttableanswer::decode(bytes);
        if (a.table == table && r.contains(a.timestamp)) tableHistory_.push_back(a);
    });
}

bool ResultStore::LoadSessionAnswers(int kind, qint64 userKey, const QDateTime& day, qint64 sessionKey) {
    sessionAnswers_.clear();
    const double wanted = std::trunc(mm::toDelphiDateTime(day));
    return ForEachReal<tanswer>(userFile(userKey, ".tda"), kResultBlock, [&](const char* bytes) {
        tanswer a = tanswer::decode(bytes);
        if (a.kind == kind && a.sessionKey == sessionKey && std::trunc(a.timestamp) == wanted)
            sessionAnswers_.push_back(a);
    });
}

} // namespace store
