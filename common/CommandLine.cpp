/*
 * Answers the shared command-line options before a program opens any window. answerCommandLine
 * scans the arguments for --help, -h, --version or an unknown "--" option. Only when it finds one
 * does it start a core application, install the program's catalogues plus "commandline", and
 * print. formatHelp adds --help and --version to the program's options and puts the shared
 * variables before the program's own. appendSection lays out each section in two columns, and
 * print writes the text as UTF-8, flushed at once.
 */
#include "CommandLine.h"

#include "Language.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace mm {
namespace {

// The context of the shared texts in the catalogue "commandline".
struct CommandLine {
    // Gives this struct a static tr() with the context "CommandLine", so the shared texts are
    // looked up there.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The variables every program reads.
std::vector<HelpEntry> sharedEnvironment() {
    return {
        {QStringLiteral("MM_SHARED_DIR"),
         CommandLine::tr(
             "the folder for users, results and scores; without it /var/lib/multiply-meadow/ when this "
             "account may write there, else ~/.local/share/multiply-meadow/")},
        {QStringLiteral("XDG_DATA_HOME"),
         CommandLine::tr("replaces ~/.local/share in the account's own folder")},
        {QStringLiteral("TMPDIR"), CommandLine::tr("the folder for temporary files (default /tmp)")},
        {QStringLiteral("XDG_RUNTIME_DIR"), CommandLine::tr("the folder for the program's local sockets")},
        {QStringLiteral("SDL_AUDIODRIVER"), CommandLine::tr("the sound output; \"dummy\" plays nothing")},
        {QStringLiteral("MM_END_AFTER_MS"),
         CommandLine::tr("closes the program after this many milliseconds (for checks of an installation)")},
    };
}

void appendSection(QString& out, const QString& title, const std::vector<HelpEntry>& entries) {
    // An empty section prints nothing, not even its title.
    if (entries.empty()) return;
    qsizetype width = 0;
    for (const HelpEntry& e : entries)
        width = std::max(width, e.term.size());
    // The column is as wide as the longest term, capped at 24. For the terms "--full" (6) and
    // "XDG_RUNTIME_DIR" (15) the width is 15, so "--full" is padded with 9 spaces.
    width = std::min<qsizetype>(width, 24);
    out += u'\n' + title + u'\n';
    for (const HelpEntry& e : entries) {
        out += QStringLiteral("  ") + e.term;
        // A term longer than the cap has its text moved to a new line, indented by width + 2 to
        // match the two leading spaces, so every text still starts in the same column.
        if (e.term.size() > width)
            out += u'\n' + QString(width + 2, u' ');
        else
            out += QString(width - e.term.size(), u' ');
        out += QStringLiteral("  ") + e.text + u'\n';
    }
}

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Matches the bare option or "--name=value". skipNext is set only for the bare form of an option
// that takes the next argument.
bool takesOption(const CommandLineProgram& program, const QString& arg, bool& skipNext) {
    for (const OptionSpec& o : program.options) {
        if (arg == o.name) {
            skipNext = o.takesNextArgument;
            return true;
        }
        if (arg.startsWith(o.name + u'=')) return true;
    }
    return false;
}

} // namespace

QString formatHelp(const char* program, const HelpText& help) {
    QString out = CommandLine::tr("Usage: %1 %2").arg(QLatin1StringView(program), help.arguments) + u'\n' +
                  help.summary + u'\n';
    std::vector<HelpEntry> options = help.options;
    options.push_back({QStringLiteral("--help"), CommandLine::tr("shows this help and ends")});
    options.push_back({QStringLiteral("--version"), CommandLine::tr("shows the version and ends")});
    appendSection(out, CommandLine::tr("Options:"), options);
    std::vector<HelpEntry> environment = sharedEnvironment();
    environment.insert(environment.end(), help.environment.begin(), help.environment.end());
    appendSection(out, CommandLine::tr("Environment:"), environment);
    for (const HelpSection& section : help.more)
        appendSection(out, section.title, section.entries);
    return out;
}

QString versionText(const char* program) {
    return QStringLiteral("%1 (Multiply Meadow) %2\n")
               .arg(QLatin1StringView(program), QStringLiteral(MM_VERSION)) +
           CommandLine::tr("Licence: GNU General Public License, version 3 or later") + u'\n';
}

std::optional<int> answerCommandLine(int argc, char** argv, const CommandLineProgram& program) {
    enum class Answer { None, Help, Version, Unknown };
    Answer answer = Answer::None;
    QString unknown;
    // Scanning stops at the first answer, so "--version --help" prints the version.
    for (int i = 1; i < argc && answer == Answer::None; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool skipNext = false;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            answer = Answer::Help;
        else if (arg == QLatin1String("--version"))
            answer = Answer::Version;
        else if (arg == QLatin1String("--"))
            break;
        else if (arg.startsWith(QLatin1String("--")) && !takesOption(program, arg, skipNext)) {
            answer = Answer::Unknown;
            unknown = arg;
        }
        // Steps over the value of "--name value", so a value beginning with "--" is not reported
        // as unknown.
        if (skipNext) ++i;
    }
    if (answer == Answer::None) return std::nullopt;

    // A core application only, for the catalogues: no display is needed.
    int coreArgc = 1;
    // Qt is given only argv[0], so it parses none of the other arguments. coreArgc must outlive
    // app, which keeps a reference to it.
    QCoreApplication app(coreArgc, argv);
    QStringList catalogues = program.catalogues;
    catalogues.append(QStringLiteral("commandline"));
    setLanguage(program.language, catalogues);
    const char* name = program.name;
    switch (answer) {
    case Answer::Help:
        // help() is called only after setLanguage, so its texts come out in the program's
        // language.
        print(stdout, formatHelp(name, program.help()));
        return 0;
    case Answer::Version:
        print(stdout, versionText(name));
        return 0;
    default:
        print(stderr, QStringLiteral("%1: ").arg(QLatin1StringView(name)) +
                          CommandLine::tr("unknown option %1; \"%2 --help\" lists the options.")
                              .arg(unknown, QLatin1StringView(name)) +
                          u'\n');
        return 2;
    }
}

QChar localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        // LANG=af_ZA.UTF-8 gives 'A'. An empty LC_ALL is skipped, but LC_ALL=C ends the search
        // with 'E'.
        if (!value.isEmpty()) return value.startsWith("af") ? u'A' : u'E';
    }
    return u'E';
}

} // namespace mm
