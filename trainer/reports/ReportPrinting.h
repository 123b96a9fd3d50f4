#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace print {
class PrintModule;
}
namespace store {
struct tprogress;
}

namespace reports {

// The texts every report printout carries: whose report and which days (as the date lists show them).
struct PrintHeading {
    QString userName;
    QString fromText;
    QString toText;
};

// The result log as a table: the title lines, the column headings and one banded row per session,
// paged with the headings on every page, 20 mm from the page margins. With no sessions the document is
// aborted. False when the printer could not be opened.
bool PrintResultLog(print::PrintModule& module, const PrintHeading& heading,
                    const std::vector<store::tprogress>& sessions);

// The charts of a view as a picture under the view's title lines: the whole picture 0.8 of the page
// width wide, or, when splitAt is above 0, its left part (up to splitAt) and below it its right part,
// each 0.6 of the page width wide. False when there is no picture or the printer could not be opened.
bool PrintChartPage(print::PrintModule& module, const QString& title, const PrintHeading& heading,
                    bool afrikaans, const QImage& picture, int splitAt);

} // namespace reports
