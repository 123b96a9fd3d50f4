#pragma once

#include "Round.h"

#include <QImage>
#include <QString>

namespace letterring {

// The texts of the comparison picture in the program's language.
struct ComparisonTexts {
    QString yourWords;      // heading of the player's column
    QString computersWords; // heading of the computer's column
    QString total;          // before each total: "TOTAL: "
    QString result;         // the line under the totals
};

inline constexpr int kComparisonWidth = 602;
// The height of one line: the text height of "A" in the picture's word font.
int comparisonLineHeight();
// 602 pixels wide and (the longer list + 4) lines + 100 pixels high.
QSize comparisonSize(int playerWords, int computerWords);

// Both lists side by side on black: the player's words from the left (shared ones green with
// "(score x 2)", the others white), the computer's from the middle (shared ones green, the others aqua),
// the totals between white lines and the result in green, centred. A line too wide for its column is
// drawn in smaller fonts, so that it never runs over the middle line or off the picture.
QImage drawComparison(const Comparison& comparison, const ComparisonTexts& texts);

} // namespace letterring
