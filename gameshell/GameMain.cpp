/*
 * Turns a program's command line into a running game application. The deliverable's entry is
 * looked up first. --help and --version are answered with help built from that entry. Only then is
 * the Qt application created and given its name, title, icon and catalogues.
 */
#include "GameMain.h"

#include "common/CommandLine.h"
#include "common/GuiApplication.h"
#include "common/Language.h"

#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace mm {
namespace {

// Gives tr() the context GameHelp, so the help texts have their own catalogue entries.
struct GameHelp {
    Q_DECLARE_TR_FUNCTIONS(GameHelp)
};

HelpText gameHelp(const GameParams& params) {
    return {
        .arguments = GameHelp::tr("[OPTION]..."),
        .summary = GameHelp::tr("%1, a game of Multiply Meadow: three levels and a top-ten table.")
                       .arg(QString::fromUtf8(params.displayName)),
        .more = {{GameHelp::tr("Files:"),
                  {{QString::fromLatin1(params.scoreFile),
                    GameHelp::tr("the top-ten table, kept in the shared folder (see MM_SHARED_DIR); one in "
                                 "the program folder or the temporary folder is read when the shared "
                                 "folder has none")}}}},
    };
}

} // namespace

bool setUpGameApplication(const GameParams& params) {
    QApplication::setApplicationName(QString::fromLatin1(params.deliverable));
    QApplication::setApplicationDisplayName(QString::fromUtf8(params.displayName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/%1/icon.png").arg(QLatin1StringView(params.game))));
    // Afrikaans maps to the letter A; every other language falls back to E.
    const QChar letter = params.language == Language::Afrikaans ? u'A' : u'E';
    return setLanguage(letter, {QStringLiteral("gameshell"), QString::fromLatin1(params.game)});
}

GameProgram startGameProgram(int& argc, char** argv, std::span<const GameParams> programs,
                             const char* deliverable) {
    // With no entry for the deliverable, the program ends with exit code 2 before any application
    // object exists.
    const GameParams* params = findGameParams(programs, QString::fromLatin1(deliverable));
    if (!params) {
        std::fprintf(stderr, "%s: this program has no entry among its game's parameters.\n", deliverable);
        std::exit(2);
    }
    const CommandLineProgram commandLine{
        .name = deliverable,
        .language = params->language == Language::Afrikaans ? u'A' : u'E',
        .catalogues = {QStringLiteral("gameshell")},
        .help = [params] { return gameHelp(*params); },
    };
    // A status means the command line was fully answered (help, version or an unknown option), and
    // the program ends with that status.
    if (const std::optional<int> status = answerCommandLine(argc, argv, commandLine)) std::exit(*status);
    // The params member refers into programs, so the span's storage has to outlive the returned
    // program.
    GameProgram program{startGuiApplication(argc, argv, deliverable), *params};
    // A missing catalogue only prints a line; the game still runs, with English texts.
    if (!setUpGameApplication(*params))
        std::fprintf(stderr, "%s: a text catalogue of its language is missing; texts stay English.\n",
                     deliverable);
    return program;
}

} // namespace mm
