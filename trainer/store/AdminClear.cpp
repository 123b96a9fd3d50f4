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

void ClearGameHighscores() {
    for (const QString& folder : {SharedDocumentsFolder(), mm::tempFolder()}) {
        if (folder.isEmpty()) continue; // never delete relative to the current directory
        for (const OutsideGame& game : kOutsideGames)
            QFile::remove(folder + QLatin1String(game.highscoreFile));
    }
}

bool ClearResultHistory() {
    const QString data = DataFolder();
    const QString sessions = data + kSessionFile;
    if (!present(sessions)) return false;
    mm::FileLock lock; // no append in flight while the files go; without a lock file they go all the same
    lock.lock(data + kLockFile, mm::FileLock::Exclusive);
    QFile::remove(sessions);
    QDir dir(data);
    const QStringList answers =
        dir.entryList({QStringLiteral("*.tda")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : answers)
        QFile::remove(data + name);
    return !present(sessions);
}

bool ClearAllUsers() {
    const QString users = DataFolder() + kUserFile;
    if (!present(users)) return false;
    mm::FileLock lock;
    lock.lock(DataFolder() + kLockFile, mm::FileLock::Exclusive);
    QFile::remove(users);
    return !present(users);
}

} // namespace store
