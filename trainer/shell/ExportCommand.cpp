/*
 * Runs the headless result export before any window exists, and reports its outcome as the process
 * exit status.
 */
#include "ExportCommand.h"

#include "trainer/language/TrainerLanguage.h"
#include "trainer/reports/ResultExport.h"
#include "trainer/store/DataFolders.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace shell {
namespace {

constexpr const char* kOption = "--export-results";

int fail(const QString& message) {
    std::fprintf(stderr, "tables: %s\n", qPrintable(message));
    return 1;
}

} // namespace

std::optional<int> runExportCommand(int argc, char** argv, QChar language) {
    // Scans from argv[1] for the option; arguments before it are ignored, and without it no Qt
    // application is created.
    int at = 1;
    while (at < argc && std::strcmp(argv[at], kOption) != 0)
        ++at;
    if (at == argc) return std::nullopt;
    // Only the program name is passed to Qt, and coreArgc must outlive app because
    // QCoreApplication keeps a reference to it.
    int coreArgc = 1;
    QCoreApplication app(coreArgc, argv);
    const QString file = at + 1 < argc ? QString::fromLocal8Bit(argv[at + 1]) : QString();
    // Exactly one argument must follow the option: `--export-results a.csv b` fails with status 1.
    if (file.isEmpty() || at + 2 < argc)
        return fail(QStringLiteral("usage: tables %1 FILE.csv").arg(QLatin1StringView(kOption)));
    language::setTrainerLanguage(language);

    const reports::ExportedResults results = reports::exportAllResults(store::DataFolders::ofThisMachine());
    if (!reports::saveExport(file, results.csv))
        return fail(QStringLiteral("cannot write %1; nothing was exported.").arg(file));
    // The CSV is already written here; status 2 only reports that it lacks the damaged files.
    if (!results.damagedFiles.isEmpty()) {
        fail(QStringLiteral("%1 is damaged and was left out of %2.")
                 .arg(results.damagedFiles.join(", "), file));
        return 2;
    }
    return 0;
}

} // namespace shell
