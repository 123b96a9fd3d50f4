// A user's worksheet answer file (ttableanswer records): the day flags, the tally per table and the
// history of one table over arbitrary bytes, and an append (which pads a torn tail). Promise checked:
// the appended answer is read back and the file keeps whole records.
#include "FuzzData.h"
#include "trainer/store/DataFolders.h"

using namespace storefuzz;

namespace {

constexpr qint64 kUser = -2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString file = folder().path(store::userFileName(kUser, QStringLiteral(".tdw")));
    if (!folder().holdOnly(file, data, size)) return 0;
    store::ResultStore store = fixedStore();
    const QDateTime from(QDate(1900, 1, 1), QTime(0, 0)), to(QDate(2200, 1, 1), QTime(0, 0));
    store.MarkWorksheetDays(kUser);
    store.CountTableAnswers(kUser, from, to);
    const int table = size > 32 ? data[32] : 7;
    store.LoadTableHistory(table, kUser, from, to);

    store.LoadTableHistory(9, kUser, from, to);
    const size_t before = store.tableHistory().size();
    if (store.AppendTimedAnswer(6, 9, 4, kUser, 4242, true, 1234)) {
        require(sizeOf(file) % store::ttableanswer::kSize == 0);
        store.LoadTableHistory(9, kUser, from, to);
        require(store.tableHistory().size() == before + 1 && store.tableHistory().back().reactionMs == 1234);
    }
    return 0;
}
