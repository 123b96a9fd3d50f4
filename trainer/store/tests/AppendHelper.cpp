// Appends <count> session records for user <key> to the data folder of $MM_SHARED_DIR, as an outside
// game would; used to check appends from two processes at once.
#include "trainer/store/ResultStore.h"
#include "trainer/store/StoreFiles.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const qint64 key = QByteArray(argv[1]).toLongLong();
    const int count = QByteArray(argv[2]).toInt();
    store::ResultStore store(store::DataFolders::ofThisMachine());
    for (int i = 0; i < count; ++i) {
        const int correct = i % 21;
        // Like the programs' RetryingAppender: a record whose lock stays busy is tried again.
        const mm::RecordWrite record =
            store.sessionRecord(1, correct, 20 - correct, key, i, 2, 1000 + i, i * 3);
        mm::Appended done{mm::Appended::Busy};
        while (done.outcome == mm::Appended::Busy)
            done = store::appendRecord(record);
        if (!done) {
            std::fprintf(stderr, "append %d failed\n", i);
            return 1;
        }
    }
    return 0;
}
