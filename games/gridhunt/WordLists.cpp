/*
 * Gathers the four-, six- and eight-letter words of a word-list file into one list per length,
 * dropping other lines and repeats, and tells whether the grid's two lengths have enough words.
 */
#include "games/gridhunt/WordLists.h"

#include "common/WordListFile.h"

#include <algorithm>
#include <cstring>

namespace gridhunt {

WordLists::Status WordLists::status() const {
    if (!readable_) return Status::Missing;
    return shortLength() == 0 ? Status::Ready : Status::TooFew;
}

const std::vector<QByteArray>& WordLists::words(int length) const {
    static const std::vector<QByteArray> none;
    const int s = slot(length);
    return s < 0 ? none : lists_[size_t(s)];
}

int WordLists::shortLength() const {
    for (int length : {8, 6})
        if (words(length).size() < size_t(kNeeded)) return length;
    return 0;
}

void WordLists::add(QByteArrayView line) {
    const int s = slot(line.size());
    if (s < 0 || !std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return;
    // A word of at most eight letters packs into one number, which is quick to look up.
    quint64 key = 0;
    // Only the word's bytes are copied in and letters are never zero bytes, so words of different
    // lengths get different keys.
    std::memcpy(&key, line.data(), size_t(line.size()));
    if (seen_.contains(key)) return;
    seen_.insert(key);
    lists_[size_t(s)].push_back(line.toByteArray());
}

WordLists LoadWordLists(const QString& path) {
    WordLists lists;
    const std::optional<QByteArray> bytes = mm::readWordListFile(path);
    if (!bytes) return lists;
    lists.setReadable();
    qsizetype from = 0;
    while (from < bytes->size()) {
        qsizetype end = bytes->indexOf('\n', from);
        if (end < 0) end = bytes->size();
        QByteArrayView line(bytes->constData() + from, end - from);
        // Steps past the newline; a last line without one ends at the file's end, and a final
        // newline adds no empty line.
        from = end + 1;
        if (line.endsWith('\r')) line.chop(1);
        lists.add(line);
    }
    return lists;
}

} // namespace gridhunt
