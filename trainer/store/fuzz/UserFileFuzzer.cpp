// The user file: listing, finding and registering users over arbitrary bytes, and removing one (a
// rewrite). Promises checked: a registered user is found again and a new one lands on a record
// boundary; a removed user's key is gone.
#include "FuzzData.h"
#include "trainer/store/StoreFiles.h"

#include <QFileInfo>

using namespace storefuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString file = folder().path(store::kUserFile);
    if (!folder().holdOnly(file, data, size)) return 0;
    store::ResultStore store = fixedStore();
    const int count = store.LoadUsers();
    const int listed = std::min(count, store::ResultStore::kUserSlots);
    for (int i = 0; i < listed; ++i)
        require(store::tstudent::isReal(store.users()[size_t(i)].encode().constData()));
    if (listed > 0) store.FindUserKey(store.users()[0].displayName());

    QString name = QStringLiteral("Fuzz Kid");
    bool saved = false;
    const qint64 before = sizeOf(file);
    const qint64 key = store.RegisterUser(name, &saved);
    if (saved) require(store.FindUserKey(name) == key);
    // A new user record lands whole on a record boundary.
    if (sizeOf(file) != before) require(sizeOf(file) % store::tstudent::kSize == 0);
    // Every other input also rewrites the file without that user.
    if (size % 2 == 1 && store.RemoveUser(name) == store::ResultStore::Removal::Removed) {
        store.LoadUsers();
        for (const store::tstudent& user : store.users())
            require(user.key != key || key == store::kNoUser);
    }
    return 0;
}
