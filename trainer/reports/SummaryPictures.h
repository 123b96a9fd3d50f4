#pragma once

#include "TablesSummary.h"

#include <QColor>
#include <QImage>
#include <array>

class QPainter;

namespace reports {

// The colour of each table's bar, table 1 first (the sixteen-colour palette).
extern const std::array<QRgb, kTableCount> kTableColours;

// The two pictures of the tables summary, drawn for a screen of the given pixels per inch so that their
// texts keep their pixel size. The grid (737 x 153): correct, wrong and total per table under the table
// headings. The bar chart (737 x 193): per table a bar 1.5 pixels high per per cent, fading from the
// table's colour at its top to white, under a box with the percentage.
inline constexpr int kSummaryWidth = 737;
inline constexpr int kGridHeight = 153;
inline constexpr int kGraphHeight = 193;
QImage drawTablesGrid(const TablesSummary& summary, double pixelsPerInch);
QImage drawTablesGraph(const TablesSummary& summary, double pixelsPerInch);

// The left edge of a table's column in both pictures.
constexpr int columnLeft(int table) {
    return 148 + 49 * (table - 1);
}

// Draws the text with its top left at (x, y) in the outline colour at the eight neighbouring positions,
// then in the fill colour at (x, y).
void DrawOutlinedText(QPainter& painter, const QString& text, int x, int y, const QColor& outline,
                      const QColor& fill);

} // namespace reports
