#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace launcher {

// The program path of the outside game of ball 1..5, relative to the trainer's program folder.
QString gameProgramPath(int ball);

// How an outside game is started: its program with four arguments of its own, in its own folder. No
// shell is involved, so nothing in the arguments is ever interpreted.
struct LaunchPlan {
    QString program;       // full path
    QString folder;        // the game's folder, its working directory
    QStringList arguments; // user key in decimal, language letter, music "1"/"0", sounds "1"/"0"
};

LaunchPlan planLaunch(const QString& programFolder, const QString& relativePath, qint64 userKey,
                      QChar languageLetter, bool music, bool sounds);

// True when the program is a regular file that this user may run.
bool programReady(const LaunchPlan& plan);

} // namespace launcher
