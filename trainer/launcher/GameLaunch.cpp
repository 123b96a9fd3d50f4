/*
 * Finds an outside game's program path by its ball in the games table. Builds the program path,
 * working folder and argument list for starting it, and checks that the program can run.
 */
#include "GameLaunch.h"

#include "trainer/store/OutsideGames.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

QString gameProgramPath(int ball) {
    for (const store::OutsideGame& game : store::kOutsideGames)
        if (game.kind == ball) return QString::fromLatin1(game.programPath);
    // A ball with no entry in the table gives an empty path.
    return {};
}

LaunchPlan planLaunch(const QString& programFolder, const QString& relativePath, qint64 userKey,
                      QChar languageLetter, bool music, bool sounds) {
    LaunchPlan plan;
    // cleanPath removes the doubled '/' when the folder already ends in one, so "/opt/t/" and
    // "games/a" give "/opt/t/games/a".
    plan.program = QDir::cleanPath(programFolder + QLatin1Char('/') + relativePath);
    plan.folder = QFileInfo(plan.program).absolutePath();
    plan.arguments = {QString::number(userKey), QString(languageLetter), music ? "1" : "0",
                      sounds ? "1" : "0"};
    return plan;
}

bool programReady(const LaunchPlan& plan) {
    const QFileInfo info(plan.program);
    return info.isFile() && info.isExecutable();
}

} // namespace launcher
