// The report queries of ResultStore: each reads its whole file from the start; a file too large to be
// real is not read and is noted (takeDamagedFiles).
#include "ResultStore.h"

#include "DataFolders.h"
#include "StoreFiles.h"
#include "common/DelphiDateTime.h"

#include <cmath>
#include <utility>

namespace store {
namespace {

// Both ends are inclusive, so a record stamped exactly at the end counts; a NaN timestamp fails
// both comparisons and is never contained.
struct Range {
    double from;
    double to;
    bool contains(double t) const { return from <= t && t <= to; }
};

// Both ends go through the same conversion as the timestamps of written records, so they compare
// on one day scale.
Range range(const QDateTime& from, const QDateTime& to) {
    return {mm::toDelphiDateTime(from), mm::toDelphiDateTime(to)};
}

// Day number d sets flags[d - 1]; for example, timestamp 45000.75 gives day 45000 and sets
// flags[44999]. Days below 1 or from kDayFlags on are dropped, which matches the kDayFlags entries
// the constructor gives dayFlags_.
void markDay(std::vector<quint8>& flags, double timestamp) {
    if (!(timestamp >= 1 && timestamp < ResultStore::kDayFlags)) return; // also rejects NaN
    const int day = int(timestamp);
    flags[size_t(day - 1)] = 1;
}

} // namespace

// Reads look only in DataFolder(); records written to the shared documents folder when the data
// folder could not be made are not found here.
QString ResultStore::userFile(qint64 userKey, const char* extension) const {
    return folders_.DataFolder() + userFileName(userKey, QLatin1String(extension));
}

// Any outcome but Read returns false. Only TooLarge is noted, each path once, until
// takeDamagedFiles() empties the list.
bool ResultStore::noteRead(FileRead read, const QString& path) {
    if (read == FileRead::TooLarge && !damagedFiles_.contains(path)) damagedFiles_.append(path);
    return read == FileRead::Read;
}

// The list is handed over and left empty, so each damaged path is reported once per take.
QStringList ResultStore::takeDamagedFiles() {
    return std::exchange(damagedFiles_, {});
}

// Clearing first means a missing or oversized file leaves sessions_ empty rather than holding the
// previous query's results.
void ResultStore::LoadSessions(qint64 userKey, const QDateTime& from, const QDateTime& to) {
    sessions_.clear();
    const Range r = range(from, to);
    const QString path = folders_.DataFolder() + kSessionFile;
    noteRead(forEachReal<tprogress>(path, kResultBlock,
                                    [&](const char* bytes) {
                                        // Check the key and the time in place before decoding the record.
                                        if (recordUserKey(bytes) != userKey ||
                                            !r.contains(recordTimestamp(bytes)))
                                            return;
                                        sessions_.push_back(tprogress::decode(bytes));
                                    }),
             path);
}

void ResultStore::MarkSessionDays(qint64 userKey) {
    // Flags are cleared before the scan, so a user with no sessions ends with all days at zero.
    std::fill(dayFlags_.begin(), dayFlags_.end(), 0);
    const QString path = folders_.DataFolder() + kSessionFile;
    noteRead(forEachReal<tprogress>(path, kResultBlock,
                                    [&](const char* bytes) {
                                        if (recordUserKey(bytes) == userKey)
                                            markDay(dayFlags_, recordTimestamp(bytes));
                                    }),
             path);
}

void ResultStore::MarkWorksheetDays(qint64 userKey) {
    std::fill(dayFlags_.begin(), dayFlags_.end(), 0);
    const QString path = userFile(userKey, ".tdw");
    // The records of the .tdw file are not checked against the user key, since the file's name
    // already picks the user.
    noteRead(forEachReal<ttableanswer>(
                 path, kResultBlock, [&](const char* bytes) { markDay(dayFlags_, recordTimestamp(bytes)); }),
             path);
}

bool ResultStore::CountTableAnswers(qint64 userKey, const QDateTime& from, const QDateTime& to) {
    // This also reloads sessions_ for the same range as a side effect, and the tally is reset
    // before counting.
    LoadSessions(userKey, from, to);
    tableTally_.fill({});
    const Range r = range(from, to);
    const QString path = userFile(userKey, ".tdw");
    return noteRead(forEachReal<ttableanswer>(path, kResultBlock,
                                              [&](const char* bytes) {
                                                  const ttableanswer a = ttableanswer::decode(bytes);
                                                  if (!r.contains(a.timestamp)) return;
                                                  // real records hold a table 1..12
                                                  TableCount& count = tableTally_[size_t(a.table - 1)];
                                                  // For example, a correct answer from table 7 adds
                                                  // one to tableTally_[6].correct.
                                                  ++(a.correct ? count.correct : count.wrong);
                                              }),
                    path);
}

bool ResultStore::LoadTableHistory(int table, qint64 userKey, const QDateTime& from, const QDateTime& to) {
    tableHistory_.clear();
    const Range r = range(from, to);
    const QString path = userFile(userKey, ".tdw");
    return noteRead(forEachReal<ttableanswer>(path, kResultBlock,
                                              [&](const char* bytes) {
                                                  ttableanswer a = ttableanswer::decode(bytes);
                                                  if (a.table == table && r.contains(a.timestamp))
                                                      tableHistory_.push_back(a);
                                              }),
                    path);
}

bool ResultStore::LoadSessionAnswers(int kind, qint64 userKey, const QDateTime& day, qint64 sessionKey) {
    sessionAnswers_.clear();
    // Only the whole day number is compared: a day at 14:00 gives about 45000.583, truncated to
    // 45000, so an answer at 09:00 that day (45000.375) matches.
    const double wanted = std::trunc(mm::toDelphiDateTime(day));
    const QString path = userFile(userKey, ".tda");
    return noteRead(forEachReal<tanswer>(path, kResultBlock,
                                         [&](const char* bytes) {
                                             tanswer a = tanswer::decode(bytes);
                                             if (a.kind == kind && a.sessionKey == sessionKey &&
                                                 std::trunc(a.timestamp) == wanted)
                                                 sessionAnswers_.push_back(a);
                                         }),
                    path);
}

} // namespace store
