#pragma once

#include "RoundResult.h"
#include "common/RecordAppend.h"
#include "gameshell/TopTen.h"

#include <QString>
#include <vector>

namespace store {
class ResultStore;
}

namespace outside {

// The activity kind of an outside game by its program name ("sumfire" -> 4); 0 for no such game.
int activityKind(const char* program);

// The display name of the trainer's user with that key; empty when there is none.
QString playerName(store::ResultStore& store, qint64 userKey);

// The records of a finished round for the trainer's result files under the user key, in one new
// session: one answer record per question, then the round's session record.
std::vector<mm::RecordWrite> roundRecords(store::ResultStore& store, qint64 userKey, int kind,
                                          const RoundResult& round);

// The top ten of an outside game: "<program>_highscores.dat" in the shared folder (ending in '/') and
// in the per-user temporary folder (where the trainer's admin option clears it), read from the first
// that holds scores. The level codes are the difficulties 1..3.
mm::TopTen makeTopTen(const char* program, const QString& sharedFolder);

} // namespace outside
