#pragma once

#include <QCoreApplication>
#include <QString>

class QMessageBox;
class QPrinter;
class QWidget;

namespace print {

// The error boxes of content that cannot be read: the chart's clips and pictures and the flash cards.
class ContentMessages {
    Q_DECLARE_TR_FUNCTIONS(ContentMessages)
public:
    // A container entry that could not be read, with the reader's result code.
    static QString readError(int code);
    // A picture file that is missing or cannot be decoded.
    static QString missing();
    // A printer or PDF file that did not take the pages.
    static QString notPrinted(const QPrinter& printer);

    // Shows the text in an error box over the parent and waits until it is closed.
    static void show(QWidget* parent, const QString& text);
    // Opens the error box over the parent and returns at once; the box deletes itself when closed.
    static QMessageBox* open(QWidget* parent, const QString& text);
};

} // namespace print
