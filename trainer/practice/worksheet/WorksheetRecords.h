#pragma once

#include "WorksheetRun.h"

namespace store {
class ResultStore;
}

namespace worksheet {

// The activity kind of the worksheet in the result files.
constexpr int WorksheetKind = 6;

// Appends a marked run: per question a timed answer and an answer, then the session. False when any
// record could not be written (the others are still tried).
bool storeRun(store::ResultStore& results, const WorksheetRun& run, const Marks& marks, qint64 userKey);

} // namespace worksheet
