#pragma once

#include <vector>

namespace lexiduel {

class WordList;

// The word-list panel: a scroll bar over the places of the list and a page of words.
constexpr int kWordsPerPage = 21;
constexpr int kScrollRangeExtra = 340;

// The scroll bar's range: the number of places plus kScrollRangeExtra.
int wordListScrollRange(const WordList& words);
// The places shown from a scroll position: the next kWordsPerPage words from there, or the last
// kWordsPerPage words of the list when fewer remain.
std::vector<int> wordListPage(const WordList& words, int position);

} // namespace lexiduel
