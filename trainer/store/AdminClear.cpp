#include "AdminClear.h"

#include "DataFolders.h"
#include "OutsideGames.h"
#include "StoreFiles.h"
#include "common/FileLock.h"
#include "common/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace store {
namespace {

bool present(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

ClearOutcome ClearGameHighscores() {
    bool found = false, left = false;
    for (const QString& folder : {SharedDocumentsFolder(), mm::tempFolder()}) {
        if (folder.isEmpty()) continue; // never delete relative to the current directory
        for (const OutsideGame& game : kOutsideGames) {
            const QString path = folder + QLatin1String(game.highscoreFile);
            if (!present(path)) continue;
            found = true;
            QFile::remove(path);
            left = left || present(path);
        }
    }
    if (!found) return ClearOutcome::NothingToClear;
    return left ? ClearOutcome::Failed : ClearOutcome::Cleared;
}

ClearOutcome ClearResultHistory() {
    const QString data = DataFolder();
    const QString sessions = data + kSessionFile;
    if (!present(sessions)) return ClearOutcome::NothingToClear;
    mm::FileLock lock; // no append in flight while the files go; without a lock file they go all the same
    lock.lock(data + kLockFile, mm::FileLock::Exclusive);
    QFile::remove(sessions);
    QDir dir(data);
    const QStringList answers =
        dir.entryList({QStringLiteral("*.tda")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : answers)
        QFile::remove(data + name);
    return present(sessions) ? ClearOutcome::Failed : ClearOutcome::Cleared;
}

ClearOutcome ClearAllUsers() {
    const QString users = DataFolder() + kUserFile;
    if (!present(users)) return ClearOutcome::NothingToClear;
    mm::FileLock lock;
    lock.lock(DataFolder() + kLockFile, mm::FileLock::Exclusive);
    QFile::remove(users);
    return present(users) ? ClearOutcome::Failed : ClearOutcome::Cleared;
}

} // namespace store
