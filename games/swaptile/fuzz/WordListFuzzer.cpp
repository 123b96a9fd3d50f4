// The word list read from arbitrary bytes. Promises checked: every word kept has 3 to 10 characters,
// no capital, space or '*', and a word of a..z is found at its first place.
#include "games/swaptile/WordList.h"
#include "testsupport/FuzzFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mmfuzz::FuzzFolder folder("swaptile");
    if (folder.write(QStringLiteral("10wlys3.txt"), data, size).isEmpty()) return 0;
    const swaptile::WordList list = swaptile::WordList::load(folder.path());
    for (int i = 0; i < list.size(); ++i) {
        const QByteArray& w = list.word(i);
        mmfuzz::require(w.size() >= swaptile::kMinWord && w.size() <= swaptile::kMaxWord);
        mmfuzz::require(std::none_of(w.begin(), w.end(),
                                     [](char c) { return (c >= 'A' && c <= 'Z') || c == ' ' || c == '*'; }));
        if (swaptile::WordList::pack(w)) {
            const int at = list.indexOf(w);
            mmfuzz::require(at >= 0 && at <= i && list.word(at) == w);
        }
    }
    return 0;
}
