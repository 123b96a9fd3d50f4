#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <array>
#include <vector>

namespace gridhunt {

// The words of the word-list file: lines of exactly four, six or eight letters a..z, each word once,
// in file order. The grid uses the six- and eight-letter words.
class WordLists {
public:
    enum class Status {
        Ready,   // at least five words of six and of eight letters
        Missing, // the file does not exist or cannot be read
        TooFew,  // fewer than five words of six or of eight letters
    };
    // Words a grid needs of each of its two lengths.
    static constexpr int kNeeded = 5;

    Status status() const;
    // The words of 4, 6 or 8 letters.
    const std::vector<QByteArray>& words(int length) const;
    // The length (6 or 8) with fewer than five words, or 0 when there is none.
    int shortLength() const;

    // Takes a line (its line end removed) when it is a word of 4, 6 or 8 letters a..z not taken yet.
    void add(QByteArrayView line);
    void setReadable() { readable_ = true; }

private:
    static int slot(qsizetype length) { return length == 4 ? 0 : length == 6 ? 1 : length == 8 ? 2 : -1; }

    bool readable_ = false;
    std::array<std::vector<QByteArray>, 3> lists_;
    QSet<quint64> seen_; // the words taken, their letters packed into a number
};

// Reads a word-list file (mm::readWordListFile) line by line; a line may end in LF or CR LF. A missing
// file, or one that is no word list (not a regular file, too large, a line too long), gives empty lists
// with the status Missing.
WordLists LoadWordLists(const QString& path);

} // namespace gridhunt
