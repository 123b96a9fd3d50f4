// The word lists read from arbitrary bytes. Promises checked: every word kept has the length of its
// list and letters a..z only, no word is kept twice, and the status follows the counts.
#include "games/gridhunt/WordLists.h"
#include "testsupport/FuzzFile.h"

#include <algorithm>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mmfuzz::FuzzFolder folder("gridhunt");
    const QString path = folder.write(QStringLiteral("lang_A.dat"), data, size);
    if (path.isEmpty()) return 0;
    const gridhunt::WordLists lists = gridhunt::LoadWordLists(path);
    std::set<QByteArray> seen;
    for (const int length : {4, 6, 8})
        for (const QByteArray& word : lists.words(length)) {
            mmfuzz::require(word.size() == length);
            mmfuzz::require(
                std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
            mmfuzz::require(seen.insert(word).second);
        }
    const bool enough = lists.words(6).size() >= size_t(gridhunt::WordLists::kNeeded) &&
                        lists.words(8).size() >= size_t(gridhunt::WordLists::kNeeded);
    mmfuzz::require((lists.status() == gridhunt::WordLists::Status::Ready) == enough);
    return 0;
}
