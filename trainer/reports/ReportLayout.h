#pragma once

#include "ResultLog.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the report window's controls lie, in window coordinates. The chart areas are what a printout
// of a view shows.
namespace reports::layout {

constexpr QRect SummaryArea(21, 113, 754, 348);
constexpr QRect TableChartsArea(23, 125, 753, 325);
constexpr int TableChartsSplit = 378;
constexpr QRect GameChartsArea(18, 119, 757, 326);
constexpr int GameChartsSplit = 404;
constexpr QPoint GraphAt(29, 115);
constexpr QPoint GridAt(29, 308);
// The inside of the white panel of the background picture, with its rounded corners.
constexpr QRect WhitePanel(10, 98, 780, 416);
constexpr int WhitePanelCorner = 16;
constexpr QRect LogRect(47, 128, 705, 250);
constexpr QSize DetailSize(329, 201);
constexpr int DetailLeft = 430;
// The widths of the log columns, date first.
constexpr int LogColumnWidths[LogColumnCount] = {135, 138, 98, 77, 59, 41, 77, 60};
constexpr int LogRowHeight = 20;
constexpr int OutsideGames = 5;

} // namespace reports::layout
