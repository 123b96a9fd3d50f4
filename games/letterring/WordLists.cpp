/*
 * Turns word-list files into a wheel's two lists. readWordFile splits the bytes into lines.
 * SourceList keeps each word with its folded form, letter counts and mask, plus a set of the short
 * folded words that occursIn searches. Dictionary keeps only each word's folded A..Z letters for
 * lookup.
 */
#include "WordLists.h"

#include "Letters.h"
#include "common/Cp1252.h"
#include "common/WordListFile.h"

#include <algorithm>

namespace letterring {

SourceList::SourceList(const QStringList& words) {
    words_.reserve(size_t(words.size()));
    short_.reserve(words.size());
    for (const QString& w : words)
        add(w);
}

void SourceList::add(const QString& word) {
    SourceWord s;
    s.word = word;
    s.folded = foldWord(word);
    s.lettersOnly = true;
    for (QChar c : std::as_const(s.folded)) {
        if (isJoiner(c)) {
            s.hasJoiner = true;
            continue;
        }
        s.letters.append(c);
        const int i = letterIndex(c);
        // Any other character stays in letters but adds to neither counts nor mask, and marks the
        // word as not lettersOnly.
        if (i < 0) {
            s.lettersOnly = false;
            continue;
        }
        // Capped at 255 so the quint8 count cannot wrap to 0.
        if (s.counts[size_t(i)] < 255) ++s.counts[size_t(i)];
        s.mask |= 1u << i;
    }
    if (s.folded.size() <= kLongestDraw) {
        short_.insert(s.folded);
        shortest_ = std::min(shortest_, int(s.folded.size()));
    }
    words_.push_back(std::move(s));
}

// Tries every substring from shortest_ characters up to the whole string: for ABCD with shortest_
// 2 that is AB, BC, CD, ABC, BCD, ABCD. With no short word added, shortest_ stays at 1 << 30 and
// nothing is tried.
bool SourceList::occursIn(const QString& letters) const {
    const int n = int(letters.size());
    for (int length = shortest_; length <= n; ++length)
        for (int from = 0; from + length <= n; ++from)
            if (short_.contains(letters.mid(from, length))) return true;
    return false;
}

Dictionary::Dictionary(const QStringList& words) {
    words_.reserve(words.size());
    for (const QString& w : words)
        add(w);
}

void Dictionary::add(const QString& word) {
    QString key;
    key.reserve(word.size());
    for (QChar c : word) {
        const QChar f = foldLetter(c);
        if (letterIndex(f) >= 0) key.append(f);
    }
    // Words with no A..Z letter are dropped and equal keys collapse into one, so size() can be
    // below the number of words given.
    if (!key.isEmpty()) words_.insert(key);
}

bool readWordFile(const QString& path, QStringList* words) {
    const std::optional<QByteArray> read = mm::readWordListFile(path);
    if (!read) return false;
    // Cleared only after the read succeeded, so on failure the list keeps what it held.
    words->clear();
    const QByteArray& bytes = *read;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0) end = bytes.size();
        qsizetype stop = end;
        if (stop > from && bytes.at(stop - 1) == '\r') --stop;
        // Windows-1252 has one byte per character.
        if (stop - from >= kShortestWord) words->append(mm::fromCp1252(bytes.mid(from, stop - from)));
        from = end + 1;
    }
    return true;
}

} // namespace letterring
