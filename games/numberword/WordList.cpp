/*
 * Holds 9- and 11-letter words for play. LoadWordList reads a file line by line, passes each valid
 * line to add, then calls finish to set the status. add stores each word's letters back to back in
 * a buffer for its length and files the word's index under the letter at every odd position.
 * drawFitting uses those lists to pick a random word that matches the given fixed letters.
 */
#include "games/numberword/WordList.h"

#include "common/WordListFile.h"

#include <algorithm>

namespace numberword {

void WordList::add(const char* letters, int length) {
    std::vector<char>& list = words(length);
    // Taken before the insert, so it is the index the new word will have.
    const int n = count(length);
    list.insert(list.end(), letters, letters + length);
    Index& idx = index_[length == 9 ? 0 : 1];
    // Only positions 1, 3, 5 and so on are indexed. Letters must already be a to z, which
    // LoadWordList ensures.
    for (int p = 1; p < length; p += 2)
        idx[size_t(p)][size_t(letters[p] - 'a')].push_back(n);
}

void WordList::finish() {
    // Ready needs at least one word of each length.
    status_ = nine_.empty() || eleven_.empty() ? Status::NoWords : Status::Ready;
}

int WordList::drawFitting(int length, std::span<const Fixed> fixed, const mm::RandomInt& random) const {
    const int total = count(length);
    if (total == 0) return -1;
    if (fixed.empty()) return random(0, total - 1);
    // Walk the shortest index list and keep the words that hold the other fixed letters too.
    const Index& idx = index(length);
    const auto listFor = [&](const Fixed& f) -> const std::vector<int>& {
        return idx[size_t(f.position)][size_t(f.letter - 'a')];
    };
    const Fixed* shortest = &fixed.front();
    for (const Fixed& f : fixed)
        if (listFor(f).size() < listFor(*shortest).size()) shortest = &f;
    // The buffer is reused between calls and is per thread, so concurrent callers never share it.
    thread_local std::vector<int> fitting;
    fitting.clear();
    // Scanning the shortest list checks the fewest candidates, and each one must still match every
    // fixed letter.
    for (const int w : listFor(*shortest)) {
        const char* letters = word(length, w);
        if (std::all_of(fixed.begin(), fixed.end(),
                        [&](const Fixed& f) { return letters[f.position] == f.letter; }))
            fitting.push_back(w);
    }
    // Returns -1 when no word fits.
    if (fitting.empty()) return -1;
    return fitting[size_t(random(0, int(fitting.size()) - 1))];
}

WordList LoadWordList(const QString& path) {
    WordList list;
    const std::optional<QByteArray> bytes = mm::readWordListFile(path);
    if (!bytes) return list; // Missing
    qsizetype from = 0;
    while (from < bytes->size()) {
        qsizetype end = bytes->indexOf('\n', from);
        if (end < 0) end = bytes->size();
        QByteArray line = bytes->mid(from, end - from);
        from = end + 1;
        // Strips Windows line endings, so "Alphabets\r" counts as 9 letters.
        if (line.endsWith('\r')) line.chop(1);
        const qsizetype n = line.size();
        if (n != 9 && n != 11) continue;
        // Uppercase is folded to lowercase. The line is skipped if any other character remains
        // outside a to z.
        for (char& c : line)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            list.add(line.constData(), int(n));
    }
    list.finish();
    return list;
}

} // namespace numberword
