#include "WorksheetRecords.h"

#include "trainer/store/ResultStore.h"

#include <cmath>

namespace worksheet {

bool storeRun(store::ResultStore& results, const WorksheetRun& run, const Marks& marks, qint64 userKey) {
    bool ok = true;
    const qint64 session = run.sessionKey();
    for (int i = 0; i < QuestionCount; ++i) {
        const tquestion& q = run.questions()[i];
        ok &= results.AppendTimedAnswer(WorksheetKind, q.table, q.multiplier, userKey, session, q.correct,
                                        int(marks.reactionMs[i]));
        ok &= results.AppendAnswer(WorksheetKind, q.left, q.right, userKey, session, q.correct);
    }
    ok &= results.AppendSession(WorksheetKind, marks.correct, marks.wrong, userKey, session, 0,
                                int(std::trunc(marks.averageMs)), 0);
    return ok;
}

} // namespace worksheet
