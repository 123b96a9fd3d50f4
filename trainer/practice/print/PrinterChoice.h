#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace print {

// Lets the user choose where a document goes and how: false when the choice was cancelled.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;

// A printer at its best resolution for a document of that name, portrait, on the system's default
// printer; on a system without printers it prints to a PDF file of the document's name in the user's
// documents folder.
std::unique_ptr<QPrinter> makePrinter(const QString& documentName);

// The print dialog: a printer or a PDF file, page range and copies.
bool runPrintDialog(QPrinter& printer, QWidget* parent);

// Makes a printer, lets the chooser (the print dialog when none is given) set it up and turns the
// page upright again. Nothing when the choice was cancelled.
std::unique_ptr<QPrinter> choosePrinter(const QString& documentName, QWidget* parent,
                                        const PrinterChooser& chooser = {});

} // namespace print
