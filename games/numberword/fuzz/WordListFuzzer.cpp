// The word list read from arbitrary bytes. Promises checked: every word kept has 9 or 11 letters a..z,
// and the list is ready exactly when both lengths have words.
#include "games/numberword/WordList.h"
#include "testsupport/FuzzFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mmfuzz::FuzzFolder folder("numberword");
    const QString path = folder.write(QStringLiteral("words_e.txt"), data, size);
    if (path.isEmpty()) return 0;
    const numberword::WordList list = numberword::LoadWordList(path);
    for (const int length : {9, 11})
        for (int i = 0; i < list.count(length); ++i) {
            const char* word = list.word(length, i);
            mmfuzz::require(std::all_of(word, word + length, [](char c) { return c >= 'a' && c <= 'z'; }));
        }
    const bool both = list.count(9) > 0 && list.count(11) > 0;
    mmfuzz::require((list.status() == numberword::WordList::Status::Ready) == both);
    return 0;
}
