#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace mm {

// One line of a help section: a term (an option, a variable, a file) and what it means.
struct HelpEntry {
    QString term;
    QString text;
};
struct HelpSection {
    QString title;
    std::vector<HelpEntry> entries;
};

// What a program's --help says of it, in its language. The shared options (--help, --version) and the
// environment variables every program reads are added by formatHelp.
struct HelpText {
    QString arguments; // after the program's name on the usage line, e.g. "[OPTION]..."
    QString summary;   // what the program is, in a sentence or two
    std::vector<HelpEntry> options{};
    std::vector<HelpEntry> environment{};
    std::vector<HelpSection> more{}; // sections after the environment (files, ...)
};

// An option a program takes besides --help and --version: "--name", "--name=value", or with
// takesNextArgument "--name value".
struct OptionSpec {
    QString name;
    bool takesNextArgument = false;
};

struct CommandLineProgram {
    const char* name;
    QChar language;         // the letter of the language its texts are in
    QStringList catalogues; // the catalogues of its own texts (common/Language.h)
    std::vector<OptionSpec> options{};
    std::function<HelpText()> help; // called with the catalogues of the language installed
};

// The help as printed: usage line, summary, then "Options:", "Environment:" and the further sections, each
// line "  <term>  <text>" with the texts in one column.
QString formatHelp(const char* program, const HelpText& help);

// The version line: "<program> (Multiply Meadow) <version>", then the licence.
QString versionText(const char* program);

// Answers the command line before any window exists: --help (or -h) prints the help on standard output,
// --version the version; an option the program does not take gives one line on standard error. Returns
// the exit status (0; 2 for an unknown option) when the program is to end, nothing when it starts as
// usual. Arguments that do not start with "--" (Qt's own, and positional ones) are left alone.
std::optional<int> answerCommandLine(int argc, char** argv, const CommandLineProgram& program);

// The letter of the language of the user's locale: 'A' when the first of LC_ALL, LC_MESSAGES and LANG that
// is set starts with "af", else 'E'.
QChar localeLanguage();

} // namespace mm
