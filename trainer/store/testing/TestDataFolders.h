#pragma once

#include "testsupport/TestFolders.h"
#include "trainer/store/DataFolders.h"

namespace storetest {

// The store's folders over the running test's shared folder.
inline store::DataFolders testFolders() {
    return store::DataFolders(mmtest::sharedDir());
}

} // namespace storetest
