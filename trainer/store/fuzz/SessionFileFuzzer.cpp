// The session file (tprogress records): the report queries over arbitrary bytes, an append (which
// pads a torn tail) and a rewrite without one user. Promises checked: the appended record is read back
// and the file keeps whole records; the rewrite leaves none of that user's records.
#include "FuzzData.h"
#include "trainer/store/StoreFiles.h"

using namespace storefuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString file = folder().path(store::kSessionFile);
    if (!folder().holdOnly(file, data, size)) return 0;
    store::ResultStore store = fixedStore();
    // The user of the first record, so that the queries find something.
    const qint64 user = size >= 8 ? store::recordUserKey(reinterpret_cast<const char*>(data)) : 1;
    const QDateTime from(QDate(1900, 1, 1), QTime(0, 0)), to(QDate(2200, 1, 1), QTime(0, 0));
    store.LoadSessions(user, from, to);
    const size_t before = store.sessions().size();
    store.MarkSessionDays(user);
    store.CountTableAnswers(user, from, to);

    if (store.AppendSession(6, 18, 2, user, 4242, 0, 900, 0)) {
        require(sizeOf(file) % store::tprogress::kSize == 0);
        store.LoadSessions(user, from, to);
        require(store.sessions().size() >= before + 1 && store.sessions().back().sessionKey == 4242);
    }
    if (size % 2 == 1 && store.RemoveUserSessions(user)) {
        store.LoadSessions(user, from, to);
        require(store.sessions().empty());
    }
    return 0;
}
