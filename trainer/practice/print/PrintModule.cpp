/*
 * Turns millimetre placement calls into QPainter drawing on one QPrinter, with one document per
 * module. PrintBegin opens the painter on the first page inside the chosen range and calls newPage
 * for each later drawn page, so skipped pages leave no blank sheets. The flags active_, drawing_
 * and aborted_ gate every call: fonts and drawing only count between PrintBegin and PrintEnd, and
 * an abort blocks all later pages. finish, which the destructor also runs, ends the painter and
 * reports the printer's state.
 */
#include "PrintModule.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPrinter>

namespace print {

PrintModule::PrintModule(QPrinter& printer) : printer_(printer) {}

PrintModule::~PrintModule() {
    // After an explicit finish the painter is already ended, so this call returns false and does
    // nothing more.
    finish();
}

bool PrintModule::pageInRange(int page) const {
    // Every page is in range unless the dialog chose a page range whose first page is above 0, and
    // a "to" of 0 means the first page alone. For example, from 2 to 3 draws pages 2 and 3 of
    // four.
    if (printer_.printRange() != QPrinter::PageRange || printer_.fromPage() <= 0) return true;
    const int last = printer_.toPage() > 0 ? printer_.toPage() : printer_.fromPage();
    return page >= printer_.fromPage() && page <= last;
}

bool PrintModule::PrintBegin(double leftMarginMm, double topMarginMm) {
    if (aborted_) return false;
    // An open page is closed first, so two PrintBegin calls in a row run as PrintBegin, PrintEnd,
    // PrintBegin.
    if (active_) PrintEnd(false);
    const int page = pagesBegun_ + 1;
    const bool drawing = pageInRange(page);
    if (drawing) {
        // Only the first drawn page starts the painter; each later one asks for a new sheet. On a
        // failure neither counter moves and the module stays inactive.
        if (!painter_.isActive()) {
            if (!painter_.begin(&printer_)) return false;
            painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                    QPainter::SmoothPixmapTransform);
        } else if (!printer_.newPage()) {
            return false;
        }
        ++pagesPrinted_;
    }
    pagesBegun_ = page;
    drawing_ = drawing;
    // The scale is rebuilt for each page, and the font and colour go back to their defaults, so
    // PrintFont must follow PrintBegin.
    scale_ = PageScale(printer_.logicalDpiX(), printer_.logicalDpiY(), leftMarginMm, topMarginMm);
    font_ = QFont();
    colour_ = Qt::black;
    active_ = true;
    return true;
}

void PrintModule::PrintFont(const QString& family, int points, FontStyles style, const QColor& colour) {
    if (!active_) return;
    QFont font(family);
    font.setPointSize(points > 0 ? points : 1);
    font.setBold(style.testFlag(FontStyle::Bold));
    font.setItalic(style.testFlag(FontStyle::Italic));
    font.setUnderline(style.testFlag(FontStyle::Underline));
    font.setStrikeOut(style.testFlag(FontStyle::StrikeOut));
    font_ = font;
    colour_ = colour;
}

PrintExtent PrintModule::extent(QSize dots) const {
    return {dots, QSizeF(scale_.widthMm(dots.width()), scale_.heightMm(dots.height()))};
}

QRect PrintModule::textRect(const QString& text, QChar alignment, double topMm, double leftMm) const {
    // Metrics of the printer's resolution, so the size is the printed size.
    const QFontMetrics metrics(font_, &printer_);
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    QPoint at = scale_.point(leftMm, topMm);
    // Any alignment other than L or l ends the text at leftMm, so a 300-dot text at x = 1000
    // covers dots 700 to 999.
    if (alignment.toUpper() != u'L') at.rx() -= size.width();
    return QRect(at, size);
}

PrintExtent PrintModule::PrintText(const QString& text, QChar alignment, double topMm, double leftMm) {
    if (!active_) return {};
    // The text is measured even on a page outside the range, so layout gets the same sizes either
    // way.
    const QRect rect = textRect(text, alignment, topMm, leftMm);
    if (drawing_) {
        painter_.setFont(font_);
        painter_.setPen(colour_);
        painter_.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
    return extent(rect.size());
}

void PrintModule::printTextBackground(const QString& text, QChar alignment, const QColor& background,
                                      double topMm, double leftMm) {
    if (active_ && drawing_)
        painter_.fillRect(textBoxRect(textRect(text, alignment, topMm, leftMm)), background);
}

PrintExtent PrintModule::PrintTextBox(const QString& text, QChar alignment, const QColor& background,
                                      double topMm, double leftMm) {
    // The box goes first, so it never covers its own text.
    printTextBackground(text, alignment, background, topMm, leftMm);
    return PrintText(text, alignment, topMm, leftMm);
}

void PrintModule::PrintFilledRect(const QColor& colour, double heightMm, double widthMm, double topMm,
                                  double leftMm) {
    if (!active_ || !drawing_) return;
    painter_.fillRect(scale_.rect(leftMm, topMm, widthMm, heightMm), colour);
}

PrintExtent PrintModule::PrintPicture(const QImage& picture, double heightMm, double widthMm, double topMm,
                                      double leftMm) {
    if (!active_) return {};
    const QRect box = scale_.rect(leftMm, topMm, widthMm, heightMm);
    // The conversion drops any alpha channel; a null picture draws nothing but still returns the
    // box size.
    if (drawing_ && !picture.isNull())
        painter_.drawImage(box, picture.convertToFormat(QImage::Format_RGB888));
    return extent(box.size());
}

void PrintModule::PrintEnd(bool abort) {
    if (!active_) return;
    active_ = false;
    drawing_ = false;
    // A normal close only clears the flags, and the page stays with the painter until the next
    // PrintBegin or finish.
    if (!abort) return;
    // aborted_ is never cleared, so every later PrintBegin fails.
    aborted_ = true;
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
    // An aborted PDF leaves no half-written file behind.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

bool PrintModule::finish() {
    if (active_) PrintEnd(false);
    // Returns false when no page was ever drawn, for example when all pages are outside the range
    // or the document was aborted.
    if (!painter_.isActive()) return false;
    painter_.end();
    return printer_.printerState() != QPrinter::Error && printer_.printerState() != QPrinter::Aborted;
}

QSize PrintModule::pageDots() const {
    return printer_.pageRect(QPrinter::DevicePixel).toRect().size();
}

QSizeF PrintModule::printerDotsPerMm() const {
    // The margins are 0 because only the dots per millimetre are wanted, so no page needs to be
    // open.
    const PageScale scale(printer_.logicalDpiX(), printer_.logicalDpiY(), 0, 0);
    return QSizeF(scale.dotsPerMmX(), scale.dotsPerMmY());
}

int PrintModule::pageWidthMm() const {
    const double perMm = printerDotsPerMm().width();
    // Returns 0 when the printer reports no resolution. Otherwise 4800 dots at 600 dpi are 4800 /
    // 23.62 = 203.2, rounded to 203.
    return perMm > 0 ? roundHalfEven(pageDots().width() / perMm) : 0;
}

int PrintModule::pageHeightMm() const {
    const double perMm = printerDotsPerMm().height();
    return perMm > 0 ? roundHalfEven(pageDots().height() / perMm) : 0;
}

bool PrintPageWithCaption(PrintModule& module, const QImage& picture, const QString& caption) {
    // The layout comes before PrintBegin, so a picture without an aspect begins no page.
    const auto layout =
        captionPageLayout(picture.size(), module.pageDots().width(), module.printerDotsPerMm().width());
    constexpr double margin = CaptionPageLayout::kMarginMm;
    if (!layout || !module.PrintBegin(margin, margin)) return false;
    module.PrintFont(QStringLiteral("Arial"), 10, FontStyle::Bold, Qt::black);
    constexpr double at = CaptionPageLayout::kPictureMm;
    module.PrintPicture(picture, layout->pictureHeightMm, layout->pictureWidthMm, at, at);
    module.PrintTextBox(caption, u'L', Qt::white, layout->captionTopMm, at);
    module.PrintEnd(false);
    return true;
}

} // namespace print
