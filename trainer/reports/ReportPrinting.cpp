/*
 * Lays out the two printed reports through a PrintModule. Each one begins a page with PrintBegin,
 * writes its title boxes, then either the log table, placed row by row according to layoutLogRows,
 * or the chart picture scaled to a fraction of the page width, and closes with PrintEnd. Positions
 * are millimetres, the heading line and the rows share the column offsets of kColumnMm, and the
 * font is set before each group of text.
 */
#include "ReportPrinting.h"

#include "LogPrintLayout.h"
#include "ResultLog.h"
#include "trainer/practice/print/PrintModule.h"

#include <QCoreApplication>

namespace reports {
namespace {

using print::FontStyle;

// The same 20 mm margin is passed for both margins of every page.
constexpr double kMarginMm = 20;
constexpr double kLeftMm = 5;
const QString kArial = QStringLiteral("Arial");

QString text(const char* source) {
    return QCoreApplication::translate("ReportPrinting", source);
}

QString datesLine(const PrintHeading& heading) {
    return text(QT_TRANSLATE_NOOP("ReportPrinting", "DATE FROM: %1 TO %2"))
        .arg(heading.fromText, heading.toText);
}

// The x of each column's heading and field, in millimetres: every bold heading, in either language,
// ends at least 2 mm before the next.
constexpr double kColumnMm[LogColumnCount] = {5, 40, 72, 91, 108, 123, 133, 160};

void printHeadings(print::PrintModule& module, double topMm) {
    static const char* const headings[LogColumnCount] = {
        QT_TRANSLATE_NOOP("ReportPrinting", "DATE PLAYED"),   QT_TRANSLATE_NOOP("ReportPrinting", "GAME"),
        QT_TRANSLATE_NOOP("ReportPrinting", "DIFFICULTY"),    QT_TRANSLATE_NOOP("ReportPrinting", "CORRECT"),
        QT_TRANSLATE_NOOP("ReportPrinting", "OUT OF"),        QT_TRANSLATE_NOOP("ReportPrinting", " % "),
        QT_TRANSLATE_NOOP("ReportPrinting", "REACTION TIME"), QT_TRANSLATE_NOOP("ReportPrinting", "SCORE")};
    // The headings are printed bold and underlined in 8 points.
    module.PrintFont(kArial, 8, FontStyle::Bold | FontStyle::Underline, Qt::black);
    // Every box before any text, so that no box covers a heading.
    for (int c = 0; c < LogColumnCount; ++c)
        module.printTextBackground(text(headings[c]), u'L', Qt::white, topMm, kColumnMm[c]);
    // Second pass: the texts go on top of the white boxes drawn by the first loop.
    for (int c = 0; c < LogColumnCount; ++c)
        module.PrintText(text(headings[c]), u'L', topMm, kColumnMm[c]);
    // Back to bold without underline, so the row fields printed after the headings are not
    // underlined.
    module.PrintFont(kArial, 8, FontStyle::Bold, Qt::black);
}

} // namespace

bool PrintResultLog(print::PrintModule& module, const PrintHeading& heading,
                    const std::vector<store::tprogress>& sessions) {
    // The first page is begun before anything is written, so a printer that cannot be opened
    // returns false with nothing printed.
    if (!module.PrintBegin(kMarginMm, kMarginMm)) return false;
    module.PrintFont(kArial, 10, FontStyle::Bold, Qt::black);
    module.PrintTextBox(text(QT_TRANSLATE_NOOP("ReportPrinting", "LOG OF: %1")).arg(heading.userName), u'L',
                        QColor(0xB7FFB7), 0, kLeftMm);
    module.PrintTextBox(datesLine(heading), u'L', Qt::white, 7, kLeftMm);
    printHeadings(module, LogPrintLayout::kFirstHeadingsMm);

    // The layout assigns each session index a page and a top offset, so rows are read from it by
    // the same index.
    const LogPrintLayout layout = layoutLogRows(int(sessions.size()), module.pageHeightMm());
    int page = 0;
    for (size_t i = 0; i < sessions.size(); ++i) {
        const LogPrintLayout::Row& row = layout.rows[i];
        // When a row falls on a new page, that page is begun and the headings are repeated at its
        // top (offset 0).
        if (row.page != page) {
            page = row.page;
            if (!module.PrintBegin(kMarginMm, kMarginMm)) return false;
            printHeadings(module, 0);
        }
        // Rows alternate between two fill colours by the parity of their index.
        module.PrintFilledRect(QColor(i % 2 ? 0xFFFF00 : 0xFFFFC1), 5, 180, row.topMm, kLeftMm);
        for (int c = 0; c < LogColumnCount; ++c)
            module.PrintText(logField(sessions[i], c), u'L', row.topMm, kColumnMm[c]);
    }
    // The flag passed is true only when there were no sessions.
    module.PrintEnd(sessions.empty());
    return true;
}

bool PrintChartPage(print::PrintModule& module, const QString& title, const PrintHeading& heading,
                    bool afrikaans, const QImage& picture, int splitAt) {
    // An empty picture is refused before the printer is opened, so no blank page is started.
    if (picture.width() <= 0 || picture.height() <= 0) return false;
    if (!module.PrintBegin(kMarginMm, kMarginMm)) return false;
    module.PrintFont(kArial, 10, FontStyle::Bold, Qt::black);
    module.PrintTextBox(title, u'L', QColor(0xCCE6FF), 0, kLeftMm);
    module.PrintTextBox(text(QT_TRANSLATE_NOOP("ReportPrinting", "USER NAME: %1")).arg(heading.userName),
                        u'L', Qt::white, 7, kLeftMm);
    // The dates line uses 10 points when afrikaans is set, else 12.
    module.PrintFont(kArial, afrikaans ? 10 : 12, FontStyle::Bold, Qt::black);
    module.PrintTextBox(datesLine(heading), u'L', Qt::white, 14, kLeftMm);

    const double pageWidth = module.pageWidthMm();
    // Keeps the part's aspect ratio: a 1000 x 500 pixel part placed 160 mm wide is 80 mm high. The
    // height is returned so a second part can go below it.
    auto place = [&](const QImage& part, double widthMm, double topMm) {
        const double heightMm = widthMm * part.height() / part.width();
        module.PrintPicture(part, heightMm, widthMm, topMm, kLeftMm);
        return heightMm;
    };
    constexpr double top = 29;
    // A split at 0 or below, or at or past the width, prints the picture whole.
    if (splitAt <= 0 || splitAt >= picture.width()) {
        place(picture, pageWidth * 0.8, top);
    } else {
        // With a width of 800 and splitAt 378, the left part is 378 pixels wide and the right 422;
        // the right part starts 10 mm below the bottom of the left.
        const double leftHeight = place(picture.copy(0, 0, splitAt, picture.height()), pageWidth * 0.6, top);
        place(picture.copy(splitAt, 0, picture.width() - splitAt, picture.height()), pageWidth * 0.6,
              top + leftHeight + 10);
    }
    module.PrintEnd(false);
    return true;
}

} // namespace reports
