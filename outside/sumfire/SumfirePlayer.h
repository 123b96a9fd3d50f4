#pragma once

#include "SumfireRound.h"
#include "gameshell/TopTen.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace store {
class ResultStore;
}

namespace sumfire {

// The activity kind sumfire's records carry.
int activityKind();

// What the games menu tells the game on its command line: user key, language letter, music and sound
// flags. Anything missing or unreadable leaves its default: no user (the game was started by hand, so
// nothing is written to the trainer's files), English, both off.
struct GameArgs {
    std::optional<qint64> userKey;
    QChar languageLetter = 'E';
    bool music = false;
    bool sounds = false;
};
GameArgs parseArgs(const QStringList& arguments); // without the program name

// The display name of the trainer's user with that key; empty when there is none.
QString playerName(store::ResultStore& store, qint64 userKey);

// The records of the finished round for the trainer's result files under the user key: one answer
// record per question (its two numbers, whether it was right, and as further numbers the two numbers
// and the answer chosen, 0 when the time ran out), then the game's session record (difficulty, correct
// and wrong counts, score, no reaction time).
std::vector<mm::RecordWrite> roundRecords(store::ResultStore& store, qint64 userKey,
                                          const SumfireRound& round);

// The top ten of sumfire: "sumfire_highscores.dat" in the shared folder and in the per-user temporary
// folder (where the trainer's admin option clears it), read from the first that holds scores. The level
// codes are the difficulties 1..3.
mm::TopTen makeTopTen();

} // namespace sumfire
