#pragma once

#include <QImage>

// The trainer's printable pictures, drawn for an A4 portrait page at about 240 dots per inch.
namespace pictures {

enum Language { English, Afrikaans };

inline constexpr int kPageWidth = 1800;
inline constexpr int kPageHeight = 2400;

// The 12 x 12 chart as the chart screen shows it (the heading row the yellow bar, the heading column
// the blue bar), with the screen's title in the language.
QImage chart(Language language);

// Flash-card pages of table n: twelve question cards n x 1 .. n x 12 (three columns, four rows); their
// answers, each card in the mirrored column so that it backs its question on a double-sided print; and
// the whole table on one page, headed in the language.
QImage questionCards(int n);
QImage answerCards(int n);
QImage tablePage(int n, Language language);

// The place of card k (1..12) on a card page: row (k - 1) / 3, column (k - 1) % 3, mirrored for backs.
QRect cardRect(int k, bool mirrored);

} // namespace pictures
