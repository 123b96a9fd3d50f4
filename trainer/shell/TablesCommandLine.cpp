/*
 * Answers the trainer's command line before any window exists. answerTablesCommandLine checks
 * every "--language=" argument, picks the run's language from it, the start-up files or the
 * locale, and then hands the full command line to mm::answerCommandLine for help and version and
 * to runExportCommand for an export. The first of these to return a status ends the program with
 * that status.
 */
#include "TablesCommandLine.h"

#include "ExportCommand.h"
#include "ProgParam.h"
#include "common/CommandLine.h"
#include "common/Folders.h"

#include <QCoreApplication>
#include <cstdio>

namespace shell {
namespace {

// Holds no data; it only gives tr() the translation context "TablesCommandLine" for the help
// texts.
struct TablesCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TablesCommandLine)
};

// Passed as a function, so its texts are translated when help is asked for, after the language is
// set.
mm::HelpText tablesHelp() {
    return {
        .arguments = TablesCommandLine::tr("[OPTION]..."),
        .summary = TablesCommandLine::tr(
            "The times-tables trainer of Multiply Meadow: learn, drill and print the tables 1x to "
            "12x, follow each child's progress and start the maths games."),
        .options = {{QStringLiteral("--language=af|en"),
                     TablesCommandLine::tr(
                         "Afrikaans or English for this run (else the start-up file's language, else the "
                         "user's locale)")},
                    {QStringLiteral("--export-results FILE.csv"),
                     TablesCommandLine::tr(
                         "writes every child's results to FILE.csv without opening a window")}},
        .environment = {{QStringLiteral("LC_ALL, LC_MESSAGES, LANG"),
                         TablesCommandLine::tr(
                             "the first one set chooses Afrikaans when it starts with \"af\", when neither "
                             "the option nor a start-up file chooses")}},
        .more =
            {{TablesCommandLine::tr("Files:"),
              {{QString::fromLatin1(kSystemProgParam),
                TablesCommandLine::tr("the start-up file: \"language=afrikaans\" or \"language=english\" and "
                                      "\"adminname=<name>\", the name that opens the admin options")},
               {TablesCommandLine::tr("<program folder>/tt_progparam.ini"),
                TablesCommandLine::tr("the same, where the file above is missing or leaves a line out")}}}},
    };
}

} // namespace

std::optional<int> answerTablesCommandLine(int argc, char** argv, QChar& language) {
    std::optional<QChar> option;
    const QString prefix = QStringLiteral("--language=");
    // Every argument is checked; when several name a language, the last one wins.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!arg.startsWith(prefix)) continue;
        option = languageOptionLetter(arg.mid(prefix.size()));
        // The first value that is neither af nor en ends the run with status 2 before any file is
        // read.
        if (!option) {
            std::fprintf(stderr, "tables: --language takes af or en, not \"%s\".\n",
                         qPrintable(arg.mid(prefix.size())));
            // Nothing else in the command line is looked at after this.
            return 2;
        }
    }
    // The language is fixed before answerCommandLine so that --help prints in the chosen language.
    language = chooseTrainerLanguage(
        option, readProgParams(QString::fromLatin1(kSystemProgParam), mm::programFolder()));
    const mm::CommandLineProgram program{
        .name = "tables",
        .language = language,
        .catalogues = {QStringLiteral("tables")},
        .options = {{QStringLiteral("--language")}, {QStringLiteral("--export-results"), true}},
        .help = tablesHelp,
    };
    // Help, version or an unknown option end here; otherwise runExportCommand decides whether the
    // run ends or the trainer starts.
    if (const std::optional<int> status = mm::answerCommandLine(argc, argv, program)) return status;
    return runExportCommand(argc, argv, language);
}

} // namespace shell
