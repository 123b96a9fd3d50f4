#pragma once

#include <vector>

namespace reports {

// The pages of the printed result log, in millimetres from the page margins: the title lines, the
// column headings at kFirstHeadingsMm on the first page and at the top of every further page, and the
// rows kRowPitchMm apart. A row starts on a new page when its top would pass 0.8 of the page height.
struct LogPrintLayout {
    static constexpr int kFirstHeadingsMm = 22;
    static constexpr int kRowPitchMm = 4;

    struct Row {
        int page = 0; // from 0
        int topMm = 0;

        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    int pages = 0; // 0 when there are no rows: nothing is printed
};

LogPrintLayout layoutLogRows(int rowCount, int pageHeightMm);

} // namespace reports
