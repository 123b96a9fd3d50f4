#pragma once

#include <QChar>
#include <optional>

namespace shell {

// The trainer's command line without a window: `tables --export-results FILE.csv` writes every child's
// results, all dates, to FILE.csv in the trainer's language (reports::exportAllResults).
// Returns the exit status when the arguments ask for it, nothing when they do not (the trainer then
// starts as usual): 0 when written; 1 when nothing was written, 2 when a damaged result file was left
// out, each after a one-line message on standard error.
std::optional<int> runExportCommand(int argc, char** argv, QChar language);

} // namespace shell
