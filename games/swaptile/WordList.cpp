/*
 * Reads word files in name order, splits them into lines and passes each kept line to add(). add()
 * keeps every word in order, counts its letters a..z and indexes it by its packed code. indexOf()
 * packs its argument the same way and looks the code up there.
 */
#include "WordList.h"

#include <QDir>
#include <QFile>

namespace swaptile {

WordList WordList::load(const QString& folder, const QString& pattern) {
    WordList list;
    const QDir dir(folder);
    // Only readable files that match the pattern are read, sorted by name, so the list order does
    // not change between runs.
    const QStringList files = dir.entryList({pattern}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        // A file that fails to open is skipped.
        if (file.open(QIODevice::ReadOnly)) list.addLines(file.readAll());
    }
    return list;
}

void WordList::addLines(const QByteArray& text) {
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.indexOf('\n', from);
        if (end < 0) end = text.size();
        // The longest line kept has ten characters besides its spaces and '*'; longer ones are only
        // scanned, never copied.
        QByteArray word;
        bool tooLong = false;
        for (qsizetype i = from; i < end && !tooLong; ++i) {
            char c = text[i];
            // A '\r' is dropped only just before the line's end, so CRLF lines read like LF lines.
            if (c == ' ' || c == '*' || (c == '\r' && i + 1 == end)) continue;
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            word.append(c);
            // The scan stops at the eleventh kept character, and the whole line is discarded.
            tooLong = word.size() > kMaxWord;
        }
        if (!tooLong && word.size() >= kMinWord) add(word);
        from = end + 1;
    }
}

void WordList::add(const QByteArray& word) {
    const int position = int(words_.size());
    words_.push_back(word);
    for (const char c : word)
        if (c >= 'a' && c <= 'z') ++counts_[size_t(c - 'a')];
    // try_emplace keeps the first position of a duplicate. Words holding other bytes stay in
    // words_ but get no code.
    if (const std::uint64_t code = pack(word)) index_.try_emplace(code, position);
}

int WordList::indexOf(const QByteArray& word) const {
    const std::uint64_t code = pack(word);
    return code ? indexOfCode(code) : -1;
}

std::uint64_t WordList::pack(const QByteArray& word) {
    if (word.size() < kMinWord || word.size() > kMaxWord) return 0;
    std::uint64_t code = 0;
    for (const char c : word) {
        if (c < 'a' || c > 'z') return 0;
        // e.g. "abc": 1, then 1<<5|2 = 34, then 34<<5|3 = 1091. Ten letters use 50 bits, and 0
        // never occurs because each letter adds at least 1.
        code = code << 5 | std::uint64_t(c - 'a' + 1);
    }
    return code;
}

} // namespace swaptile
