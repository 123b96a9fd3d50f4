#include "LogPrintLayout.h"

#include "trainer/practice/print/PrintGeometry.h"

namespace reports {

LogPrintLayout layoutLogRows(int rowCount, int pageHeightMm) {
    LogPrintLayout layout;
    if (rowCount <= 0) return layout;
    const int lastTop = print::roundHalfEven(pageHeightMm * 0.8);
    int page = 0;
    int y = LogPrintLayout::kFirstHeadingsMm;
    layout.rows.reserve(size_t(rowCount));
    for (int i = 0; i < rowCount; ++i) {
        y += LogPrintLayout::kRowPitchMm;
        // A new page starts with the headings at its top and this row below them.
        if (y > lastTop) {
            ++page;
            y = LogPrintLayout::kRowPitchMm;
        }
        layout.rows.push_back({page, y});
    }
    layout.pages = page + 1;
    return layout;
}

} // namespace reports
