/*
 * Starts an outside game's process. The command line is answered first: help and version are given
 * in the locale's language, and the process exits with the returned status. Otherwise it creates
 * the GUI application, names it, sets the icon, parses the arguments after the program name and
 * switches to the language they name. outsideHelp supplies the help texts in the form the
 * command-line code expects.
 */
#include "OutsideMain.h"

#include "common/CommandLine.h"
#include "common/GuiApplication.h"
#include "common/Language.h"

#include <QIcon>
#include <cstdlib>

namespace outside {
namespace {

// An empty class whose only role is to give the help strings their own translation context for tr.
struct OutsideHelp {
    Q_DECLARE_TR_FUNCTIONS(OutsideHelp)
};

mm::HelpText outsideHelp(const char* program) {
    return {
        .arguments = OutsideHelp::tr("[USER LANGUAGE MUSIC SOUNDS]"),
        .summary = OutsideHelp::tr(
                       "%1, a maths game of Multiply Meadow, started from the games menu of the "
                       "times-tables trainer (tables). Started by hand it plays without keeping results.")
                       .arg(QLatin1StringView(program)),
        .environment = {{QStringLiteral("MM_GAMESMENU_SOCKET"),
                         OutsideHelp::tr(
                             "the games menu's socket, set by the trainer when it starts the game")}},
        .more = {{OutsideHelp::tr("Arguments (given by the trainer):"),
                  {{OutsideHelp::tr("USER"),
                    OutsideHelp::tr("the child's key, under which the results are kept")},
                   {OutsideHelp::tr("LANGUAGE"), OutsideHelp::tr("A for Afrikaans, E for English")},
                   {OutsideHelp::tr("MUSIC SOUNDS"),
                    OutsideHelp::tr("1 or 0: music and sound effects on or off")}}}},
    };
}

} // namespace

void setGameLanguage(QChar letter, const char* program) {
    // Three catalogues are named: the shared game-shell catalogue, this kit's catalogue and the
    // game's own.
    mm::setLanguage(letter, QStringList{QStringLiteral("gameshell"), QStringLiteral("outside"),
                                        QString::fromLatin1(program)});
}

Started startOutsideGame(int& argc, char** argv, const char* program) {
    const mm::CommandLineProgram commandLine{
        .name = program,
        .language = mm::localeLanguage(),
        .catalogues = {QStringLiteral("outside")},
        .help = [program] { return outsideHelp(program); },
    };
    // When the command line was a request such as help, the process ends here with that status and
    // no window.
    if (const std::optional<int> status = mm::answerCommandLine(argc, argv, commandLine)) std::exit(*status);
    // The application must exist before QApplication::arguments can be read below.
    Started started{mm::startGuiApplication(argc, argv, program), {}};
    QApplication::setApplicationName(QString::fromLatin1(program));
    // Part of the trainer, started from its games menu: its windows carry the trainer's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/outside/icon.png")));
    // mid(1) drops the program name, as parseArgs expects.
    started.args = parseArgs(QApplication::arguments().mid(1));
    setGameLanguage(started.args.languageLetter, program);
    return started;
}

} // namespace outside
