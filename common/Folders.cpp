#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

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

// The folder itself (links resolved), so that the one link an administrator may make here is followed
// once, and the files and folders inside it are never reached through a link.
QString resolved(const QString& path) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return withSlash(real.isEmpty() ? path : real);
}

// A real folder (not a link) of this user that no one else may enter.
bool isPrivate(const QByteArray& native) {
    struct stat st {};
    return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// A folder of this run under a fresh name in the temporary folder, removed when the program ends.
QString freshTempFolder() {
    static std::unique_ptr<QTemporaryDir> dir;
    const QString base = withSlash(QDir::tempPath());
    if (!dir || !dir->path().startsWith(base) || !isPrivate(QFile::encodeName(dir->path()))) {
        dir = std::make_unique<QTemporaryDir>(base +
                                              QStringLiteral("multiply-meadow-%1-XXXXXX").arg(::getuid()));
        if (!dir->isValid() || !isPrivate(QFile::encodeName(dir->path()))) {
            dir.reset();
            return {};
        }
    }
    return dir->path() + '/';
}

} // namespace

QString privateFolder(const QString& parent, const QString& name, Others others) {
    const QString path = withSlash(parent) + name;
    const QByteArray native = QFile::encodeName(path);
    ::mkdir(native.constData(), 0700);
    if (others == Others::ShutOut && !isPrivate(native)) {
        const int fd = openRealFolder(path, O_RDONLY);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()) ::fchmod(fd, 0700);
        if (fd >= 0) ::close(fd);
    }
    return isPrivate(native) ? path + '/' : QString();
}

QString sharedFolder() {
    const QString env = qEnvironmentVariable("MM_SHARED_DIR");
    if (!env.isEmpty()) return resolved(env);
    const QString system = QStringLiteral("/var/lib/multiply-meadow/");
    if (isWritableFolder(system)) return resolved(system);
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    const QString user = withSlash(base) + "multiply-meadow/";
    if (QDir().mkpath(user)) return resolved(user);
    return {};
}

QString tempFolder() {
    const QString fixed =
        privateFolder(QDir::tempPath(), QStringLiteral("multiply-meadow-%1").arg(::getuid()));
    return fixed.isEmpty() ? freshTempFolder() : fixed;
}

QString runtimeFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivate(runtime)) {
        const QString folder = privateFolder(QFile::decodeName(runtime), QStringLiteral("multiply-meadow"));
        if (!folder.isEmpty()) return folder;
    }
    return tempFolder();
}

int openRealFolder(const QString& path, int flags) {
    QString name = path;
    // A trailing slash would make open(2) follow a link all the same.
    while (name.size() > 1 && name.endsWith('/'))
        name.chop(1);
    return ::open(QFile::encodeName(name).constData(), flags | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool isRealFolder(const QString& path) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path.endsWith('/') ? path.chopped(1) : path);
    return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString programFolder() {
    // The executable's own path, so that the folder is known before the application object exists.
    return withSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

bool isInstalledProgramFolder(const QString& folder) {
    QStringList parts = QDir::cleanPath(folder).split(u'/', Qt::SkipEmptyParts);
    return parts.size() >= 3 && parts[parts.size() - 2] == QLatin1String("multiply-meadow") &&
           parts[parts.size() - 3] == QLatin1String("lib");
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
    const int fd = openRealFolder(path, O_RDONLY);
    if (fd >= 0) {
        shareWithGroup(fd, path);
        ::close(fd);
    }
    return true;
}

} // namespace mm
