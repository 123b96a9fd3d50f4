#include "games/gridhunt/WordLists.h"

#include <QFile>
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
    std::memcpy(&key, line.data(), size_t(line.size()));
    if (seen_.contains(key)) return;
    seen_.insert(key);
    lists_[size_t(s)].push_back(line.toByteArray());
}

WordLists LoadWordLists(const QString& path) {
    WordLists lists;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return lists;
    lists.setReadable();
    // Read in blocks; only the start of a line is kept, up to one byte more than the longest word
    // with CR, so a huge line costs no memory.
    constexpr qsizetype kKept = 10;
    QByteArray line;
    const auto take = [&] {
        if (line.endsWith('\r')) line.chop(1);
        lists.add(line);
        line.clear();
    };
    while (true) {
        const QByteArray block = file.read(1 << 16);
        if (block.isEmpty()) break;
        for (const char c : block) {
            if (c == '\n')
                take();
            else if (line.size() < kKept)
                line.append(c);
        }
    }
    if (!line.isEmpty()) take();
    return lists;
}

} // namespace gridhunt
