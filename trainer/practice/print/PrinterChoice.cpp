/*
 * Builds a portrait, high-resolution QPrinter for one document and hands it to a chooser, which is
 * the print dialog unless the caller passes its own. The printer is returned only when the choice
 * was accepted.
 */
#include "PrinterChoice.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace print {

std::unique_ptr<QPrinter> makePrinter(const QString& documentName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setPageOrientation(QPageLayout::Portrait);
    // With no printer installed, the output becomes a PDF named after the document, placed in the
    // documents folder or, when that is missing, the home folder; "Chart" becomes Chart.pdf there.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir(folder).filePath(documentName + ".pdf"));
    }
    return printer;
}

bool runPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(printer.docName());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QPrinter> choosePrinter(const QString& documentName, QWidget* parent,
                                        const PrinterChooser& chooser) {
    std::unique_ptr<QPrinter> printer = makePrinter(documentName);
    // An empty chooser falls back to the dialog, and a cancel drops the printer.
    const bool chosen = chooser ? chooser(*printer, parent) : runPrintDialog(*printer, parent);
    if (!chosen) return nullptr;
    // Portrait whatever was chosen; a printer that refuses keeps its own.
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

} // namespace print
