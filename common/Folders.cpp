#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mm {
namespace {

QString withSlash(QString path) {
    if (!path.endsWith('/')) path += '/';
    return path;
}

bool isWritableFolder(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0 && QFileInfo(path).isDir();
}

} // namespace

QString sharedFolder() {
    const QString env = qEnvironmentVariable("MM_SHARED_DIR");
    if (!env.isEmpty()) return withSlash(env);
    const QString system = QStringLiteral("/var/lib/multiply-meadow/");
    if (isWritableFolder(system)) return system;
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    const QString user = withSlash(base) + "multiply-meadow/";
    if (QDir().mkpath(user)) return user;
    return {};
}

QString tempFolder() {
    const QString path = withSlash(QDir::tempPath()) + QStringLiteral("multiply-meadow-%1/").arg(::getuid());
    const QByteArray native = QFile::encodeName(path.chopped(1));
    ::mkdir(native.constData(), 0700);
    struct stat st {};
    // lstat: a symbolic link planted in a shared /tmp must not be taken for our folder.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return {};
    if ((st.st_mode & 0777) != 0700) ::chmod(native.constData(), 0700);
    return path;
}

QString programFolder() {
    return withSlash(QCoreApplication::applicationDirPath());
}

void shareWithGroup(int fd, const QString& path) {
    struct stat folder {};
    struct stat file {};
    if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0 ||
        !(folder.st_mode & S_ISGID) || ::fstat(fd, &file) != 0 || file.st_uid != ::geteuid() ||
        file.st_gid != folder.st_gid)
        return;
    const mode_t mode = file.st_mode & 07777;
    const mode_t shared = mode | (mode & (S_IRUSR | S_IWUSR | S_IXUSR)) >> 3;
    if (shared != mode) ::fchmod(fd, shared);
}

bool makeFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0777) != 0) return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        shareWithGroup(fd, path);
        ::close(fd);
    }
    return true;
}

} // namespace mm
