#pragma once

#include "games/lexiduel/WordIndex.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexiduel {

// The words of a game, one place per accepted line of the word-list file, in Windows-1252 bytes. A
// line that was read but rejected keeps its place, empty; readers skip empty places.
class WordList {
public:
    // Reads the file; nullopt when it does not exist or cannot be read. The words the computer plays
    // toward come from computerPath when that file can be read (see setComputerWords).
    static std::optional<WordList> LoadWordList(const QString& path, const QString& computerPath = {});
    // The same line rules on text in memory.
    static WordList fromText(std::string_view text);

    int placeCount() const { return int(starts_.size()) - 1; }
    std::string_view place(int i) const;
    // Non-empty places.
    int wordCount() const { return words_; }
    bool isListWord(std::string_view word) const { return index_.contains(word); }
    const WordIndex& index() const { return index_; }

    // The words the computer plays toward: those of `common` that this list holds (words a child
    // knows), while every word of this list stays a word for the rules and the player.
    void setComputerWords(const WordList& common);
    // The computer's words; the whole list until they are set.
    const WordList& computerWords() const { return computerWords_ ? *computerWords_ : *this; }

private:
    std::string text_;                // the places one after the other
    std::vector<std::size_t> starts_; // where each place begins in text_, and where the last ends
    int words_ = 0;
    WordIndex index_;
    std::shared_ptr<const WordList> computerWords_;
};

} // namespace lexiduel
