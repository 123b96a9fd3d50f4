#include "AdminClear.h"

#include "DataFolders.h"
#include "OutsideGames.h"
#include "StoreFiles.h"
#include "common/FileLock.h"
#include "common/Folders.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {
namespace {

// A folder opened without following a link: names are looked up and removed inside it only, and a link
// found under one of its names is removed itself, never what it points at.
class RealFolder {
public:
    explicit RealFolder(const QString& path)
        : fd_(path.isEmpty() ? -1 : mm::openRealFolder(path, O_RDONLY)) {}
    ~RealFolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    RealFolder(const RealFolder&) = delete;
    RealFolder& operator=(const RealFolder&) = delete;

    bool has(const QString& name) const {
        struct stat st {};
        return fd_ >= 0 && ::fstatat(fd_, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }
    // True when the name is gone afterwards.
    bool remove(const QString& name) const {
        if (fd_ >= 0) ::unlinkat(fd_, QFile::encodeName(name).constData(), 0);
        return !has(name);
    }
    QStringList names() const {
        QStringList all;
        const int fd = fd_ >= 0 ? ::dup(fd_) : -1;
        DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (!dir) {
            if (fd >= 0) ::close(fd);
            return all;
        }
        while (const dirent* entry = ::readdir(dir))
            all << QFile::decodeName(entry->d_name);
        ::closedir(dir);
        return all;
    }

private:
    int fd_;
};

// The answer files the suite writes: "tables_" + the key in hex + ".tda".
bool isAnswerFile(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^tables_[0-9a-f]{8,16}\\.tda$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

} // namespace

ClearOutcome ClearGameHighscores(const DataFolders& folders) {
    bool found = false, left = false;
    for (const QString& path : {folders.SharedDocumentsFolder(), mm::tempFolder()}) {
        const RealFolder folder(path); // never relative to the current directory
        for (const OutsideGame& game : kOutsideGames) {
            const QString name = QLatin1String(game.highscoreFile);
            if (!folder.has(name)) continue;
            found = true;
            left = !folder.remove(name) || left;
        }
    }
    if (!found) return ClearOutcome::NothingToClear;
    return left ? ClearOutcome::Failed : ClearOutcome::Cleared;
}

ClearOutcome ClearResultHistory(const DataFolders& folders) {
    const QString data = folders.DataFolder();
    const RealFolder folder(data);
    if (!folder.has(kSessionFile)) return ClearOutcome::NothingToClear;
    mm::FileLock lock; // no append in flight while the files go; without a lock file they go all the same
    lock.lock(data + kLockFile, mm::FileLock::Exclusive);
    const bool gone = folder.remove(kSessionFile);
    for (const QString& name : folder.names())
        if (isAnswerFile(name)) folder.remove(name);
    return gone ? ClearOutcome::Cleared : ClearOutcome::Failed;
}

ClearOutcome ClearAllUsers(const DataFolders& folders) {
    const QString data = folders.DataFolder();
    const RealFolder folder(data);
    if (!folder.has(kUserFile)) return ClearOutcome::NothingToClear;
    mm::FileLock lock;
    lock.lock(data + kLockFile, mm::FileLock::Exclusive);
    return folder.remove(kUserFile) ? ClearOutcome::Cleared : ClearOutcome::Failed;
}

} // namespace store
