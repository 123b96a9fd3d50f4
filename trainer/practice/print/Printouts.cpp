/*
 * Prints the chart and the flash-card pages. Each printout asks for a printer first, then loads
 * its pictures, either from a resources file or from the flash-card container. Every picture goes
 * through PrintPageWithCaption on a single PrintModule, so all the pages of a printout form one
 * document. A message box is shown only after the module has sent its pages and the wait cursor is
 * gone.
 */
#include "Printouts.h"

#include "ContentMessages.h"
#include "PrintModule.h"
#include "common/FileLookup.h"
#include "trainer/practice/content/ContentContainer.h"

#include <QApplication>
#include <QImage>
#include <QPrinter>

namespace print {

namespace {

// A wait cursor while the pages are composed and sent.
struct BusyCursor {
    // The destructor restores the cursor, so every exit from the block, the early return included,
    // gives the cursor back.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

QString Printouts::chartFile(QChar language) {
    // Only 'A' selects the other picture; every other language gets the English one.
    return language == u'A' ? QStringLiteral("Maaltafel tabel.jpg") : QStringLiteral("Times Table Chart.jpg");
}

QStringList Printouts::flashCardEntries(int table, QChar language) {
    QStringList entries;
    // Table 7 in 'A' gives FC_7x_a.jpg, FC_7x_b.jpg and FC_7x_c_A.jpg.
    for (const char* page : {"a", "b", language == u'A' ? "c_A" : "c"})
        entries << QStringLiteral("FC_%1x_%2.jpg").arg(table).arg(QLatin1String(page));
    return entries;
}

QString Printouts::chartCaption() {
    return tr("The Times Tables Chart - printed with Multiply Meadow");
}

QString Printouts::flashCardCaption(int table) {
    return tr("Flash cards of the %1x table - printed with Multiply Meadow").arg(table);
}

Printouts::Result Printouts::printChart(QWidget* parent, QChar language, const QString& programFolder,
                                        const PrinterChooser& chooser) {
    auto printer = choosePrinter(tr("The Times Tables Chart"), parent, chooser);
    if (!printer) return Result::Cancelled;

    // An empty name leaves the picture null, which takes the same missing-content path as an
    // unreadable file.
    const QString file = mm::findFileNoCase(programFolder + "resources/", chartFile(language));
    QImage picture;
    if (!file.isEmpty()) picture.load(file);
    if (picture.isNull()) {
        ContentMessages::show(parent, ContentMessages::missing());
        return Result::Failed;
    }
    bool printed = false;
    {
        BusyCursor busy;
        PrintModule module(*printer);
        // If the page fails, finish is skipped here, but the module's destructor at the end of the
        // block still calls it before the message appears.
        printed = PrintPageWithCaption(module, picture, chartCaption()) && module.finish();
    }
    if (!printed) {
        ContentMessages::show(parent, ContentMessages::notPrinted(*printer));
        return Result::Failed;
    }
    return Result::Printed;
}

Printouts::Result Printouts::printFlashCards(QWidget* parent, int table, QChar language,
                                             const QString& programFolder, const PrinterChooser& chooser) {
    // A table outside 2 to 12 fails before any printer is asked for, and shows no message.
    if (table < kFirstCardTable || table > kLastCardTable) return Result::Failed;
    auto printer = choosePrinter(tr("Flash cards %1x").arg(table), parent, chooser);
    if (!printer) return Result::Cancelled;

    const QString container = programFolder + "flashcards_container.ecf";
    std::optional<QString> error;
    {
        BusyCursor busy;
        PrintModule module(*printer);
        for (const QString& entry : flashCardEntries(table, language)) {
            const content::ContainerRead read = content::ReadContainerEntry(container, entry);
            // A missing entry ends the run without an error, and the pages already laid out still
            // go out.
            if (read.code == content::EntryNotFound) break;
            if (read.code != content::Success) {
                error = ContentMessages::readError(read.code);
                break;
            }
            const QImage picture = QImage::fromData(read.content, "JPG");
            if (picture.isNull()) {
                error = ContentMessages::missing();
                break;
            }
            if (!PrintPageWithCaption(module, picture, flashCardCaption(table))) {
                error = ContentMessages::notPrinted(*printer);
                break;
            }
        }
        // The pages printed so far go out before any error is shown.
        const bool any = module.pagesPrinted() > 0;
        // A failed finish with nothing printed is not reported here; the next line returns Failed
        // for it without a message.
        if (!module.finish() && any && !error) error = ContentMessages::notPrinted(*printer);
        if (!any && !error) return Result::Failed; // the first page is not in the container
    }
    if (error) {
        ContentMessages::show(parent, *error);
        return Result::Failed;
    }
    return Result::Printed;
}

} // namespace print
