#include "ChildResults.h"

#include "ReportDays.h"
#include "trainer/store/DataFolders.h"
#include "trainer/store/StoreFiles.h"

#include <QPromise>
#include <QThreadPool>

namespace reports {
namespace {

// Sets the flag of the record's day (flag d - 1 for day d) when the day can be listed.
void markDay(std::vector<quint8>& flags, double timestamp) {
    if (!(timestamp >= kFirstListedDay && timestamp < kLastListedDay + 1)) return; // also rejects NaN
    flags[size_t(int(timestamp) - 1)] = 1;
}

} // namespace

ChildResults readChildResults(const QString& dataFolder, qint64 userKey, const std::atomic_bool* stop) {
    ChildResults r;
    r.userKey = userKey;
    const auto note = [&r](store::FileRead read, const QString& path) {
        if (read == store::FileRead::TooLarge) r.damagedFiles.append(path);
    };
    std::vector<quint8> days(kLastListedDay, 0);

    const QString worksheet = dataFolder + store::userFileName(userKey, QStringLiteral(".tdw"));
    note(store::forEachReal<store::ttableanswer>(
             worksheet, store::kResultBlock,
             [&](const char* bytes) {
                 const store::ttableanswer a = store::ttableanswer::decode(bytes);
                 r.tableAnswers[size_t(a.table - 1)].push_back(a); // real records hold a table 1..12
                 markDay(days, a.timestamp);
             },
             stop),
         worksheet);
    r.worksheetDays = listedDays(days);

    std::fill(days.begin(), days.end(), 0);
    const QString sessions = dataFolder + store::kSessionFile;
    note(store::forEachReal<store::tprogress>(
             sessions, store::kResultBlock,
             [&](const char* bytes) {
                 // The key is checked in place: most records of a school's file are other children's.
                 if (store::recordUserKey(bytes) != userKey) return;
                 r.sessions.push_back(store::tprogress::decode(bytes));
                 markDay(days, r.sessions.back().timestamp);
             },
             stop),
         sessions);
    r.sessionDays = listedDays(days);

    const QString answers = dataFolder + store::userFileName(userKey, QStringLiteral(".tda"));
    note(store::forEachReal<store::tanswer>(
             answers, store::kResultBlock,
             [&](const char* bytes) { r.answers.push_back(store::tanswer::decode(bytes)); }, stop),
         answers);
    return r;
}

QFuture<ChildResults> readChildResultsLater(const QString& dataFolder, qint64 userKey,
                                            std::shared_ptr<const std::atomic_bool> stop) {
    // Lives until the program ends; its thread leaves when it has been idle for a while.
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    auto promise = std::make_shared<QPromise<ChildResults>>();
    QFuture<ChildResults> future = promise->future();
    pool.start([promise, dataFolder, userKey, stop] {
        promise->start();
        promise->addResult(readChildResults(dataFolder, userKey, stop.get()));
        promise->finish();
    });
    return future;
}

} // namespace reports
