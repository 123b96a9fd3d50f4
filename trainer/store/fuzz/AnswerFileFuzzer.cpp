// A user's answer file (tanswer records): the session query over arbitrary bytes and an append (which
// pads a torn tail). Promise checked: the appended answer is read back and the file keeps whole
// records.
#include "FuzzData.h"
#include "trainer/store/DataFolders.h"

using namespace storefuzz;

namespace {

constexpr qint64 kUser = 0x0123456789ABCDEF;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString file = folder().path(store::userFileName(kUser, QStringLiteral(".tda")));
    if (!folder().holdOnly(file, data, size)) return 0;
    store::ResultStore store = fixedStore();
    // The kind, day and session of the first record, so that the query finds something.
    store::tanswer first;
    if (size >= store::tanswer::kSize) first = store::tanswer::decode(reinterpret_cast<const char*>(data));
    const QDateTime day = mm::fromDelphiDateTime(first.timestamp);
    store.LoadSessionAnswers(first.kind, kUser, day.isValid() ? day : QDateTime::currentDateTime(),
                             first.sessionKey);

    const QDateTime now(QDate(2024, 5, 6), QTime(10, 20, 30));
    store.LoadSessionAnswers(3, kUser, now, 4242);
    const size_t before = store.sessionAnswers().size();
    if (store.AppendAnswer(3, 7, 8, kUser, 4242, true, {1, 2, 3, 4, 5})) {
        require(sizeOf(file) % store::tanswer::kSize == 0);
        store.LoadSessionAnswers(3, kUser, now, 4242);
        require(store.sessionAnswers().size() >= before + 1 && store.sessionAnswers().back().further[4] == 5);
    }
    return 0;
}
