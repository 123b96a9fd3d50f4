// The player's and the computer's word lists read from arbitrary bytes (the whole input is the player's
// list, its second half the computer's). Promises checked: every word kept has at least four
// characters and none of space, apostrophe, hyphen or digit, and every word of the computer is a word
// of the player's list.
#include "games/lexiduel/WordList.h"
#include "testsupport/FuzzFile.h"

#include <algorithm>

namespace {

bool isWord(std::string_view w) {
    return w.size() >= 4 && std::none_of(w.begin(), w.end(), [](char c) {
               return c == ' ' || c == '\'' || c == '-' || (c >= '0' && c <= '9');
           });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mmfuzz::FuzzFolder folder("lexiduel");
    const QString words = folder.write(QStringLiteral("wordsa.txt"), data, size);
    const QString computer = folder.write(QStringLiteral("wordsb.txt"), data + size / 2, size - size / 2);
    if (words.isEmpty() || computer.isEmpty()) return 0;
    const std::optional<lexiduel::WordList> list = lexiduel::WordList::LoadWordList(words, computer);
    if (!list) return 0;
    int kept = 0;
    for (int i = 0; i < list->placeCount(); ++i) {
        const std::string_view w = list->place(i);
        if (w.empty()) continue;
        ++kept;
        mmfuzz::require(isWord(w));
    }
    mmfuzz::require(kept == list->wordCount());
    const lexiduel::WordList& theirs = list->computerWords();
    for (int i = 0; i < theirs.placeCount(); ++i)
        if (!theirs.place(i).empty()) mmfuzz::require(list->isListWord(theirs.place(i)));
    return 0;
}
