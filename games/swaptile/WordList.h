#pragma once

#include "Board.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace swaptile {

constexpr int kMinWord = 3;
constexpr int kMaxWord = 10;

// The game's words: lower-case, 3 to 10 letters, in the order they were read. Words made of a..z can
// lie on the board and are looked up by their letters packed into a number.
class WordList {
public:
    // Reads every file of the folder that the pattern names (the name in any letter case), in name
    // order: each line lower-cased, its spaces and '*' dropped, kept when 3 to 10 characters remain.
    // Missing files or folders give an empty list. The game's words are in "10wlys*.txt"; the words a
    // hint points to, words a child knows, in "10wenk*.txt".
    static WordList load(const QString& folder, const QString& pattern = QStringLiteral("10wlys*.txt"));
    // The same from lines of text (Windows-1252 bytes).
    void addLines(const QByteArray& text);
    void add(const QByteArray& word);

    int size() const { return int(words_.size()); }
    bool isEmpty() const { return words_.empty(); }
    const QByteArray& word(int index) const { return words_[size_t(index)]; }

    // How often each letter a..z occurs over all words.
    const std::array<qint64, 26>& letterCounts() const { return counts_; }

    // The list position of a lower-case word, or -1 when it is not in the list.
    int indexOf(const QByteArray& word) const;
    bool contains(const QByteArray& word) const { return indexOf(word) >= 0; }
    // The same for a word of 3 to 10 letters a..z given by its packed code (see pack()).
    int indexOfCode(std::uint64_t code) const {
        const auto it = index_.find(code);
        return it == index_.end() ? -1 : it->second;
    }

    // Five bits per letter (a = 1 .. z = 26), the first letter highest; 0 for anything but 3 to 10 of
    // a..z.
    static std::uint64_t pack(const QByteArray& word);

private:
    std::vector<QByteArray> words_;
    std::unordered_map<std::uint64_t, int> index_;
    std::array<qint64, 26> counts_{};
};

} // namespace swaptile
