#include "games/numberword/WordList.h"

#include <QFile>
#include <algorithm>

namespace numberword {

void WordList::add(const char* letters, int length) {
    std::vector<char>& list = words(length);
    const int n = count(length);
    list.insert(list.end(), letters, letters + length);
    Index& idx = index_[length == 9 ? 0 : 1];
    for (int p = 1; p < length; p += 2)
        idx[size_t(p)][size_t(letters[p] - 'a')].push_back(n);
}

void WordList::finish() {
    status_ = nine_.empty() || eleven_.empty() ? Status::NoWords : Status::Ready;
}

int WordList::drawFitting(int length, std::span<const Fixed> fixed, QRandomGenerator& random) const {
    const int total = count(length);
    if (total == 0) return -1;
    if (fixed.empty()) return int(random.bounded(total));
    // Walk the shortest index list and keep the words that hold the other fixed letters too.
    const Index& idx = index(length);
    const auto listFor = [&](const Fixed& f) -> const std::vector<int>& {
        return idx[size_t(f.position)][size_t(f.letter - 'a')];
    };
    const Fixed* shortest = &fixed.front();
    for (const Fixed& f : fixed)
        if (listFor(f).size() < listFor(*shortest).size()) shortest = &f;
    thread_local std::vector<int> fitting;
    fitting.clear();
    for (const int w : listFor(*shortest)) {
        const char* letters = word(length, w);
        if (std::all_of(fixed.begin(), fixed.end(),
                        [&](const Fixed& f) { return letters[f.position] == f.letter; }))
            fitting.push_back(w);
    }
    if (fitting.empty()) return -1;
    return fitting[size_t(random.bounded(int(fitting.size())))];
}

namespace {

void takeLine(WordList& list, QByteArray& line) {
    if (line.endsWith('\r')) line.chop(1);
    const qsizetype n = line.size();
    if (n != 9 && n != 11) return;
    for (char& c : line) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return;
    }
    list.add(line.constData(), int(n));
}

} // namespace

WordList LoadWordList(const QString& path) {
    WordList list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return list; // Missing
    // Read in blocks so that a huge file or one enormous line costs no more memory than a block.
    constexpr qint64 kBlock = 1 << 20;
    QByteArray line;
    bool overlong = false; // the current line is already longer than any word
    while (true) {
        const QByteArray block = file.read(kBlock);
        if (block.isEmpty()) break;
        qsizetype start = 0;
        while (start < block.size()) {
            const qsizetype end = block.indexOf('\n', start);
            const qsizetype stop = end < 0 ? block.size() : end;
            if (!overlong) {
                line.append(block.constData() + start, stop - start);
                overlong = line.size() > 12;
            }
            if (end < 0) break;
            if (!overlong) takeLine(list, line);
            line.clear();
            overlong = false;
            start = end + 1;
        }
    }
    if (!overlong && !line.isEmpty()) takeLine(list, line);
    list.finish();
    return list;
}

} // namespace numberword
