/*
 * Builds the translated error texts for content that cannot be read or pages that cannot be
 * printed. It shows them in critical boxes titled with the program name, either waiting through
 * show or returning at once through open.
 */
#include "ContentMessages.h"

#include <QMessageBox>
#include <QPrinter>

namespace print {

QString ContentMessages::readError(int code) {
    return tr("Error reading content! Re-installing the application might fix the problem. Error code = ") +
           QString::number(code);
}

QString ContentMessages::missing() {
    return tr("Some content is missing! Re-installing the application might fix the problem. ");
}

QString ContentMessages::notPrinted(const QPrinter& printer) {
    // PDF output names the target file; any other format names the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return tr("The pages could not be written to the file %1.").arg(printer.outputFileName());
    return tr("The pages could not be sent to the printer %1.").arg(printer.printerName());
}

void ContentMessages::show(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Multiply Meadow"), text);
}

QMessageBox* ContentMessages::open(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Multiply Meadow"), text,
                                QMessageBox::Ok, parent);
    // The box deletes itself on close, so the returned pointer is not valid after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

} // namespace print
