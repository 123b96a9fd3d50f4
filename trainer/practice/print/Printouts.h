#pragma once

#include "PrinterChoice.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace print {

// The trainer's printed pages: the times-tables chart and the flash cards of one table, each page a
// picture with a caption line naming it. Problems are shown in an error box over the parent.
class Printouts {
    Q_DECLARE_TR_FUNCTIONS(Printouts)
public:
    enum class Result { Printed, Cancelled, Failed };

    // The chart picture of the language: programFolder + "resources/" + chartFile(language).
    static QString chartFile(QChar language);
    // The entries of the flash-card pages of the table in programFolder + "flashcards_container.ecf":
    // the question cards, the answer cards and the whole table headed in the language.
    static QStringList flashCardEntries(int table, QChar language);
    static constexpr int kFirstCardTable = 2;
    static constexpr int kLastCardTable = 12;

    static QString chartCaption();
    static QString flashCardCaption(int table);

    // Lets the user choose a printer (or a PDF file), then prints the chart of the language. A missing
    // or unreadable picture prints nothing.
    static Result printChart(QWidget* parent, QChar language, const QString& programFolder,
                             const PrinterChooser& chooser = {});
    // Lets the user choose a printer, then prints the flash-card pages of the table in the language,
    // one page each. Stops silently at a page that is not in the container and with an error box at a
    // container that cannot be read; pages printed before stay printed.
    static Result printFlashCards(QWidget* parent, int table, QChar language, const QString& programFolder,
                                  const PrinterChooser& chooser = {});
};

} // namespace print
