#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace letterring {

// A word of a source list, prepared for drawing letters from it and for telling whether a set of
// letters can spell it.
struct SourceWord {
    QString word;                    // as in the file
    QString folded;                  // folded (Letters.h)
    QString letters;                 // folded, without '-' and '\''
    std::array<quint8, 26> counts{}; // how often each letter A..Z occurs
    quint32 mask = 0;                // the letters A..Z it holds, bit 0 for A
    bool lettersOnly = false;        // every character but '-' and '\'' is one of A..Z once folded
    bool hasJoiner = false;          // it holds '-' or '\''
};

// The source list of a wheel: the words letters are drawn from and the computer's words.
class SourceList {
public:
    SourceList() = default;
    explicit SourceList(const QStringList& words);
    void add(const QString& word);

    const std::vector<SourceWord>& words() const { return words_; }
    int size() const { return int(words_.size()); }
    // True when a word of the list (folded) occurs anywhere in `letters`.
    bool occursIn(const QString& letters) const;

private:
    std::vector<SourceWord> words_;
    QSet<QString> short_; // the folded words of at most kLongestDraw characters
    int shortest_ = 1 << 30;
};

// The dictionary of a wheel: the words that count for the player, folded and stripped of everything
// but A..Z.
class Dictionary {
public:
    Dictionary() = default;
    explicit Dictionary(const QStringList& words);
    void add(const QString& word);
    // `word` in upper-case letters A..Z.
    bool contains(const QString& word) const { return words_.contains(word); }
    int size() const { return int(words_.size()); }

private:
    QSet<QString> words_;
};

// The longest letter string ever drawn (Easy).
inline constexpr int kLongestDraw = 10;
// Lines shorter than this are skipped when a list is read.
inline constexpr int kShortestWord = 4;

// Reads a word-list file: Windows-1252 text, one word a line, LF or CR LF line ends; lines shorter
// than four characters are skipped. False when the file cannot be read as a word list
// (mm::readWordListFile).
bool readWordFile(const QString& path, QStringList* words);

} // namespace letterring
