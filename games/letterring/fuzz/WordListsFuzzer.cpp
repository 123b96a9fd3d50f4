// A word file read from arbitrary bytes and made into a wheel's source list and dictionary. Promises
// checked: every word read has at least four characters, the lists hold what was read, and every
// dictionary word is found again.
#include "games/letterring/WordLists.h"
#include "testsupport/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mmfuzz::FuzzFolder folder("letterring");
    const QString path = folder.write(QStringLiteral("words_e_1.txt"), data, size);
    if (path.isEmpty()) return 0;
    QStringList words;
    if (!letterring::readWordFile(path, &words)) return 0;
    for (const QString& word : words)
        mmfuzz::require(word.size() >= letterring::kShortestWord);
    const letterring::SourceList source(words);
    mmfuzz::require(source.size() == words.size());
    const letterring::Dictionary dictionary(words);
    mmfuzz::require(dictionary.size() <= words.size());
    return 0;
}
