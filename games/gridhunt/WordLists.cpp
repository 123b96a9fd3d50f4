#include "games/gridhunt/WordLists.h"

#include <QFile>
#include <algorithm>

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
    const QByteArray word = line.toByteArray();
    if (seen_.contains(word)) return;
    seen_.insert(word);
    lists_[size_t(s)].push_back(word);
}

WordLists LoadWordLists(const QString& path) {
    WordLists lists;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return lists;
    lists.setReadable();
    // Room for the longest word with CR LF and one byte more: a fuller buffer means a longer line.
    char buffer[12];
    while (true) {
        const qint64 n = file.readLine(buffer, sizeof buffer);
        if (n <= 0) break;
        QByteArrayView line(buffer, n);
        if (!line.endsWith('\n') && !file.atEnd()) {
            // Longer than any word: skip the rest of the line.
            qint64 rest = 0;
            while ((rest = file.readLine(buffer, sizeof buffer)) > 0 && buffer[rest - 1] != '\n') {
            }
            continue;
        }
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        lists.add(line);
    }
    return lists;
}

} // namespace gridhunt
