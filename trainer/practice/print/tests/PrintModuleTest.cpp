/*
 * Runs PrintModule and choosePrinter against a 600 dpi A4 printer that writes a PDF, then reads
 * the file back to count its pages and check their size. Covers font state around PrintBegin,
 * several caption pages in one file, a chosen page range, abort, and pictures without an aspect.
 */
#include "trainer/practice/print/PrintModule.h"
#include "trainer/practice/print/PrinterChoice.h"

#include "PdfInspect.h"
#include "testsupport/TestFolders.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace print;

namespace {

// A 600 dpi A4 printer that writes a PDF file.
struct PdfPrinter : testing::Test {
    // A fixed 600 dpi makes the dots per millimetre exactly 600 / 25.4.
    PdfPrinter() : printer(QPrinter::HighResolution) {
        printer.setResolution(600);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    QImage picture(int w, int h) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(QColor(40, 160, 90));
        return image;
    }

    const QString path = mmtest::tempDir() + "/out.pdf";
    QPrinter printer;
};

} // namespace

TEST_F(PdfPrinter, FontBeforeBeginChangesNothing) {
    PrintModule module(printer);
    module.PrintFont("Arial", 40, FontStyle::Bold, Qt::red);
    EXPECT_FALSE(module.active());
    // While inactive, PrintText draws nothing and returns an empty extent.
    EXPECT_EQ(module.PrintText("Meadow", u'L', 0, 0).dots, QSize());

    ASSERT_TRUE(module.PrintBegin(5, 5));
    const QSize plain = module.PrintText("Meadow", u'L', 0, 0).dots;
    module.PrintFont("Arial", 40, FontStyle::Bold, Qt::red);
    const PrintExtent big = module.PrintText("Meadow", u'L', 0, 0);
    EXPECT_GT(big.dots.width(), plain.width());
    // 40 points are about 14 mm of line height at any resolution.
    EXPECT_NEAR(big.mm.height(), 40 * 25.4 / 72 * 1.15, 2.5);
    module.PrintEnd(false);
    EXPECT_TRUE(module.finish());
    EXPECT_EQ(pdftest::pageSizes(path).size(), 1u);
}

TEST_F(PdfPrinter, CaptionPagesMakeOneDocument) {
    {
        // The file is read only after the block, once the module's destructor has sent the
        // document.
        PrintModule module(printer);
        EXPECT_EQ(module.printerDotsPerMm().width(), 600 / 25.4);
        for (int page = 0; page < 3; ++page)
            ASSERT_TRUE(PrintPageWithCaption(module, picture(400, 300), "Flash cards"));
        EXPECT_FALSE(module.active());
        EXPECT_EQ(module.pagesPrinted(), 3);
        // A4 less the printer's unprintable edges, in whole millimetres.
        EXPECT_NEAR(module.pageWidthMm(), 210, 20);
        EXPECT_NEAR(module.pageHeightMm(), 297, 30);
    }
    const auto pages = pdftest::pageSizes(path);
    ASSERT_EQ(pages.size(), 3u);
    for (const QSizeF& page : pages)
        EXPECT_TRUE(pdftest::isA4Portrait(page)) << page.width() << " x " << page.height();
}

TEST_F(PdfPrinter, PagesOutsideTheChosenRangeAreNotPrinted) {
    printer.setPrintRange(QPrinter::PageRange);
    // Of four pages, 2 and 3 are drawn while 1 and 4 are only laid out, so four pages are begun
    // and two reach the file.
    printer.setFromTo(2, 3);
    PrintModule module(printer);
    for (int page = 0; page < 4; ++page)
        ASSERT_TRUE(PrintPageWithCaption(module, picture(200, 100), "Chart"));
    EXPECT_EQ(module.pagesBegun(), 4);
    EXPECT_EQ(module.pagesPrinted(), 2);
    EXPECT_TRUE(module.finish());
    EXPECT_EQ(pdftest::pageSizes(path).size(), 2u);
}

TEST_F(PdfPrinter, AbortLeavesNoFile) {
    PrintModule module(printer);
    ASSERT_TRUE(module.PrintBegin(20, 20));
    module.PrintTextBox("LOG OF: Anna", u'L', QColor(0xB7, 0xFF, 0xB7), 0, 5);
    module.PrintEnd(true);
    // After the abort the module refuses new pages and finish fails, and the abort has already
    // removed the PDF.
    EXPECT_FALSE(module.PrintBegin(20, 20));
    EXPECT_FALSE(module.finish());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PdfPrinter, PictureWithoutAnAspectPrintsNothing) {
    PrintModule module(printer);
    EXPECT_FALSE(PrintPageWithCaption(module, QImage(), "Chart"));
    // A 300 × 0 picture has no aspect, so no page is begun and no file is written.
    EXPECT_FALSE(PrintPageWithCaption(module, QImage(300, 0, QImage::Format_RGB32), "Chart"));
    EXPECT_EQ(module.pagesBegun(), 0);
    EXPECT_FALSE(module.finish());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PrinterChoice, CancelledChoiceGivesNoPrinter) {
    int asked = 0;
    // The comma expression counts the question and then returns false, as a cancelled dialog
    // would.
    EXPECT_EQ(choosePrinter("Chart", nullptr, [&](QPrinter&, QWidget*) { return ++asked, false; }), nullptr);
    // A chosen landscape page is printed upright.
    auto printer = choosePrinter("Chart", nullptr, [&](QPrinter& p, QWidget*) {
        ++asked;
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer->docName(), "Chart");
}
