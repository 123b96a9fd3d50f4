#pragma once

#include "trainer/store/Records.h"

#include <QFuture>
#include <QStringList>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace reports {

// Everything a child's report shows, read once: the child's worksheet answers (".tdw"), the child's
// sessions of the shared session file and the child's game answers (".tda"), each file in one pass.
struct ChildResults {
    qint64 userKey = store::kNoUser;
    // The worksheet answers of each table 1..12 (index 0..11), in file order.
    std::array<std::vector<store::ttableanswer>, 12> tableAnswers;
    std::vector<store::tprogress> sessions; // the child's, file order
    std::vector<store::tanswer> answers;    // file order
    // The days with worksheet answers and with sessions, ascending.
    std::vector<int> worksheetDays;
    std::vector<int> sessionDays;
    // The files left unread because they are too large to be real.
    QStringList damagedFiles;
};

// Reads the child's files in the data folder (ending in '/'). Safe on any thread: it touches nothing
// but the files. Setting *stop ends the reading early with what was read so far.
ChildResults readChildResults(const QString& dataFolder, qint64 userKey,
                              const std::atomic_bool* stop = nullptr);

// readChildResults on the report reader's own thread, one read at a time (a read asked for while
// another runs waits for it). The future holds the results once read; stop ends the read early.
QFuture<ChildResults> readChildResultsLater(const QString& dataFolder, qint64 userKey,
                                            std::shared_ptr<const std::atomic_bool> stop);

} // namespace reports
