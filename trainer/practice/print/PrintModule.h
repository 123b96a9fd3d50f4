#pragma once

#include "PrintGeometry.h"

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>

class QImage;
class QPrinter;

namespace print {

enum class FontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

// The size of what was printed, in dots and in millimetres.
struct PrintExtent {
    QSize dots;
    QSizeF mm;
};

// Millimetre printing on one printer: texts, coloured boxes and pictures placed in millimetres from
// the margins of the page being printed, so a page looks the same at any printer resolution.
//
// All pages of one module go into one document (one printer job, or one PDF file): PrintBegin starts
// the first page or a new one, PrintEnd closes the page, and the document is sent when finish() is
// called or the module is destroyed. Between PrintBegin and PrintEnd the module is active; the drawing
// operations do nothing while it is not. Pages outside the page range chosen in the print dialog are
// laid out (their sizes are measured) but not printed.
class PrintModule {
public:
    explicit PrintModule(QPrinter& printer);
    ~PrintModule();
    PrintModule(const PrintModule&) = delete;
    PrintModule& operator=(const PrintModule&) = delete;

    // Opens a page with its margins in millimetres from the printable area; false when the printer
    // cannot be opened (or the document was aborted).
    bool PrintBegin(double leftMarginMm, double topMarginMm);
    // The font of the texts that follow; its point size prints at its true size.
    void PrintFont(const QString& family, int points, FontStyles style, const QColor& colour);
    // Writes a text with its top at topMm: starting at leftMm for alignment 'L' or 'l', else ending at
    // leftMm. Returns the text's width and line height.
    PrintExtent PrintText(const QString& text, QChar alignment, double topMm, double leftMm);
    // As PrintText, on a box of the background colour around the text (see textBoxRect).
    PrintExtent PrintTextBox(const QString& text, QChar alignment, const QColor& background, double topMm,
                             double leftMm);
    // The box of PrintTextBox alone, for a row of texts whose boxes overlap: all boxes first, then the
    // texts, so that no box covers the end of its neighbour's text.
    void printTextBackground(const QString& text, QChar alignment, const QColor& background, double topMm,
                             double leftMm);
    void PrintFilledRect(const QColor& colour, double heightMm, double widthMm, double topMm, double leftMm);
    // Stretches the picture, as 24-bit colour, into the box. Returns the box's size.
    PrintExtent PrintPicture(const QImage& picture, double heightMm, double widthMm, double topMm,
                             double leftMm);
    // Closes the page. Abort discards the whole document, pages closed before included.
    void PrintEnd(bool abort);

    // Sends the document (when a page was begun and it was not aborted). True when the printer took it.
    bool finish();

    bool active() const { return active_; }
    const PageScale& scale() const { return scale_; }
    // The printer's dots per millimetre across and down, whether a page is open or not.
    QSizeF printerDotsPerMm() const;
    // The printable area in dots, and in whole millimetres.
    QSize pageDots() const;
    int pageWidthMm() const;
    int pageHeightMm() const;
    // Pages begun so far, and those of them that were printed (inside the chosen page range).
    int pagesBegun() const { return pagesBegun_; }
    int pagesPrinted() const { return pagesPrinted_; }

private:
    bool pageInRange(int page) const;
    PrintExtent extent(QSize dots) const;
    QRect textRect(const QString& text, QChar alignment, double topMm, double leftMm) const;

    QPrinter& printer_;
    QPainter painter_;
    PageScale scale_;
    QFont font_;
    QColor colour_ = Qt::black;
    bool active_ = false;
    bool drawing_ = false; // the open page is inside the page range
    bool aborted_ = false;
    int pagesBegun_ = 0;
    int pagesPrinted_ = 0;
};

// One page of its own: the picture 0.9 of the page width wide (its aspect kept) 5 mm from the 5 mm
// margins, and the caption in bold 10-point Arial on white 5 mm below it. False, printing nothing, for
// a picture without an aspect or when the printer cannot be opened.
bool PrintPageWithCaption(PrintModule& module, const QImage& picture, const QString& caption);

} // namespace print

Q_DECLARE_OPERATORS_FOR_FLAGS(print::FontStyles)
