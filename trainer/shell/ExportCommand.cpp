#include "ExportCommand.h"

#include "ProgParam.h"
#include "common/Folders.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/reports/ResultExport.h"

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

std::optional<int> runExportCommand(int& argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], kOption) != 0) return std::nullopt;
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || args[2].isEmpty())
        return fail(QStringLiteral("usage: tables %1 FILE.csv").arg(QLatin1StringView(kOption)));
    language::setTrainerLanguage(readProgParamLanguage(mm::programFolder()));

    const reports::ExportedResults results = reports::exportAllResults();
    if (!reports::saveExport(args[2], results.csv))
        return fail(QStringLiteral("cannot write %1; nothing was exported.").arg(args[2]));
    if (!results.damagedFiles.isEmpty()) {
        fail(QStringLiteral("%1 is damaged and was left out of %2.")
                 .arg(results.damagedFiles.join(", "), args[2]));
        return 2;
    }
    return 0;
}

} // namespace shell
