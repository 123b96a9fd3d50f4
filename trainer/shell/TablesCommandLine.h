#pragma once

#include <QChar>
#include <optional>

namespace shell {

// The trainer's command line, answered before any window exists: --help, --version, --language=af|en
// (the language of this run), --export-results FILE.csv (ExportCommand.h). `language` is set to the
// language of the run (chooseTrainerLanguage over the system's and the program folder's start-up files).
// Returns the exit status when the program is to end without a window (2 for an option it does not take
// or a language it does not have), nothing when the trainer starts as usual.
std::optional<int> answerTablesCommandLine(int argc, char** argv, QChar& language);

} // namespace shell
