#pragma once

#include "WorksheetRun.h"
#include "common/PendingRecords.h"

#include <vector>

namespace store {
class ResultStore;
}

namespace worksheet {

// The activity kind of the worksheet in the result files.
constexpr int WorksheetKind = 6;

// The records of a marked run, stamped now: per question a timed answer and an answer, then the session.
std::vector<mm::RecordWrite> runRecords(const store::ResultStore& results, const WorksheetRun& run,
                                        const Marks& marks, qint64 userKey);

} // namespace worksheet
