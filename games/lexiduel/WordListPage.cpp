/*
 * Maps a scroll position to the indices of the places shown, skipping empty places.
 */
#include "WordListPage.h"

#include "WordList.h"

#include <algorithm>

namespace lexiduel {

int wordListScrollRange(const WordList& words) {
    return words.placeCount() + kScrollRangeExtra;
}

std::vector<int> wordListPage(const WordList& words, int position) {
    std::vector<int> page;
    for (int i = std::max(position, 0); i < words.placeCount() && int(page.size()) < kWordsPerPage; ++i)
        if (!words.place(i).empty()) page.push_back(i);
    // This is the fallback, reached for example from the kScrollRangeExtra positions past the last
    // place. With fewer than kWordsPerPage words in all, every word is returned, in list order.
    if (int(page.size()) == kWordsPerPage) return page;
    // Too near the end: the page ends with the list's last word.
    page.clear();
    for (int i = words.placeCount() - 1; i >= 0 && int(page.size()) < kWordsPerPage; --i)
        if (!words.place(i).empty()) page.push_back(i);
    std::reverse(page.begin(), page.end());
    return page;
}

} // namespace lexiduel
