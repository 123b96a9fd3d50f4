#pragma once

#include "ReportDays.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace store {
class DataFolders;
}

namespace reports {

// A child whose results are exported: the user key and the name as the report lists it.
struct ExportChild {
    qint64 key = -1;
    QString name;
};

struct ExportedResults {
    QByteArray csv;
    // Result files left unread because they are too large to be real; the rest is exported.
    QStringList damagedFiles;
};

// The results of the children, in their order, as a spreadsheet file (mm::csvDocument) in the current
// language: a heading line, then per child one line per answered question and one per finished activity
// (its result), in the order of their date and time. Only what lies within the range is exported; all
// of it without a range. Answers are read from the worksheet's and the games' answer files, results
// from the session file, each in one pass.
ExportedResults exportResults(const QString& dataFolder, const std::vector<ExportChild>& children,
                              const std::optional<DayRange>& range = std::nullopt);

// Every registered child's results, all dates; for the command line.
ExportedResults exportAllResults(const store::DataFolders& folders);

// Writes the bytes to path through a temporary file beside it, which then takes the file's place in one
// step. False when it cannot be written; the file is then as it was.
bool saveExport(const QString& path, const QByteArray& csv);

} // namespace reports
