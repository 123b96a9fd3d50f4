#pragma once

#include "common/RandomInt.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

namespace numberword {

// A letter that a slot already holds: its place in the word (from 0) and the letter.
struct Fixed {
    int position;
    char letter;
};

// The nine- and eleven-letter words of a word-list file, indexed by the letters at the places where
// the slots cross, so that the words fitting a slot are found without scanning the whole list.
class WordList {
public:
    enum class Status {
        Ready,   // both lengths have words
        Missing, // the file does not exist or cannot be read
        NoWords, // no nine-letter or no eleven-letter words of the letters a..z
    };

    Status status() const { return status_; }
    int count(int length) const { return int(words(length).size()) / length; }
    // Word `index` of the given length (9 or 11), lower case, not zero-terminated.
    const char* word(int length, int index) const { return words(length).data() + size_t(index) * length; }
    // A word of the given length that holds every fixed letter, drawn uniformly at random from all
    // such words; -1 when none does. Fixed places must be odd (the places where slots cross).
    int drawFitting(int length, std::span<const Fixed> fixed, const mm::RandomInt& random) const;

    // Adds a word of 9 or 11 lower-case letters a..z (the loader's and the tests' way in).
    void add(const char* letters, int length);
    void finish();

private:
    const std::vector<char>& words(int length) const { return length == 9 ? nine_ : eleven_; }
    std::vector<char>& words(int length) { return length == 9 ? nine_ : eleven_; }
    // Per length (0: nine, 1: eleven), per place, per letter: the words with that letter there.
    using Index = std::array<std::array<std::vector<int>, 26>, 11>;
    const Index& index(int length) const { return index_[length == 9 ? 0 : 1]; }

    Status status_ = Status::Missing;
    std::vector<char> nine_;
    std::vector<char> eleven_;
    std::array<Index, 2> index_;
};

// Reads a word-list file (Windows-1252, one word a line): a line of exactly 9 or 11 characters goes,
// lower-cased, to the list of its length; other lines are ignored, and so are words with characters
// other than a..z, which could never complete a puzzle. Lines are not trimmed; the line end may be LF
// or CR LF. A missing file, or one that mm::readWordListFile refuses, gives empty lists (Missing).
WordList LoadWordList(const QString& path);

} // namespace numberword
