/*
 * Turns a marked run into result records. Each question gives two records: a timed answer keyed by
 * table and multiplier, and a plain answer keyed by the factors as shown. One session record
 * follows, holding the correct and wrong counts and the average time.
 */
#include "WorksheetRecords.h"

#include "trainer/store/ResultStore.h"

#include <cmath>

namespace worksheet {

std::vector<mm::RecordWrite> runRecords(const store::ResultStore& results, const WorksheetRun& run,
                                        const Marks& marks, qint64 userKey) {
    std::vector<mm::RecordWrite> records;
    const qint64 session = run.sessionKey();
    for (int i = 0; i < QuestionCount; ++i) {
        const tquestion& q = run.questions()[i];
        records.push_back(results.timedAnswerRecord(WorksheetKind, q.table, q.multiplier, userKey, session,
                                                    q.correct, int(marks.reactionMs[i])));
        records.push_back(results.answerRecord(WorksheetKind, q.left, q.right, userKey, session, q.correct));
    }
    // The average is truncated here, not rounded as on screen, so 1234.9 ms is stored as 1234.
    records.push_back(results.sessionRecord(WorksheetKind, marks.correct, marks.wrong, userKey, session, 0,
                                            int(std::trunc(marks.averageMs)), 0));
    return records;
}

} // namespace worksheet
